// The desk covers every monitor, not only the main one the backdrop is full-screen on: what each
// monitor the X server reports shows beyond the main one (a laptop's external display, a second
// screen; of a larger display that mirrors the main one, the bands around it) gets a cover of
// the program's, a black window past the window manager over that part, right below the
// backdrop's frame. Every window the backdrop stands in front of (other clients' windows and
// panels) is then behind the covers too, while the desk's windows, other clients' popups and the
// program's own menus and big cursor stay in front.
//   - Past the window manager, a cover goes exactly where it is put, also under a window
//     manager that knows only some of the monitors and would move a managed window onto those,
//     or make a full-screen one cover the main monitor (xfwm4, metacity, mutter, marco, muffin,
//     kwin and i3 keep every window they manage on the one monitor RandR reports where Xinerama
//     reports two heads).
//   - One cover per monitor (per band of one that overlaps the main one), never one across the
//     whole screen, and never over any part of the main monitor: the desk is never behind a
//     cover, whatever the window manager does with the stacking.
//   - Stacked below the backdrop's frame before it is mapped, so it never stands in front of the
//     desk; again whenever another client's window or panel stands between the two, or it
//     stands above the backdrop. A panel the window manager keeps above the backdrop on the
//     cover's monitor (i3 stacks the bar of a monitor that comes above every window of the
//     others) has the cover stacked right above it instead: beyond the main monitor, that
//     hides nothing of the desk. Sized again when its monitor changes; hidden when its monitor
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
