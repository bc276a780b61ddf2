/*
 * Asks again for full-screen on a backdrop that stands in a root's child and has lost the state.
 */
#include "platform/lock/desk/FullScreenRule.h"

namespace pf {

void FullScreenRule::Decide(const DeskSnapshot& s, DeskPlan& plan) {
  const DeskSnapshot::Shown* backdrop = s.Backdrop();
  const DeskSnapshot::Shown* front = s.Front();
  if (!s.windowManager || !s.supportsFullScreen || backdrop == nullptr || backdrop->top == 0) return;
  if (backdrop->fullScreenState || (front != nullptr && front->modal)) return;
  if (!plan.Add(DeskRequest::Kind::kAskFullScreen, backdrop->id)) return;
  // KeyboardRule then holds back its activation in this look.
  plan.askedFullScreen = true;
  plan.repaired = true;
}

}  // namespace pf
