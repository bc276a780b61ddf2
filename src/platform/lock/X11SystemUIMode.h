// The user-interface mode on an X11 desktop.
//
// Mode 3 turns the program's windows into a closed desk: the full-screen window (the black
// backdrop) becomes the parent every other window of the program stays in front of, each of
// them a dialog of it, so the window manager keeps them all in its full-screen layer above
// every panel of the desktop.
// Options 8, 16 or 32 make the program hold the X keyboard grab, so the window manager's
// and the desktop's shortcuts (switching windows, closing, the system menu, log-out) reach
// the program, which does nothing with them; when another client holds the keyboard the grab
// is tried again until the server grants it. While a modal window shows, a key the server sends
// to another window of the desk (the focus passing through it) goes to the modal window: the
// toolkit would drop it. On XWayland (a Wayland session) the grab is taken
// on the focused window of the desk and the compositor is asked to let it hold
// (XWaylandKeyboardGrab). Option 1 lets the program's menu bar show while
// the pointer is at the top edge of the screen. Any other mode gives the keyboard back.
//
// On a display that is not X11 (the offscreen tests) the mode is remembered and nothing else
// happens.
#pragma once

#include <memory>

#include "platform/lock/SystemUIMode.h"

namespace pf {

class X11SystemUIMode : public SystemUIMode {
 public:
  X11SystemUIMode();
  ~X11SystemUIMode() override;

  // Finds "SetSystemUIMode" (in any library name: this is the only implementation).
  Function Resolve(const std::string& library, const std::string& name) override;

  void Apply(uint32_t mode, uint32_t options);
  bool HoldsKeyboard() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> d_;
};

}  // namespace pf
