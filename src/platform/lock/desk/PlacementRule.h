// A desk window without a frame around it that the window manager showed elsewhere than the
// program placed it is asked to go there. i3 places a floating window as if it had a title bar
// and a border, then leaves them off for a window that wants none. Once seen in its place, or
// after three requests the window manager did not follow, the window is left to the program,
// which moves it itself when the screen's size changes.
#pragma once

#include <map>

#include "platform/lock/desk/DeskPlan.h"
#include "platform/lock/desk/DeskSnapshot.h"

namespace pf {

class PlacementRule {
 public:
  static constexpr int kMostRequests = 3;

  void Decide(const DeskSnapshot& s, DeskPlan& plan);
  // The program shows `id` at (x, y) on a screen of the given size. `again`: shown anew by the
  // keeper, where the program placed it: a place still awaited stays.
  void Placed(XWindowId id, int x, int y, int screenWidth, int screenHeight, bool again = false);

 private:
  struct Placement {
    int x = 0, y = 0;
    int screenWidth = 0, screenHeight = 0;  // a place on a screen of another size no longer holds
    int inVain = 0;
  };
  std::map<XWindowId, Placement> placedAt_;
};

}  // namespace pf
