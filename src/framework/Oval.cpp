/*
 * Draws an oval that fills the whole graphics area. When the border width is positive, it then
 * draws an outline over the fill with a square pen of that width. The class info registers the
 * three border and fill setters for the designer.
 */
#include "framework/Oval.h"

namespace fw {

Oval::Oval() = default;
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

void Oval::SetBorderColor(Color c) {
  Change(borderColor_, c);
}

void Oval::DrawShape(Graphics& g) const {
  g.ForeColor = FillColor();
  g.FillOval(0, 0, g.Width(), g.Height());
  // A zero or negative width skips the border, so only the fill shows.
  if (BorderWidth() <= 0) return;
  g.ForeColor = borderColor_;
  g.PenWidth = BorderWidth();
  g.PenHeight = BorderWidth();
  g.DrawOval(0, 0, g.Width(), g.Height());
}

}  // namespace fw
