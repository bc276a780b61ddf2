// A one-pixel grey line with a white line beside it (an etched rule), across the middle of the
// control: horizontal when the control is at least as wide as it is high, vertical otherwise.
// It draws only. No designer keys of its own.
#pragma once

#include "framework/RectControl.h"

class QPainter;

namespace fw {

class Separator : public RectControl {
 public:
  Separator();
  ~Separator() override;

  static const ClassInfo& Class();
  const ClassInfo& GetClass() const override { return Class(); }

 protected:
  bool PassesUnhandledMouse() const override { return true; }

 private:
  void PaintWidget(QPainter& p);
};

}  // namespace fw
