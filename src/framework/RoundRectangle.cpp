/*
 * Draws a round-cornered rectangle into the control's pixel image: the fill colour and border
 * width come from ShapeControl, and the corner ovals and border colour are its own. Each setter
 * stores its value through Change, which repaints.
 */
#include "framework/RoundRectangle.h"

namespace fw {

RoundRectangle::RoundRectangle() = default;
RoundRectangle::~RoundRectangle() = default;

const ClassInfo& RoundRectangle::Class() {
  // The key order here is the designer's order; FillColor and BorderWidth point at ShapeControl's
  // setters.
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

void RoundRectangle::SetBorderColor(Color c) {
  Change(borderColor_, c);
}
void RoundRectangle::SetOvalWidth(int w) {
  Change(ovalWidth_, w);
}
void RoundRectangle::SetOvalHeight(int h) {
  Change(ovalHeight_, h);
}

void RoundRectangle::DrawShape(Graphics& g) const {
  g.ForeColor = FillColor();
  g.FillRoundRect(0, 0, g.Width(), g.Height(), ovalWidth_, ovalHeight_);
  // A border width of zero or less draws no border, so the fill alone covers the whole control.
  if (BorderWidth() <= 0) return;
  g.ForeColor = borderColor_;
  g.PenWidth = BorderWidth();
  g.PenHeight = BorderWidth();
  g.DrawRoundRect(0, 0, g.Width(), g.Height(), ovalWidth_, ovalHeight_);
}

}  // namespace fw
