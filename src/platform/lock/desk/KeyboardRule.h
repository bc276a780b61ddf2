// The keyboard stays with the front window, never with another client or the backdrop.
//   - Another client's window active, or none: the front window is activated as a pager asks
//     (not right after the backdrop's full-screen state was asked for: the window manager may
//     activate the backdrop with it; the next look sees).
//   - The backdrop active: the input focus goes to the front window directly. i3 makes the
//     full-screen window the active one and takes its state away at any other activation; the
//     window managers that follow the focus make the front window the active one.
//   - Without a window manager the toolkit activates the front window.
// A menu of the program that holds the keyboard keeps it, and so does another window of the
// program, unless a modal one shows. A window that takes no keyboard is never activated.
#pragma once

#include "platform/lock/desk/DeskPlan.h"
#include "platform/lock/desk/DeskSnapshot.h"

namespace pf {

class KeyboardRule {
 public:
  static void Decide(const DeskSnapshot& s, DeskPlan& plan);
};

}  // namespace pf
