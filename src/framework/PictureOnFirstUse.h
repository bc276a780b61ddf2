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

// The same with pixels that start as `start` instead of white, for a picture whose drawing
// would begin by filling it whole (a black mask, a white sheet): its pixels are filled once.
PicturePtr NewPictureFilledOnFirstUse(int width, int height, int depth, Color start,
                                      std::function<void(Graphics&)> draw = nullptr);

// False while a picture made or drawn on first use has not been made yet: its first use will
// give it its start pixels.
bool PictureIsDrawn(const Picture& pic);

}  // namespace fw
