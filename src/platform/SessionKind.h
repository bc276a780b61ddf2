// What kind of desktop session the program was started in. On an X11 session the X server is
// the display itself, and the lock's keyboard grab holds the whole keyboard. On a Wayland
// session the program's X11 windows go through XWayland, and the compositor decides whether
// the grab reaches past XWayland: the parent is told so. Tests install a recording fake.
#pragma once

#include <functional>
#include <memory>

namespace pf {

class SessionKind {
 public:
  virtual ~SessionKind() = default;
  // True on a Wayland session.
  virtual bool Wayland() = 0;

  // The installed implementation: the system's unless a test installed another.
  static SessionKind& Installed();
  // Installs `kind`; nil goes back to the system's implementation.
  static void Install(std::shared_ptr<SessionKind> kind);
  // What Installed() makes when nothing is installed: the system's implementation, given by
  // the program's start (SystemServices).
  static void SetSystemMaker(std::function<std::shared_ptr<SessionKind>()> make);
};

}  // namespace pf
