// The screen read from the X server on the toolkit's own connection: one GetImage request of
// the root window per grab, for the part of the rectangle that lies on the screen; the rest of
// the picture is black. Only the usual true-colour layouts (24 or 32 bits per pixel, 8 bits
// per channel) are read; on any other display, or without an X connection (the offscreen
// tests), a grab answers false.
#pragma once

#include "platform/screen/ScreenSource.h"

namespace pf {

class X11ScreenSource : public ScreenSource {
 public:
  bool Grab(int left, int top, fw::Picture& into) override;
};

}  // namespace pf
