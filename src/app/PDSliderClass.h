// A slider that keeps the big cursor with its knob: on every value change it first puts the
// big cursor's overlay at the mouse (when there is an overlay, shown or not), then raises its
// own ValueChanged for the window that owns it.
#pragma once

#include "framework/Slider.h"

namespace pd {

class PDSliderClass : public fw::Slider {
 public:
  static const fw::ClassInfo& Class();
  const fw::ClassInfo& GetClass() const override { return Class(); }

  // Makes the class known to fw::ClassRegistry by its name (once, at start-up).
  static void Register();

  void Event_ValueChanged() override;
};

}  // namespace pd
