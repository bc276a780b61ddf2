// A filled rectangle with rounded corners (corner ovals OvalWidth x OvalHeight) and a
// BorderWidth-pixel border in BorderColor. Designer keys 20 to 24.
#pragma once

#include "framework/ShapeControl.h"

namespace fw {

class RoundRectangle : public ShapeControl {
 public:
  RoundRectangle();
  ~RoundRectangle() override;

  static const ClassInfo& Class();
  const ClassInfo& GetClass() const override { return Class(); }

  Color BorderColor() const { return borderColor_; }
  void SetBorderColor(Color c);
  int OvalWidth() const { return ovalWidth_; }
  void SetOvalWidth(int w);
  int OvalHeight() const { return ovalHeight_; }
  void SetOvalHeight(int h);

 protected:
  void DrawShape(Graphics& g) const override;

 private:
  Color borderColor_{0, 0, 0};
  int ovalWidth_ = 16;
  int ovalHeight_ = 16;
};

}  // namespace fw
