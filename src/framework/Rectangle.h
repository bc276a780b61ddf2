// A filled rectangle with a border: top and left edges in TopLeftColor, bottom and right in
// BottomRightColor, BorderWidth pixels wide inside the rectangle. Designer keys 20 to 23.
#pragma once

#include "framework/ShapeControl.h"

namespace fw {

class Rectangle : public ShapeControl {
 public:
  Rectangle();
  ~Rectangle() override;

  static const ClassInfo& Class();
  const ClassInfo& GetClass() const override { return Class(); }

  Color TopLeftColor() const { return topLeftColor_; }
  void SetTopLeftColor(Color c);
  Color BottomRightColor() const { return bottomRightColor_; }
  void SetBottomRightColor(Color c);

 protected:
  void DrawShape(Graphics& g) const override;

 private:
  Color topLeftColor_{0, 0, 0};
  Color bottomRightColor_{0, 0, 0};
};

}  // namespace fw
