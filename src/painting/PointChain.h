// The recorded points of a freehand or eraser stroke and how such a stroke is drawn: straight
// segments from each point to the next, in recording order, with no smoothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "framework/Graphics.h"

namespace pd {

// Draws the segments from point `first` on: (x[i], y[i]) to (x[i+1], y[i+1]) for i >= first.
// Fewer than two points draw nothing.
void DrawPointChain(fw::Graphics& g, const std::vector<int32_t>& x, const std::vector<int32_t>& y,
                    size_t first = 0);

// The growth step of such a stroke (DrawItem::DrawGrowth): `drawn` counts the points whose
// segments are already drawn. The segment that joins the last drawn point to the first new one
// is drawn with the new ones.
void DrawPointChainGrowth(fw::Graphics& g, const std::vector<int32_t>& x, const std::vector<int32_t>& y,
                          size_t& drawn);

}  // namespace pd
