// The desk keeper's decisions: from one look at the screen, the requests that put the desk
// right. Each rule keeps what it must remember between looks; they run in a fixed order, and a
// later one reads what an earlier one asked in the same look (DeskPlan). A request asked in vain
// on a screen that stays as it is rests (RequestsInVain), whichever rule asks it.
#pragma once

#include "platform/lock/desk/DeskLayerRule.h"
#include "platform/lock/desk/DeskPlan.h"
#include "platform/lock/desk/DeskSnapshot.h"
#include "platform/lock/desk/HiddenWindowRule.h"
#include "platform/lock/desk/PlacementRule.h"
#include "platform/lock/desk/RequestsInVain.h"
#include "platform/lock/desk/StackingRule.h"

namespace pf {

class DeskRules {
 public:
  DeskPlan Decide(const DeskSnapshot& s);

  // The program shows `id` (not full-screen) at (x, y) on a screen of the given size; `again`:
  // the keeper maps it anew.
  void Shown(XWindowId id, int x, int y, int screenWidth, int screenHeight, bool again = false);
  // The program shows `id` full-screen.
  void ShownFullScreen(XWindowId id);

 private:
  HiddenWindowRule hidden_;
  PlacementRule placement_;
  StackingRule stacking_;
  DeskLayerRule layer_;
  RequestsInVain inVain_;
};

}  // namespace pf
