// A filled rectangle with rounded corners (corner ovals OvalWidth x OvalHeight) and a
// BorderWidth-pixel border in BorderColor. Designer keys 20 to 24.
#pragma once

#include "framework/RectControl.h"

namespace fw {

class RoundRectangle : public RectControl {
 public:
  RoundRectangle();
  ~RoundRectangle() override;

  static const ClassInfo& Class();
  const ClassInfo& GetClass() const override { return Class(); }

  Color FillColor() const { return fillColor_; }
  void SetFillColor(Color c);
  int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int w);
  Color BorderColor() const { return borderColor_; }
  void SetBorderColor(Color c);
  int OvalWidth() const { return ovalWidth_; }
  void SetOvalWidth(int w);
  int OvalHeight() const { return ovalHeight_; }
  void SetOvalHeight(int h);

 protected:
  bool PassesUnhandledMouse() const override { return true; }

 private:
  Color fillColor_{255, 255, 255};
  int borderWidth_ = 1;
  Color borderColor_{0, 0, 0};
  int ovalWidth_ = 16;
  int ovalHeight_ = 16;
};

}  // namespace fw
