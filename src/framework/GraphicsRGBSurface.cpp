/*
 * Forwards single-pixel reads and writes to the picture's graphics, which applies the bounds
 * rules.
 */
#include "framework/GraphicsRGBSurface.h"

namespace fw {

Color GraphicsRGBSurface::Pixel(int x, int y) const {
  return graphics_.Pixel(x, y);
}

void GraphicsRGBSurface::SetPixel(int x, int y, Color c) {
  graphics_.SetPixel(x, y, c);
}

}  // namespace fw
