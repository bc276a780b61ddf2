// The program's top-edge strip (where the menu bar comes without standard security) lies along
// the top edge of the main monitor and stands in front of every window. It goes past the window
// manager, so only the program keeps it there:
//   - when the main monitor changes, moves or goes (a laptop docked, undocked or closed on its
//     dock), the strip is placed along the new one's top edge, as wide as it, its height kept
//     (the menu bar shows where the strip lies);
//   - one of the program's desk windows, or another client's managed window, across the strip
//     is raised against; so is one of the program's windows the keeper raised in the same look;
//   - another client's popup (a screen locker, an on-screen keyboard kept on top) stays in front
//     of it, as it stays in front of the desk, and so do the program's own menus, menu bar, tool
//     tips and big cursor: a window that raises itself whenever it is covered would otherwise
//     take turns with the strip for ever;
//   - a window that covers it again after each raise (one the window manager keeps above) is
//     raised against three times on a screen that stays as it is, then left until the screen
//     changes (RequestsInVain).
#pragma once

#include "platform/lock/desk/DeskPlan.h"
#include "platform/lock/desk/DeskSnapshot.h"

namespace pf {

class TopEdgeStripRule {
 public:
  static void Decide(const DeskSnapshot& s, DeskPlan& plan);
};

}  // namespace pf
