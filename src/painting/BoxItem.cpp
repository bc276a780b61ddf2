/*
 * Records the press point and the signed extents to the latest drag, and draws by calling, on the
 * spanned box, whichever Graphics member the fill flag selects.
 */
#include "painting/BoxItem.h"

#include "painting/SpannedBox.h"

namespace pd {

void BoxItem::DrawInto(fw::Graphics& g) {
  g.ForeColor = foreColor;
  g.PenWidth = thickness;
  g.PenHeight = thickness;
  const SpannedBox box = SpannedBox::FromDrag(left, top, width, height);
  (g.*(fill ? filled_ : outlined_))(box.left, box.top, box.width, box.height);
}

void BoxItem::MouseDown(int32_t x, int32_t y) {
  left = x;
  top = y;
}

void BoxItem::MouseDrag(int32_t x, int32_t y) {
  width = x - left;
  height = y - top;
}

void BoxItem::SetProperties(bool filled, fw::Color color, int32_t pen) {
  fill = filled;
  foreColor = color;
  thickness = pen;
}

}  // namespace pd
