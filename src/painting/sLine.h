// A straight line (tool "LINE") from the press to the latest drag position. Before the first
// drag its end point is still (0, 0), so it is drawn from the press to the top-left corner.
#pragma once

#include <array>
#include <cstdint>

#include "painting/DrawItem.h"

namespace pd {

class sLine : public DrawItem {
 public:
  fw::Color foreColor;
  std::array<int32_t, 2> xC{0, 0};  // x of the start (0) and end (1) point
  std::array<int32_t, 2> yC{0, 0};  // y of the start and end point
  int32_t thickness = 0;            // pen width and height, pixels

  void DrawInto(fw::Graphics& g) override;
  void MouseDown(int32_t x, int32_t y) override;
  void MouseDrag(int32_t x, int32_t y) override;
  void SetProperties(bool fill, fw::Color color, int32_t thickness) override;
};

}  // namespace pd
