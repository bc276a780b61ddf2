// The desk keeper's decisions: from one look at the screen, the requests that put the desk
// right. Each rule keeps what it must remember between looks; they run in a fixed order, and a
// later one reads what an earlier one asked in the same look (DeskPlan).
#pragma once

#include "platform/DeskLayerRule.h"
#include "platform/DeskPlan.h"
#include "platform/DeskSnapshot.h"
#include "platform/HiddenWindowRule.h"
#include "platform/PlacementRule.h"
#include "platform/StackingRule.h"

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
};

}  // namespace pf
