// Keeps the closed desk in front on an X11 display while the user interface is locked.
//
// It watches the screen on an X connection of its own (the toolkit's connection and its
// event masks stay untouched): windows mapped, moved or restacked on the root window, the
// active window and the current desktop, and the map state of the program's own windows.
// After any such change it looks at the state as it is now and mends what is wrong:
//   - a desk window the program shows but the screen does not (minimised, unmapped by another
//     client, left on another desktop) is shown again;
//   - a window of another client standing above the backdrop is covered again: the program's
//     windows are raised, the backdrop first, in their own order (activated in that order when
//     the window manager did not follow the raise). Another client's popup (a notification, a
//     tool tip, a screen locker: a window no window manager manages) is left in front: the
//     window manager stacks no window above it, so raising against it would never end. One of
//     the program's windows that a raise left behind another of them (or the backdrop) is
//     mapped anew, a few times at most: some window managers (weston's) follow no raise;
//   - a window the window manager put elsewhere than the program placed it (with no frame
//     around it) is asked to go back there;
//   - the backdrop stays full-screen: a window manager that took the state away is asked for it
//     again (not while a modal window shows);
//   - the keyboard focus held by another client or by the backdrop goes back to the window in
//     front (the modal window, else the one the program showed last): another client's window
//     active, the front one is activated; the backdrop active, the keyboard focus is given to
//     the front one directly (i3 takes the backdrop's full-screen state away at an activation);
//   - every desk window stays on all desktops and above normal windows (with a window manager).
// Changes are gathered and handled once per turn of the event loop, at most every 100 ms, so
// two programs that both want to be in front cannot make it spin. Nothing runs while the
// screen is still: no timer, no polling.
#pragma once

#include <functional>
#include <memory>

class QWidget;

namespace pf {

class X11DeskKeeper {
 public:
  struct Windows {
    std::function<QWidget*()> backdrop;  // the full-screen window, or nil
    std::function<QWidget*()> front;     // the window that should have the keyboard, or nil
    std::function<bool(const QWidget*)> isDeskWindow;
    // Called after each look at the screen (a change of its windows): for what the program keeps
    // in front past the window manager.
    std::function<void()> looked;
  };

  explicit X11DeskKeeper(Windows windows);
  ~X11DeskKeeper();
  X11DeskKeeper(const X11DeskKeeper&) = delete;
  X11DeskKeeper& operator=(const X11DeskKeeper&) = delete;

  // False when no X connection of its own could be opened (then it does nothing).
  bool Watching() const;
  // Looks at the screen soon, as after a change.
  void CheckSoon();
  // The program shows `window` (before it is mapped).
  void WindowShown(QWidget* window);
  // For tests: how often something had to be mended.
  int RepairsForTest() const;

  struct Impl;

 private:
  std::unique_ptr<Impl> d_;
};

}  // namespace pf
