// The monitors as the desk keeper takes them from what the X server reports: RandR's monitors,
// the primary one first, then Xinerama's heads that none of them is. Servers and drivers that
// report one seldom lack the other, yet a server may report them apart (Xephyr with two screens
// and Xinerama: one RandR monitor, two Xinerama heads; after a display mode change there, a head
// that lies partly or wholly off the root window). Each is taken as far as it lies on the root
// window; one that lies wholly off it shows nothing of the screen and is left out.
#pragma once

#include <vector>

#include "platform/lock/desk/DeskSnapshot.h"

namespace pf {

class ReportedMonitors {
 public:
  struct RandR {
    DeskSnapshot::Area area;
    bool primary = false;
  };

  static std::vector<DeskSnapshot::Area> OnTheRoot(const std::vector<RandR>& monitors,
                                                   const std::vector<DeskSnapshot::Area>& heads, int rootWidth,
                                                   int rootHeight);
  // Xinerama's index of the main monitor's head (the first of `onTheRoot`), the number window
  // managers give monitors in _NET_WM_FULLSCREEN_MONITORS; -1 when no head is exactly it.
  static int MainHead(const std::vector<DeskSnapshot::Area>& onTheRoot,
                      const std::vector<DeskSnapshot::Area>& heads);
};

}  // namespace pf
