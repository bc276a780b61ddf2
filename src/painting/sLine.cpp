/*
 * Keeps the press as point 0 and the latest drag as point 1, and draws one segment between them in
 * the colour and width from SetProperties.
 */
#include "painting/sLine.h"

namespace pd {

void sLine::DrawInto(fw::Graphics& g) {
  g.ForeColor = foreColor;
  g.PenWidth = thickness;
  g.PenHeight = thickness;
  g.DrawLine(xC[0], yC[0], xC[1], yC[1]);
}

void sLine::MouseDown(int32_t x, int32_t y) {
  xC[0] = x;
  yC[0] = y;
}

void sLine::MouseDrag(int32_t x, int32_t y) {
  xC[1] = x;
  yC[1] = y;
}

// A line has no fill.
void sLine::SetProperties(bool, fw::Color color, int32_t pen) {
  foreColor = color;
  thickness = pen;
}

}  // namespace pd
