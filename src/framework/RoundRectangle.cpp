#include "framework/RoundRectangle.h"

#include "framework/ControlWidget.h"
#include "framework/ShapePainting.h"

namespace fw {

RoundRectangle::RoundRectangle() {
  SetWidget(new ControlWidget([this](QPainter& p) {
    PaintShape(p, *Widget(), [this](Graphics& g) {
      g.ForeColor = fillColor_;
      g.FillRoundRect(0, 0, g.Width(), g.Height(), ovalWidth_, ovalHeight_);
      if (borderWidth_ <= 0) return;
      g.ForeColor = borderColor_;
      g.PenWidth = borderWidth_;
      g.PenHeight = borderWidth_;
      g.DrawRoundRect(0, 0, g.Width(), g.Height(), ovalWidth_, ovalHeight_);
    });
  }));
}

RoundRectangle::~RoundRectangle() = default;

const ClassInfo& RoundRectangle::Class() {
  static const ClassInfo info("RoundRectangle", &RectControl::Class(),
                              {
                                  Prop("FillColor", &RoundRectangle::SetFillColor),
                                  Prop("BorderWidth", &RoundRectangle::SetBorderWidth),
                                  Prop("BorderColor", &RoundRectangle::SetBorderColor),
                                  Prop("OvalWidth", &RoundRectangle::SetOvalWidth),
                                  Prop("OvalHeight", &RoundRectangle::SetOvalHeight),
                              },
                              {});
  return info;
}

void RoundRectangle::SetFillColor(Color c) {
  fillColor_ = c;
  Widget()->update();
}
void RoundRectangle::SetBorderWidth(int w) {
  borderWidth_ = w;
  Widget()->update();
}
void RoundRectangle::SetBorderColor(Color c) {
  borderColor_ = c;
  Widget()->update();
}
void RoundRectangle::SetOvalWidth(int w) {
  ovalWidth_ = w;
  Widget()->update();
}
void RoundRectangle::SetOvalHeight(int h) {
  ovalHeight_ = h;
  Widget()->update();
}

}  // namespace fw
