// The desk's windows in front: another client's window standing above the backdrop is covered
// again, one of the program's own windows behind the backdrop is brought in front of it, and
// the front window (the modal one, else the one shown last) stays above the program's others.
//   - Covering another client's window: the backdrop is raised first, then the program's other
//     windows in the order they stand, the front one last. When the raise did not take at the
//     last look, each is also activated as a pager asks: i3 takes a raise of a floating window
//     for a move and raises it only when it is activated.
//   - Another client's popup (a notification, an input method's box, a tool tip, a screen
//     locker; DeskSnapshot::Popup) is left in front: raising against it would never end. Nor is
//     a panel (a dock window) raised against: the window manager keeps it above every window but
//     a full-screen one. A window manager's own panel that is no dock window (icewm's taskbar,
//     a managed window of icewm's own in its panels' layer) is raised against like any other.
//   - One of the program's windows that a raise left where it was is mapped anew instead, up
//     to three times for one frame of the backdrop: weston follows no raise and reads the
//     transient hint only when it maps a window. One window is mapped anew at a time, and no
//     stacking is judged until the window manager has made it the active window (weston
//     stacks a window as its first picture arrives, and restacks the frames on the X server
//     only as it activates them), for at most five seconds. A window that takes no keyboard is
//     never awaited: no window manager activates it. Past the new maps it is raised again; a
//     raise the window manager does not follow (i3 keeps a managed window that takes no keyboard
//     under the full-screen backdrop) rests after three on a screen that stays as it is
//     (RequestsInVain), while one that is only slow (a loaded machine) changes the screen when
//     it comes.
#pragma once

#include <cstdint>
#include <map>
#include <set>

#include "platform/lock/desk/DeskPlan.h"
#include "platform/lock/desk/DeskSnapshot.h"

namespace pf {

class StackingRule {
 public:
  static constexpr int kMostRemaps = 3;
  static constexpr int64_t kRemapAnswerMs = 5000;

  void Decide(const DeskSnapshot& s, DeskPlan& plan);

 private:
  // Whether the window last mapped anew is still awaited; sets `plan.awaiting`.
  bool Awaiting(const DeskSnapshot& s, DeskPlan& plan);
  void RaiseOrMapAnew(const DeskSnapshot& s, const DeskSnapshot::Shown& w, DeskPlan& plan);

  // Another client's window stood in front of the backdrop at the last look.
  bool foreignBefore_ = false;
  // The program's windows the last look raised against its own, and the ones it raises now.
  std::set<XWindowId> raisedBefore_, raisedNow_;
  // The new maps of each window to bring it in front of the program's others, for one frame of
  // the backdrop.
  XWindowId remapsForFrame_ = 0;
  std::map<XWindowId, int> remaps_;
  // The window last mapped anew, until the window manager made it the active one.
  struct Awaited {
    XWindowId id = 0;
    int64_t since = 0;
    unsigned activeChanges = 0;  // the count when it was mapped anew
  } awaited_;
};

}  // namespace pf
