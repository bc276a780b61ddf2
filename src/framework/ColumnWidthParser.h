// How a list's ColumnWidths text divides the list's width among its columns. The text is a
// comma-separated list with one entry per column, from the left:
//   "120"  a width in pixels;
//   "60%"  a percentage of the list's width (fraction of a pixel dropped);
//   "*", "" or "2*"  a share of what the pixel and percentage columns leave over, by weight
//          ("*" is weight 1).
// Columns without an entry take a share of weight 1; entries past the last column are ignored;
// an entry that is not one of these forms counts as "*". Shares are rounded down and the pixels
// left over by rounding go to the last share column, so shares fill the width exactly. Widths
// never go below 0.
#pragma once

#include <vector>

#include "framework/Types.h"

namespace fw {

class ColumnWidthParser {
 public:
  // The actual width of each of `columnCount` columns in a list `totalWidth` pixels wide.
  static std::vector<int> Compute(const String& text, int columnCount, int totalWidth);
};

}  // namespace fw
