// A small picture button: drawn released or pressed from the help-button pictures (shaped by
// their common mask), pressed from a mouse-down on it until the following mouse-up, and
// raising its own Action at every mouse-up, wherever the pointer is then.
#pragma once

#include "framework/Canvas.h"

namespace pd {

class HelpButtonCanvas : public fw::Canvas {
 public:
  static const fw::ClassInfo& Class();
  const fw::ClassInfo& GetClass() const override { return Class(); }

  bool isDown = false;  // from a mouse-down on the button to the following mouse-up

  void Event_Open() override;
  void Event_Paint(fw::Graphics& g) override;
  bool Event_MouseDown(int x, int y) override;
  void Event_MouseUp(int x, int y) override;

 protected:
  bool HandlesMouse() const override { return true; }
};

}  // namespace pd
