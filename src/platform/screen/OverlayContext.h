// Drawing into an overlay window's content.
#pragma once

#include "platform/screen/OverlayImage.h"
#include "platform/screen/OverlayRect.h"

namespace pf {

class OverlayContext {
 public:
  virtual ~OverlayContext() = default;
  // Makes the rectangle fully transparent.
  virtual void ClearRect(const OverlayRect& rect) = 0;
  // Draws `image` scaled into `rect` over what is there.
  virtual void DrawPicture(const OverlayImage& image, const OverlayRect& rect) = 0;
  // Shows what was drawn now rather than at the next turn of the event loop.
  virtual void Flush() = 0;
};

}  // namespace pf
