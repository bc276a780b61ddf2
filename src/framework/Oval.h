// A filled oval inside the control's rectangle with a BorderWidth-pixel border in BorderColor.
// Designer keys 20 to 22.
#pragma once

#include "framework/RectControl.h"

namespace fw {

class Oval : public RectControl {
 public:
  Oval();
  ~Oval() override;

  static const ClassInfo& Class();
  const ClassInfo& GetClass() const override { return Class(); }

  Color FillColor() const { return fillColor_; }
  void SetFillColor(Color c);
  int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int w);
  Color BorderColor() const { return borderColor_; }
  void SetBorderColor(Color c);

 protected:
  bool PassesUnhandledMouse() const override { return true; }

 private:
  Color fillColor_{255, 255, 255};
  int borderWidth_ = 1;
  Color borderColor_{0, 0, 0};
};

}  // namespace fw
