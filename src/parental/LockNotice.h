// Tells the parent, before the child is left alone, where the lock cannot hold fully: a line on
// the terminal at every start, and a note on the "Security Options" page of the parents'
// settings. Nothing where it holds whole (X11 windows on an X11 session).
// - Windows of another toolkit platform than xcb (the user set QT_QPA_PLATFORM, e.g. to
//   "wayland" for the whole session) are no X11 windows: the lock does not work at all, and the
//   parent is told what to change.
// - X11 windows on a Wayland session go through XWayland, and the compositor decides whether the
//   keyboard grab reaches past it: an X11 session holds it fully.
// The session's kind and the toolkit's platform are pf::SessionKind's.
#pragma once

#include <cstdio>
#include <string>

namespace pd {

class LockNotice {
 public:
  // The terminal line (without a line break) and the page's note for a session of this kind
  // with windows of the toolkit's `platform` ("xcb", "wayland", ...; "" when not known, taken
  // for xcb); both empty where the lock holds whole.
  static std::string TerminalLine(bool waylandSession, const std::string& platform);
  static std::string SecurityNote(bool waylandSession, const std::string& platform);

  // The same for the installed session kind.
  static std::string TerminalLine();
  static std::string SecurityNote();

  // Writes TerminalLine() and a line break to `out` when there is one.
  static void WriteTerminalLine(std::FILE* out);
};

}  // namespace pd
