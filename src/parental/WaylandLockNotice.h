// Tells the parent, before the child is left alone, that on a Wayland session the lock's
// keyboard grab depends on the desktop's permission (the program's windows go through XWayland,
// and the compositor decides whether the grab reaches past it), and that an X11 session holds
// it fully: a line on the terminal at every start, and a note on the "Security Options" page of
// the parents' settings. Nothing on an X11 session. The session's kind is pf::SessionKind's.
#pragma once

#include <cstdio>

namespace pd {

class WaylandLockNotice {
 public:
  // Whether the notice is due: the program runs on a Wayland session.
  static bool Due();
  // Writes kWaylandTerminalLine and a line break to `out` when the notice is due.
  static void WriteTerminalLine(std::FILE* out);
};

}  // namespace pd
