// The desk follows the main monitor (the one the desktop calls primary, else the first): when a
// laptop is docked, undocked or closed on its dock, the main monitor changes, moves or goes, and
// the backdrop is to cover the new one, the program's windows centred on it. The program places
// them itself from the toolkit's idea of the monitors, which the toolkit does not always bring
// up to date (a monitor that moves to the screen's top left corner as another goes keeps its old
// place there), and a window manager may keep a full-screen window on the monitor it was on
// (xfwm4); so the keeper, which reads the monitors from the server, puts them right:
//   - A backdrop elsewhere than over the main monitor is moved there. A window manager that
//     holds it full-screen is asked to make it full-screen over the main monitor's head
//     (_NET_WM_FULLSCREEN_MONITORS: xfwm4 moves a full-screen window no other way), or, where
//     it offers no such request or the main monitor is no head, asked to take the state away,
//     the backdrop moved, and asked for the state again (a window manager makes a window
//     full-screen on the monitor it stands on). One that lost the state gets it back first
//     (FullScreenRule). Without a window manager the backdrop is moved.
//   - A desk window without a frame that lies beyond the main monitor, or across its edge, is
//     put on it where the program places it (fw::ScreenPlacement): the program's own move may
//     reach the window manager before it knows the new screen, which cuts the move short (xfwm4
//     keeps the window on the screen it knew). A window the program keeps centred (the main
//     window) is put there again wherever else it stands: a window manager may move it after
//     the program placed it, to keep it where it stood before the change (kwin does so when it
//     is busy). On a main monitor lower than that window (a 1280 x 720 television or a
//     1024 x 600 netbook panel under the 1024 x 768 main window) its top is at the monitor's
//     top, on a narrower one its right edge at the monitor's right edge, so the parents' button
//     in its top right corner stays on the screen.
// Asked in vain three times on a screen that stays as it is, a request rests (RequestsInVain).
#pragma once

#include "platform/lock/desk/DeskPlan.h"
#include "platform/lock/desk/DeskSnapshot.h"

namespace pf {

class MainMonitorRule {
 public:
  static void Decide(const DeskSnapshot& s, DeskPlan& plan);
};

}  // namespace pf
