#include "framework/Rectangle.h"

#include "framework/ControlWidget.h"
#include "framework/ShapePainting.h"

namespace fw {

Rectangle::Rectangle() {
  SetWidget(new ControlWidget([this](QPainter& p) {
    PaintShape(p, *Widget(), [this](Graphics& g) {
      int w = g.Width();
      int h = g.Height();
      int b = borderWidth_;
      g.ForeColor = fillColor_;
      g.FillRect(0, 0, w, h);
      if (b <= 0) return;
      g.ForeColor = bottomRightColor_;
      g.FillRect(0, h - b, w, b);
      g.FillRect(w - b, 0, b, h);
      g.ForeColor = topLeftColor_;
      g.FillRect(0, 0, w, b);
      g.FillRect(0, 0, b, h);
    });
  }));
}

Rectangle::~Rectangle() = default;

const ClassInfo& Rectangle::Class() {
  static const ClassInfo info("Rectangle", &RectControl::Class(),
                              {
                                  Prop("FillColor", &Rectangle::SetFillColor),
                                  Prop("BorderWidth", &Rectangle::SetBorderWidth),
                                  Prop("TopLeftColor", &Rectangle::SetTopLeftColor),
                                  Prop("BottomRightColor", &Rectangle::SetBottomRightColor),
                              },
                              {});
  return info;
}

void Rectangle::SetFillColor(Color c) {
  fillColor_ = c;
  Widget()->update();
}
void Rectangle::SetBorderWidth(int w) {
  borderWidth_ = w;
  Widget()->update();
}
void Rectangle::SetTopLeftColor(Color c) {
  topLeftColor_ = c;
  Widget()->update();
}
void Rectangle::SetBottomRightColor(Color c) {
  bottomRightColor_ = c;
  Widget()->update();
}

}  // namespace fw
