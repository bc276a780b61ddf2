// A filled oval inside the control's rectangle with a BorderWidth-pixel border in BorderColor.
// Designer keys 20 to 22.
#pragma once

#include "framework/ShapeControl.h"

namespace fw {

class Oval : public ShapeControl {
 public:
  Oval();
  ~Oval() override;

  static const ClassInfo& Class();
  const ClassInfo& GetClass() const override { return Class(); }

  Color BorderColor() const { return borderColor_; }
  void SetBorderColor(Color c);

 protected:
  void DrawShape(Graphics& g) const override;

 private:
  Color borderColor_{0, 0, 0};
};

}  // namespace fw
