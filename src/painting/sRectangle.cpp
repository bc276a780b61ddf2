#include "painting/sRectangle.h"

#include "painting/SpannedBox.h"

namespace pd {

// The box the drag spans, whichever way it went; the stored extents stay signed.
void sRectangle::DrawInto(fw::Graphics& g) {
  g.ForeColor = foreColor;
  g.PenWidth = thickness;
  g.PenHeight = thickness;
  const SpannedBox box = SpannedBox::FromDrag(left, top, width, height);
  if (fill) {
    g.FillRect(box.left, box.top, box.width, box.height);
  } else {
    g.DrawRect(box.left, box.top, box.width, box.height);
  }
}

void sRectangle::MouseDown(int32_t x, int32_t y) {
  left = x;
  top = y;
}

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
