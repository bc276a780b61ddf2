// What kind of desktop session the program was started in, and what kind of windows it makes
// there. On an X11 session the X server is the display itself, and the lock's keyboard grab
// holds the whole keyboard. On a Wayland session the program's X11 windows go through
// XWayland, and the compositor decides whether the grab reaches past XWayland. Windows of
// another platform than the toolkit's xcb (a platform the user set in QT_QPA_PLATFORM) are no
// X11 windows: nothing of the lock reaches them. The parent is told both. Tests install a
// recording fake.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace pf {

class SessionKind {
 public:
  virtual ~SessionKind() = default;
  // True on a Wayland session.
  virtual bool Wayland() = 0;
  // The toolkit's platform the program's windows are made on, as the toolkit names it once it
  // runs: "xcb" for X11 windows, "wayland", "offscreen", ...
  virtual std::string ToolkitPlatform() = 0;

  // The installed implementation: the system's unless a test installed another.
  static SessionKind& Installed();
  // Installs `kind`; nil goes back to the system's implementation.
  static void Install(std::shared_ptr<SessionKind> kind);
  // What Installed() makes when nothing is installed: the system's implementation, given by
  // the program's start (SystemServices).
  static void SetSystemMaker(std::function<std::shared_ptr<SessionKind>()> make);
};

}  // namespace pf
