// A filled rectangle with a border: top and left edges in TopLeftColor, bottom and right in
// BottomRightColor, BorderWidth pixels wide inside the rectangle. Designer keys 20 to 23.
#pragma once

#include "framework/RectControl.h"

namespace fw {

class Rectangle : public RectControl {
 public:
  Rectangle();
  ~Rectangle() override;

  static const ClassInfo& Class();
  const ClassInfo& GetClass() const override { return Class(); }

  Color FillColor() const { return fillColor_; }
  void SetFillColor(Color c);
  int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int w);
  Color TopLeftColor() const { return topLeftColor_; }
  void SetTopLeftColor(Color c);
  Color BottomRightColor() const { return bottomRightColor_; }
  void SetBottomRightColor(Color c);

 protected:
  bool PassesUnhandledMouse() const override { return true; }

 private:
  Color fillColor_{255, 255, 255};
  int borderWidth_ = 1;
  Color topLeftColor_{0, 0, 0};
  Color bottomRightColor_{0, 0, 0};
};

}  // namespace fw
