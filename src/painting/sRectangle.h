// A rectangle (tool "RECT") spanned from the press point to the latest drag position. Width
// and height are signed: a drag to the left of or above the press gives negative extents, which
// are kept as they are; the item draws the box the drag spans (SpannedBox), whichever way the
// drag went.
#pragma once

#include <cstdint>

#include "painting/DrawItem.h"

namespace pd {

class sRectangle : public DrawItem {
 public:
  bool fill = false;  // filled rather than outlined
  fw::Color foreColor;
  int32_t left = 0;  // the press point
  int32_t top = 0;
  int32_t width = 0;      // latest drag x minus left
  int32_t height = 0;     // latest drag y minus top
  int32_t thickness = 0;  // pen width and height of the outline

  void DrawInto(fw::Graphics& g) override;
  void MouseDown(int32_t x, int32_t y) override;
  void MouseDrag(int32_t x, int32_t y) override;
  void SetProperties(bool fill, fw::Color color, int32_t thickness) override;
};

}  // namespace pd
