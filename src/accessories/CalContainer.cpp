#include "accessories/CalContainer.h"

namespace pd {

const fw::ClassInfo& CalContainer::Class() {
  // Its own properties follow the panel's (keys from 40 on), in declaration order.
  static const fw::ClassInfo info("CalContainer", &fw::ContainerControl::Class(),
                                  {
                                      fw::Prop("ChangedByCode", &CalContainer::SetChangedByCode),
                                  },
                                  {});
  return info;
}

void CalContainer::Layout() {
  SetWidth(533);
  SetHeight(418);
}

}  // namespace pd
