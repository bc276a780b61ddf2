// Whether two pictures show the same thing: the same size and the same colour at every pixel.
// Masks and depths are not compared. A reader of the screen (the magnifier) uses it to leave
// its view alone when a new read is the picture it already shows.
#pragma once

#include "framework/Picture.h"

namespace fw {

bool SamePixels(const Picture& a, const Picture& b);

}  // namespace fw
