// A freehand stroke (tool "FRHD"): the chain of straight segments through every position the
// mouse reported while the button was held, in the colour and pen width of the press.
#pragma once

#include <cstdint>
#include <vector>

#include "painting/DrawItem.h"

namespace pd {

class sFreehand : public DrawItem {
 public:
  int32_t thickness = 0;         // pen width and height, pixels
  fw::Color foreColor;           // colour of the stroke
  std::vector<int32_t> pointsX;  // x of every recorded point, in recording order
  std::vector<int32_t> pointsY;  // y of every recorded point; as long as pointsX

  void DrawInto(fw::Graphics& g) override;
  void MouseDown(int32_t x, int32_t y) override;
  void MouseDrag(int32_t x, int32_t y) override;
  void SetProperties(bool fill, fw::Color color, int32_t thickness) override;
  bool DrawGrowth(fw::Graphics& g, size_t& drawn) override;

 private:
  void SetPen(fw::Graphics& g) const;
};

}  // namespace pd
