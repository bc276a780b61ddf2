// Halving a picture with a box filter: each pixel of the result is the rounded mean of the
// 2 x 2 block of the source under it. Used where a drawing is rendered at twice the wanted
// size and reduced, so that its edges come out smooth (nearest-pixel scaling of DrawPicture
// would only drop every other pixel).
#pragma once

#include "framework/Picture.h"

namespace fw {

// A new picture of width x height (and `depth`) whose pixel (x, y) is the mean of the source
// pixels (2x, 2y) to (2x + 1, 2y + 1); source pixels outside the source count as white. Nil
// for a nil source or an impossible size. The source's mask is not used.
PicturePtr HalvedPicture(const PicturePtr& source, int width, int height, int depth = 32);

}  // namespace fw
