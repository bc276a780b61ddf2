/*
 * Runs every rule over one look in a fixed order, all adding to one DeskPlan, and tells the rules
 * that remember windows when the program shows one itself.
 */
#include "platform/lock/desk/DeskRules.h"

#include "platform/lock/desk/FullScreenRule.h"
#include "platform/lock/desk/KeyboardRule.h"
#include "platform/lock/desk/MainMonitorRule.h"
#include "platform/lock/desk/OtherMonitorsRule.h"
#include "platform/lock/desk/TopEdgeStripRule.h"

namespace pf {

DeskPlan DeskRules::Decide(const DeskSnapshot& s) {
  DeskPlan plan;
  // With no backdrop the plan stays empty; neither inVain_ nor any rule sees this look.
  if (s.Backdrop() == nullptr) return plan;  // no closed desk (yet)
  inVain_.Look(s);
  plan.inVain = &inVain_;
  hidden_.Decide(s, plan);
  placement_.Decide(s, plan);
  stacking_.Decide(s, plan);
  MainMonitorRule::Decide(s, plan);
  FullScreenRule::Decide(s, plan);
  KeyboardRule::Decide(s, plan);
  layer_.Decide(s, plan);
  TopEdgeStripRule::Decide(s, plan);
  OtherMonitorsRule::Decide(s, plan);
  inVain_.LookDone();
  // This way the returned plan holds no pointer into these rules.
  plan.inVain = nullptr;
  return plan;
}

void DeskRules::Shown(XWindowId id, int x, int y, int screenWidth, int screenHeight, bool again) {
  hidden_.Shown(id);
  placement_.Placed(id, x, y, screenWidth, screenHeight, again);
}

void DeskRules::ShownFullScreen(XWindowId id) {
  hidden_.Shown(id);
}

}  // namespace pf
