// A Wayland session for end-to-end tests: weston on its headless back-end (or its X11 one) with XWayland, in a
// private runtime folder (mode 0700, as a login manager makes it). Weston chooses a free X
// display itself (it takes the display's lock file, as an X server does) and names it in its
// log; it starts XWayland there when the first X client connects. Everything is stopped by
// its own process id when the object goes.
#pragma once

#include <map>
#include <string>

#include "support/ProgramRun.h"
#include "support/ScratchDir.h"
#include "support/XServer.h"

namespace testing_support {

class WestonSession {
 public:
  WestonSession() = default;
  ~WestonSession();
  WestonSession(const WestonSession&) = delete;
  WestonSession& operator=(const WestonSession&) = delete;

  // Starts weston with one output of `width` x `height` and waits up to `timeoutMs` until its
  // X display is known and XWayland answers on it. False, with weston stopped, when it did not.
  // With `outputOn` (an X display) weston runs on its X11 back-end, its output a window at the
  // top left of that display's screen, where a test reads what weston shows; else headless.
  bool Start(int width, int height, int timeoutMs = XServer::kStartMs, const std::string& outputOn = {});
  void Stop();

  // The X display number of its XWayland.
  int XDisplayNumber() const { return display_; }
  // The variables a program started in this session gets: WAYLAND_DISPLAY, XDG_RUNTIME_DIR,
  // XDG_SESSION_TYPE=wayland and DISPLAY (XWayland's).
  std::map<std::string, std::string> ClientEnvironment() const;
  // What weston wrote to its log so far.
  std::string Log() const;

 private:
  std::string RuntimeDir() const { return scratch_ / "runtime"; }

  // Declared first, so it goes last: weston is stopped before its folder is removed.
  ScratchDir scratch_;
  ProgramRun weston_;
  int display_ = -1;
};

}  // namespace testing_support
