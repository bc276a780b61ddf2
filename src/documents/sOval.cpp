/*
 * An oval shape: the press fixes its top-left corner, each drag sets width and height from that
 * corner, and drawing fills or outlines with the stored colour and pen.
 */
#include "documents/sOval.h"

namespace pd {

void sOval::DrawInto(fw::Graphics& g) {
  g.ForeColor = foreColor;
  g.PenWidth = thickness;
  g.PenHeight = thickness;
  if (fill) {
    g.FillOval(left, top, width, height);
  } else {
    g.DrawOval(left, top, width, height);
  }
}

void sOval::MouseDown(int32_t x, int32_t y) {
  left = x;
  top = y;
}

void sOval::MouseDrag(int32_t x, int32_t y) {
  width = x - left;
  height = y - top;
}

void sOval::SetProperties(bool filled, fw::Color color, int32_t pen) {
  fill = filled;
  foreColor = color;
  thickness = pen;
}

}  // namespace pd
