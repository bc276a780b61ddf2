// Where the program places a window on the main screen: the one it keeps centred (the main
// window, Placement 2) and a dialog it shows in front of another window. Plain arithmetic on
// screen coordinates, the same for the toolkit's placement and for the desk keeper, which puts a
// window right in the X server's pixels after the monitors change.
#pragma once

namespace fw {

class ScreenPlacement {
 public:
  struct Area {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Area&) const = default;
  };

  // A window `width` x `height` kept centred on `screen`: centred along each side where it fits.
  // On a lower screen its top is at the screen's top, on a narrower one its right edge at the
  // screen's right edge: what is cut off is the bottom and the left, and the main window's top
  // right corner (the parents' button, the only way out of a locked desk), its hint line and its
  // clock stay on the screen.
  static Area Centred(Area screen, int width, int height);
  // A dialog `width` x `height` in front of `window`: centred on the part of `window` that lies
  // on `screen` (all of it where it fits), where the user is looking; on `window` itself where
  // none of it does.
  static Area InFrontOf(Area window, Area screen, int width, int height);
};

}  // namespace fw
