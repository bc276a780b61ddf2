// An eraser stroke (tool "ERSE"): a freehand stroke that is always white, whatever colour the
// canvas hands it, drawn over what lies beneath. Erasing removes nothing from the painting.
#pragma once

#include <cstdint>
#include <vector>

#include "documents/DrawItem.h"

namespace pd {

class sErase : public DrawItem {
 public:
  fw::Color foreColor;           // white once the canvas has set the properties
  std::vector<int32_t> pointsX;  // x of every recorded point, in recording order
  std::vector<int32_t> pointsY;  // y of every recorded point; as long as pointsX
  int32_t thickness = 0;         // width of the eraser, pixels

  void DrawInto(fw::Graphics& g) override;
  void MouseDown(int32_t x, int32_t y) override;
  void MouseDrag(int32_t x, int32_t y) override;
  void SetProperties(bool fill, fw::Color color, int32_t thickness) override;
  bool DrawGrowth(fw::Graphics& g, size_t& drawn) override;

 private:
  void SetPen(fw::Graphics& g) const;
};

}  // namespace pd
