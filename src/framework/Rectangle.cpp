/*
 * Paints the fill over the whole area and then the border as four bands. The bottom and right
 * bands go first and the top and left bands last, so wherever they overlap the top-left color
 * wins.
 */
#include "framework/Rectangle.h"

namespace fw {

Rectangle::Rectangle() = default;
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

void Rectangle::SetTopLeftColor(Color c) {
  Change(topLeftColor_, c);
}
void Rectangle::SetBottomRightColor(Color c) {
  Change(bottomRightColor_, c);
}

void Rectangle::DrawShape(Graphics& g) const {
  int w = g.Width();
  int h = g.Height();
  int b = BorderWidth();
  g.ForeColor = FillColor();
  g.FillRect(0, 0, w, h);
  if (b <= 0) return;
  // With w = 10, h = 6 and b = 2, the bottom band covers rows 4 and 5 and the right band columns 8
  // and 9. Pixels (8, 0) and (0, 4) are painted again by the top and left bands, so they end up in
  // TopLeftColor.
  g.ForeColor = bottomRightColor_;
  g.FillRect(0, h - b, w, b);
  g.FillRect(w - b, 0, b, h);
  g.ForeColor = topLeftColor_;
  g.FillRect(0, 0, w, b);
  g.FillRect(0, 0, b, h);
}

}  // namespace fw
