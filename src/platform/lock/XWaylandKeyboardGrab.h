// The lock's keyboard grab where the X server is XWayland (a Wayland session). There an X
// grab holds inside XWayland only: the compositor keeps its own shortcuts (GNOME's Super key
// opens the overview) unless it grants XWayland's request for the keyboard, which XWayland
// makes for the surface of the grab's window; a grab on the root window has no surface, and
// older XWayland then asks for nothing. GNOME considers the request only for a window its client
// has named first, by a _XWAYLAND_MAY_GRAB_KEYBOARD client message to the root window, which
// its window manager reads on its X connection and keeps with the window while it manages it;
// KDE grants XWayland's request as it comes. X11SystemUIMode therefore names each window of the
// desk when it comes on the screen and takes the grab on one of them; on any other X server it
// grabs on the root window and sends nothing.
//
// The message and the grab reach the compositor by two roads (the message over its X
// connection, the grab from XWayland over Wayland): the message is sent well before any grab,
// and waited for until the server has handled it.
#pragma once

#include <xcb/xcb.h>

#include <optional>
#include <set>

#include "platform/session/X11Atoms.h"

namespace pf {

class XWaylandKeyboardGrab {
 public:
  // Whether the server of `c` (the toolkit's connection) is XWayland: it offers the XWAYLAND
  // extension, or names its outputs XWAYLAND<n>. Asked once.
  bool OnXWayland(xcb_connection_t* c);

  // Names `window` to the compositor as a window the program may grab the keyboard on: a
  // _XWAYLAND_MAY_GRAB_KEYBOARD client message (data 1) to `root`, on the connection of
  // `atoms`, for the clients that redirect or watch the root's children (the compositor's
  // window manager does the first). Returns once the server has handled it (a round trip), so a
  // request sent after it reaches the server after the message. A window already named is not
  // named again until Forget.
  void AllowGrab(X11Atoms& atoms, xcb_window_t root, xcb_window_t window);
  bool Allowed(xcb_window_t window) const { return allowed_.count(window) != 0; }
  // `window` left the screen (or is gone): the compositor's window manager forgets a window it
  // stops managing, so it is named again when it comes back.
  void Forget(xcb_window_t window) { allowed_.erase(window); }

 private:
  std::optional<bool> onXWayland_;
  std::set<xcb_window_t> allowed_;
};

}  // namespace pf
