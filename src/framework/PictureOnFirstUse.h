// A new picture made when it is first used, for pictures that may never be looked at (one on
// a page not shown yet). Implemented with the pixels of a picture, in Picture.cpp.
#pragma once

#include <functional>

#include "framework/Picture.h"

namespace fw {

// A new picture like Picture::New whose pixels are made the first time anything uses the
// picture (drawing it, its Graphics or RGBSurface, its pixels); `draw`, when given, then runs
// on its Graphics, once. What the picture shows, and the drawing state `draw` leaves in its
// Graphics, are as if `draw` had run at once on a new picture; until then it holds no pixels.
// Nil where Picture::New gives nil.
PicturePtr NewPictureDrawnOnFirstUse(int width, int height, int depth = 32,
                                     std::function<void(Graphics&)> draw = nullptr);

}  // namespace fw
