#include "painting/SpannedBox.h"

#include <algorithm>
#include <limits>

namespace pd {
namespace {

// One axis: the start and length of [min(from, from + extent), max(...)), in 64 bits so that
// no stored value can overflow, then kept within int32.
void Axis(int32_t from, int32_t extent, int32_t& start, int32_t& length) {
  const int64_t a = from;
  const int64_t b = a + extent;
  constexpr int64_t lo = std::numeric_limits<int32_t>::min();
  constexpr int64_t hi = std::numeric_limits<int32_t>::max();
  const int64_t first = std::clamp(std::min(a, b), lo, hi);
  start = static_cast<int32_t>(first);
  length = static_cast<int32_t>(std::min(std::max(a, b) - first, hi));
}

}  // namespace

SpannedBox SpannedBox::FromDrag(int32_t left, int32_t top, int32_t width, int32_t height) {
  SpannedBox box;
  Axis(left, width, box.left, box.width);
  Axis(top, height, box.top, box.height);
  return box;
}

}  // namespace pd
