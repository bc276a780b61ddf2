/*
 * Draws a stroke's recorded points as straight segments, either all at once or only the new ones.
 */
#include "painting/PointChain.h"

#include <algorithm>

namespace pd {

void DrawPointChain(fw::Graphics& g, const std::vector<int32_t>& x, const std::vector<int32_t>& y,
                    size_t first) {
  const size_t n = std::min(x.size(), y.size());
  for (size_t i = first; i + 1 < n; ++i) g.DrawLine(x[i], y[i], x[i + 1], y[i + 1]);
}

void DrawPointChainGrowth(fw::Graphics& g, const std::vector<int32_t>& x, const std::vector<int32_t>& y,
                          size_t& drawn) {
  const size_t n = std::min(x.size(), y.size());
  if (n < 2 || drawn >= n) return;
  // For example, with drawn 3 and 5 points, segments 2-3 and 3-4 are drawn and drawn becomes 5.
  DrawPointChain(g, x, y, drawn == 0 ? 0 : drawn - 1);
  drawn = n;
}

}  // namespace pd
