/*
 * A rectangle shape: the press fixes its top-left corner, and each drag sets width and height from
 * that corner.
 */
#include "documents/sRectangle.h"

namespace pd {

void sRectangle::DrawInto(fw::Graphics& g) {
  g.ForeColor = foreColor;
  g.PenWidth = thickness;
  g.PenHeight = thickness;
  if (fill) {
    g.FillRect(left, top, width, height);
  } else {
    g.DrawRect(left, top, width, height);
  }
}

void sRectangle::MouseDown(int32_t x, int32_t y) {
  left = x;
  top = y;
}

// A drag left of or above the press gives a negative size: pressing at x 50 and dragging to x 20
// gives width -30.
void sRectangle::MouseDrag(int32_t x, int32_t y) {
  width = x - left;
  height = y - top;
}

void sRectangle::SetProperties(bool filled, fw::Color color, int32_t pen) {
  fill = filled;
  foreColor = color;
  thickness = pen;
}

}  // namespace pd
