// The lock's keyboard grab where the X server is XWayland (a Wayland session). There an X
// grab holds inside XWayland only: the compositor keeps its own shortcuts (GNOME's Super key
// opens the overview) unless it grants XWayland's request for the keyboard, which XWayland
// makes for the surface of the grab's window; a grab on the root window has no surface, and
// older XWayland then asks for nothing. GNOME grants the request only for a window its client
// has named first, by a _XWAYLAND_MAY_GRAB_KEYBOARD client message to the root window (and asks
// the user once); KDE grants XWayland's request as it comes. X11SystemUIMode therefore takes
// the grab on a window of the desk there, named first; on any other X server it stays on the
// root window and nothing is sent.
#pragma once

#include <xcb/xcb.h>

#include <optional>

#include "platform/X11Atoms.h"

namespace pf {

class XWaylandKeyboardGrab {
 public:
  // Whether the server of `c` (the toolkit's connection) is XWayland: it offers the XWAYLAND
  // extension, or names its outputs XWAYLAND<n>. Asked once.
  bool OnXWayland(xcb_connection_t* c);

  // Names `window` to the compositor as a window the program may grab the keyboard on: a
  // _XWAYLAND_MAY_GRAB_KEYBOARD client message to `root`, on the connection of `atoms`.
  void AllowGrab(X11Atoms& atoms, xcb_window_t root, xcb_window_t window);

 private:
  std::optional<bool> onXWayland_;
};

}  // namespace pf
