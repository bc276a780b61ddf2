// The box a press-and-drag spans, whichever way the drag went. Ovals and rectangles keep the
// press point and signed extents to the latest drag position (negative when the drag went left
// of or above the press); the drawing layer draws nothing for a side <= 0, so they draw this
// box instead: its corner is the smaller x and y of press and drag, its sides the absolute
// extents. A drag from A to B and one from B to A span the same box, [min, max) on each axis.
#pragma once

#include <cstdint>

namespace pd {

struct SpannedBox {
  int32_t left = 0;
  int32_t top = 0;
  int32_t width = 0;   // never negative
  int32_t height = 0;  // never negative

  // The box of a press at (left, top) with signed extents to the drag position.
  static SpannedBox FromDrag(int32_t left, int32_t top, int32_t width, int32_t height);
};

}  // namespace pd
