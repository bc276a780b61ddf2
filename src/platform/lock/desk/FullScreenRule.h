// The backdrop stays full-screen, over every panel of the desktop: a window manager that took
// the state away (i3 does whenever another window is activated; another client may ask it to)
// is asked for it again, as a pager asks. Not while a modal window shows: the toolkit
// activates the modal window whenever the backdrop gets the focus, which i3 gives it with the
// state, and the two would undo each other for as long as it shows.
#pragma once

#include "platform/lock/desk/DeskPlan.h"
#include "platform/lock/desk/DeskSnapshot.h"

namespace pf {

class FullScreenRule {
 public:
  static void Decide(const DeskSnapshot& s, DeskPlan& plan);
};

}  // namespace pf
