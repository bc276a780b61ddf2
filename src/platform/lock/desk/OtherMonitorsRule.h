// The desk covers every monitor, not only the main one the backdrop is full-screen on: each
// monitor the X server reports that reaches beyond the main one (a laptop's external display, a
// second screen) gets a cover of the program's, a black window past the window manager over
// that monitor, right below the backdrop's frame. Every window the backdrop stands in front of
// (other clients' windows and panels) is then behind the covers too, while the desk's windows,
// other clients' popups and the program's own menus and big cursor stay in front.
//   - Past the window manager, a cover goes exactly where it is put, also under a window
//     manager that knows only some of the monitors and would move a managed window onto those,
//     or make a full-screen one cover the main monitor (xfwm4, metacity, mutter, marco, muffin,
//     kwin and i3 keep every window they manage on the one monitor RandR reports where Xinerama
//     reports two heads).
//   - One cover per monitor, never one across the whole screen: xfwm4's compositor draws no
//     other window while a window past the window manager covers the whole screen.
//   - Stacked below the backdrop's frame before it is mapped, so it never stands in front of the
//     desk; again whenever another client's window or panel stands between the two, or it
//     stands above the backdrop. Sized again when its monitor changes; hidden when its monitor
//     goes (kept for one that comes), and none while the main monitor is the only one.
#pragma once

#include "platform/lock/desk/DeskPlan.h"
#include "platform/lock/desk/DeskSnapshot.h"

namespace pf {

class OtherMonitorsRule {
 public:
  static void Decide(const DeskSnapshot& s, DeskPlan& plan);
};

}  // namespace pf
