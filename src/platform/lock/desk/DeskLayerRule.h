// Under a window manager every desk window stays on every desktop and above normal windows, and
// the others stand on the backdrop as its dialogs (transient for it).
//   - The toolkit drops the transient hint each time it maps a plain window, so the hint is
//     checked on every shown window, also one the window manager keeps unmapped, and written
//     again for a window mapped anew: i3, with a full-screen window on the screen, keeps a
//     window it takes over unmapped until it is a transient of that window.
//   - A window manager reads the hint when it takes a window over or when the hint is written:
//     openbox keeps a window taken over before the backdrop under the full-screen backdrop. So
//     the hint is written once more for each window once the backdrop is on the screen in a
//     frame of its own (a new frame: the window manager took the backdrop over anew).
//   - A window manager raises a window whose layer it changes (openbox): the front window is
//     raised right after a request that another window stay above.
//   - A window manager that keeps a full-screen window above its panels only while that window
//     has the focus (icewm: its taskbar, in the panels' layer, stays over the backdrop, which
//     takes no keyboard) is asked for the backdrop's layer above the panels through the old
//     GNOME layer hint (_WIN_LAYER), where it offers that hint (_WIN_PROTOCOLS); the backdrop's
//     dialogs go with it.
//   - A window manager that maximizes a window the size of the screen as it first places it
//     (mutter, at times, the backdrop) keeps a maximized window out of the layer above normal
//     windows, whatever its states: such a window is asked to be maximized no longer, at every
//     look while it is (a refusal rests as any request asked in vain).
// The states are asked for only where the window manager supports them, and once for each
// window in each frame it gets: xfwm4 refuses the above state to the full-screen backdrop, i3
// and muffin never write "every desktop", and a request made again at every look would be
// refused again.
#pragma once

#include <set>
#include <utility>

#include "platform/lock/desk/DeskPlan.h"
#include "platform/lock/desk/DeskSnapshot.h"

namespace pf {

class DeskLayerRule {
 public:
  void Decide(const DeskSnapshot& s, DeskPlan& plan);

 private:
  XWindowId forFrame_ = 0;  // the backdrop's frame the sets below are for
  std::set<XWindowId> hinted_;  // frames of windows whose hint was written with that frame there
  // (window, its frame) asked to stay above, and to be on every desktop.
  std::set<std::pair<XWindowId, XWindowId>> aboveAsked_, desktopAsked_;
  bool layerAsked_ = false;  // the backdrop's layer, for its frame
};

}  // namespace pf
