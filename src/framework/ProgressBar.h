// A bar that fills from the left in proportion to Value / Maximum (Value is kept as set and
// drawn clamped to 0 .. Maximum). Maximum 0 draws an indeterminate, striped bar.
// Designer keys from 20: Value, Maximum.
#pragma once

#include "framework/RectControl.h"

class QPainter;

namespace fw {

class ProgressBar : public RectControl {
 public:
  ProgressBar();
  ~ProgressBar() override;

  static const ClassInfo& Class();
  const ClassInfo& GetClass() const override { return Class(); }

  int Value() const { return value_; }
  void SetValue(int v);
  int Maximum() const { return maximum_; }
  void SetMaximum(int v);
  // The width in pixels of the filled part inside the frame, as drawn now.
  int FilledWidth() const;

 protected:
  bool PassesUnhandledMouse() const override { return true; }

 private:
  void PaintWidget(QPainter& p);
  int value_ = 0;
  int maximum_ = 100;
};

}  // namespace fw
