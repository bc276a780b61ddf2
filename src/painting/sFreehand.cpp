/*
 * Records each mouse position of a stroke into two parallel coordinate lists. It draws them as a
 * point chain, either whole or only the part added since the last draw, with the pen size and
 * colour from SetProperties.
 */
#include "painting/sFreehand.h"

#include "painting/PointChain.h"

namespace pd {

void sFreehand::SetPen(fw::Graphics& g) const {
  g.PenWidth = thickness;
  g.PenHeight = thickness;
  g.ForeColor = foreColor;
}

void sFreehand::DrawInto(fw::Graphics& g) {
  SetPen(g);
  DrawPointChain(g, pointsX, pointsY);
}

// Press and drag both append, so the press point begins the chain.
void sFreehand::MouseDown(int32_t x, int32_t y) {
  pointsX.push_back(x);
  pointsY.push_back(y);
}

void sFreehand::MouseDrag(int32_t x, int32_t y) {
  pointsX.push_back(x);
  pointsY.push_back(y);
}

// A stroke has no fill.
void sFreehand::SetProperties(bool, fw::Color color, int32_t pen) {
  foreColor = color;
  thickness = pen;
}

// The drawn count is handed through to DrawPointChainGrowth; the result is always true.
bool sFreehand::DrawGrowth(fw::Graphics& g, size_t& drawn) {
  SetPen(g);
  DrawPointChainGrowth(g, pointsX, pointsY, drawn);
  return true;
}

}  // namespace pd
