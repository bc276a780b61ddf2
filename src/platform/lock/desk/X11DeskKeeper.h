// Keeps the closed desk in front on an X11 display while the user interface is locked.
//
// It watches the screen on an X connection of its own (the toolkit's connection and its
// event masks stay untouched): windows mapped, moved or restacked on the root window, the
// properties DeskWakeUps lists, the monitors, and the map state of the program's own windows.
// It covers the monitors beyond the main one with windows of its own (MonitorCover), and has the
// server read the outputs again after a change of the monitors (see ReadOutputsAgain). After any such
// change it takes a snapshot of the screen (X11DeskScreen), lets the rules decide (DeskRules:
// each rule's header says what it mends and for which window managers) and carries out the
// requests they return. Looks are gathered, at most one per 100 ms and longer (up to 1.6 s)
// while looks in a row keep mending something, so two programs that both want to be in front
// cannot make it spin. A look that asks for nothing schedules none: nothing runs while the
// screen is still.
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
    // Whether the program keeps the window centred on the main monitor (the main window).
    std::function<bool(const QWidget*)> isCentred;
    // The top-edge strip while it is to stand in front of every window, or nil.
    std::function<QWidget*()> strip;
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
