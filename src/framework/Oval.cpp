#include "framework/Oval.h"

#include "framework/ControlWidget.h"
#include "framework/ShapePainting.h"

namespace fw {

Oval::Oval() {
  SetWidget(new ControlWidget([this](QPainter& p) {
    PaintShape(p, *Widget(), [this](Graphics& g) {
      g.ForeColor = fillColor_;
      g.FillOval(0, 0, g.Width(), g.Height());
      if (borderWidth_ <= 0) return;
      g.ForeColor = borderColor_;
      g.PenWidth = borderWidth_;
      g.PenHeight = borderWidth_;
      g.DrawOval(0, 0, g.Width(), g.Height());
    });
  }));
}

Oval::~Oval() = default;

const ClassInfo& Oval::Class() {
  static const ClassInfo info("Oval", &RectControl::Class(),
                              {
                                  Prop("FillColor", &Oval::SetFillColor),
                                  Prop("BorderWidth", &Oval::SetBorderWidth),
                                  Prop("BorderColor", &Oval::SetBorderColor),
                              },
                              {});
  return info;
}

void Oval::SetFillColor(Color c) {
  fillColor_ = c;
  Widget()->update();
}
void Oval::SetBorderWidth(int w) {
  borderWidth_ = w;
  Widget()->update();
}
void Oval::SetBorderColor(Color c) {
  borderColor_ = c;
  Widget()->update();
}

}  // namespace fw
