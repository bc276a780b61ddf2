// A top-level window that shows nothing but its back colour, filled by the X server: the
// window's X background is that colour, so the server paints it wherever the window shows
// (mapping, exposure, a new screen size), and the toolkit neither paints it nor keeps a
// window-sized buffer of its pixels for it. The full-screen black backdrop is such a window:
// its buffer would be the size of the screen (5 MiB at 1280 x 1024), filled at start-up and
// copied to the server, for a picture the server can make by itself.
//
// Set up once, before the window is first shown; it applies at every showing from then on.
// Where the server cannot take the colour (no X connection, as in the offscreen tests, or a
// visual that is not true colour), the toolkit paints the window as any other.
#pragma once

#include <functional>

#include "framework/Window.h"

class QWidget;

namespace pf {

class ServerFilledWindow {
 public:
  static void Install(fw::Window& window);
  // The same for a top-level widget of the toolkit's own, in the colour `colour` gives when it
  // is about to show.
  static void Install(QWidget& widget, std::function<fw::Color()> colour);
};

}  // namespace pf
