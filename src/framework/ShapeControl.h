// A control that only draws a filled shape with a border: the fill colour and border width
// every shape has, and the painting through the pixel model. Each shape keeps its own class
// info, so its designer keys stay in its own order.
#pragma once

#include "framework/Graphics.h"
#include "framework/RectControl.h"

namespace fw {

class ShapeControl : public RectControl {
 public:
  ~ShapeControl() override;

  Color FillColor() const { return fillColor_; }
  void SetFillColor(Color c);
  int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int w);

 protected:
  ShapeControl();

  // Draws the shape into an image the size of the control; called for every paint.
  virtual void DrawShape(Graphics& g) const = 0;
  // Sets one of the shape's settings and repaints the control.
  template <class V>
  void Change(V& setting, V value) {
    setting = value;
    Repaint();
  }
  void Repaint();
  bool PassesUnhandledMouse() const override { return true; }

 private:
  Color fillColor_{255, 255, 255};
  int borderWidth_ = 1;
};

}  // namespace fw
