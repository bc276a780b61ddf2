// A slider for the child's desktop: where the big cursor is shown, the cursor follows the knob
// while it is dragged. Its windows handle its ValueChanged as with any slider. So far it is a
// plain slider; moving the cursor overlay comes with the big cursor.
#pragma once

#include "framework/Slider.h"

namespace pd {

class PDSliderClass : public fw::Slider {
 public:
  static const fw::ClassInfo& Class();
  const fw::ClassInfo& GetClass() const override { return Class(); }
};

}  // namespace pd
