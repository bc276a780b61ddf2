// One shape of a painting. A painting is kept as the ordered list of the shapes the child made
// (DrawingCanvas's `shapes`), not as pixels: each item remembers the mouse positions and pen
// settings it was made with and draws itself from them whenever the painting is redrawn.
//
// The canvas calls an item in a fixed order: MouseDown once with the press, SetProperties once
// with the canvas's fill flag, colour and pen thickness of that moment, MouseDrag for every drag
// position, and DrawInto any number of times after that. Items check nothing: they trust that
// order.
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/Graphics.h"

namespace pd {

class DrawItem {
 public:
  virtual ~DrawItem() = default;

  // Draws the whole item on `g`. Every item sets the pen and colour it needs first and leaves
  // them set, so no item depends on what the one before left behind.
  virtual void DrawInto(fw::Graphics& g) = 0;
  virtual void MouseDown(int32_t x, int32_t y) = 0;
  virtual void MouseDrag(int32_t x, int32_t y) = 0;
  virtual void SetProperties(bool fill, fw::Color color, int32_t thickness) = 0;

  // For drawing a stroke while it grows. An item whose drags only ever add to what it draws
  // (a freehand or eraser stroke) draws on `g` the part that was added since `drawn` (the
  // mark of what is already drawn, 0 before the first call), moves the mark and answers true;
  // the pixels are exactly those DrawInto would add on top. An item that redraws itself
  // differently after a drag answers false and draws nothing.
  virtual bool DrawGrowth(fw::Graphics& g, size_t& drawn) {
    (void)g;
    (void)drawn;
    return false;
  }
};

}  // namespace pd
