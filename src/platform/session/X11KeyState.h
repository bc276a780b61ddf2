// Which keys are down, asked of the X server: the held-key state behind
// fw::Keyboard::AsyncKeyDown. The toolkit's key events alone lose a key still held when the
// window manager moves the focus between the desk's windows (the program's held keys are
// forgotten when it loses the focus, since a release made meanwhile never reaches it), so a
// music note would end under a finger that never moved. The server's key map is the physical
// state, whichever window has the focus.
#pragma once

#include <optional>

struct xcb_connection_t;

namespace pf {

class X11KeyState {
 public:
  // Makes the held-key state ask the toolkit's X connection; nothing on another window system
  // (the offscreen tests keep the key events' state).
  static void Install();

  // Whether the key with X key code `keyCode` is down on the server of `connection`; no answer
  // when the code is out of range or the server does not reply.
  static std::optional<bool> IsDown(xcb_connection_t* connection, int keyCode);
};

}  // namespace pf
