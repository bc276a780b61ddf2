#include "app/PDSliderClass.h"

namespace pd {

const fw::ClassInfo& PDSliderClass::Class() {
  // No properties or events of its own: its records are a slider's.
  static const fw::ClassInfo info("PDSliderClass", &fw::Slider::Class(), {}, {});
  return info;
}

}  // namespace pd
