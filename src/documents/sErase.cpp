/*
 * Records an eraser stroke as the points of a press and its drags. It draws them as a white point
 * chain at the given thickness, either the whole chain or only the points added since the last
 * draw.
 */
#include "documents/sErase.h"

#include "documents/PointChain.h"

namespace pd {

void sErase::SetPen(fw::Graphics& g) const {
  g.PenWidth = thickness;
  g.PenHeight = thickness;
  g.ForeColor = foreColor;
}

void sErase::DrawInto(fw::Graphics& g) {
  SetPen(g);
  DrawPointChain(g, pointsX, pointsY);
}

void sErase::MouseDown(int32_t x, int32_t y) {
  pointsX.push_back(x);
  pointsY.push_back(y);
}

void sErase::MouseDrag(int32_t x, int32_t y) {
  pointsX.push_back(x);
  pointsY.push_back(y);
}

// The eraser paints white whatever colour it is given; it has no fill.
void sErase::SetProperties(bool, fw::Color, int32_t pen) {
  foreColor = fw::Color(255, 255, 255);
  thickness = pen;
}

// Only the points past `drawn` are drawn; `drawn` goes by reference to DrawPointChainGrowth. The
// method always reports true.
bool sErase::DrawGrowth(fw::Graphics& g, size_t& drawn) {
  SetPen(g);
  DrawPointChainGrowth(g, pointsX, pointsY, drawn);
  return true;
}

}  // namespace pd
