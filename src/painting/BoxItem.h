// An item drawn in the box a press-and-drag spans: the oval and the rectangle. It keeps the
// press point and the signed extents to the latest drag position (negative when the drag went
// left of or above the press) as they are, and draws the box the drag spans (SpannedBox),
// whichever way the drag went. The two differ only in the drawing layer's calls that fill and
// outline their shape in that box.
#pragma once

#include <cstdint>

#include "painting/DrawItem.h"

namespace pd {

class BoxItem : public DrawItem {
 public:
  bool fill = false;  // filled rather than outlined
  fw::Color foreColor;
  int32_t left = 0;  // the press point
  int32_t top = 0;
  int32_t width = 0;      // latest drag x minus left
  int32_t height = 0;     // latest drag y minus top
  int32_t thickness = 0;  // pen width and height of the outline

  void DrawInto(fw::Graphics& g) final;
  void MouseDown(int32_t x, int32_t y) final;
  void MouseDrag(int32_t x, int32_t y) final;
  void SetProperties(bool fill, fw::Color color, int32_t thickness) final;

 protected:
  // A call of the drawing layer that draws a shape in the box (x, y, w, h).
  using ShapeCall = void (fw::Graphics::*)(int x, int y, int w, int h);
  BoxItem(ShapeCall filled, ShapeCall outlined) : filled_(filled), outlined_(outlined) {}

 private:
  ShapeCall filled_;
  ShapeCall outlined_;
};

}  // namespace pd
