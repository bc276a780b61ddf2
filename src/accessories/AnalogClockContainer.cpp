#include "accessories/AnalogClockContainer.h"

#include "layout/PanelMembers.h"

namespace pd {

const fw::ClassInfo& AnalogClockContainer::Class() {
  static const fw::ClassInfo info("AnalogClockContainer", &fw::ContainerControl::Class(), {}, {});
  return info;
}

void AnalogClockContainer::Layout() {
  SetWidth(128);
  SetHeight(128);
  SetEraseBackground(false);
}

void AnalogClockContainer::CreateControls() {
  PanelMembers::AddTimer(*this, "Timer1", 0, 500);
}

}  // namespace pd
