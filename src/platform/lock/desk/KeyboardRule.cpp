#include "platform/lock/desk/KeyboardRule.h"

namespace pf {

void KeyboardRule::Decide(const DeskSnapshot& s, DeskPlan& plan) {
  const DeskSnapshot::Shown* front = s.Front();
  if (plan.awaiting || front == nullptr || !front->takesKeyboard || s.menuOpen) return;
  // A window that is not on the screen cannot take the focus; it is shown again first.
  if (s.windowManager && front->map != DeskSnapshot::Shown::Map::kViewable) return;
  const DeskSnapshot::Shown* backdrop = s.Backdrop();
  const XWindowId backdropId = backdrop != nullptr ? backdrop->id : 0;
  const bool focusElsewhere = s.focus == 0 || s.focus == 1 || !s.focusOurs || s.focus == backdropId ||
                              (front->modal && s.focus != front->id);
  if (!s.windowManager) {
    if (focusElsewhere) {
      if (plan.Add(DeskRequest::Kind::kActivate, front->id)) plan.repaired = true;
    }
    return;
  }
  // After another window was activated to bring it back, the active window may not show that
  // yet: the front one is activated after it in any case.
  const bool activeElsewhere = s.active == 0 || !s.activeOurs || plan.refocus ||
                               (front->modal && s.active != front->id && s.active != backdropId);
  if (activeElsewhere) {
    if (plan.askedFullScreen) return;
    if (plan.Add(DeskRequest::Kind::kActivate, front->id)) plan.repaired = true;
  } else if (s.active == backdropId && focusElsewhere) {
    if (plan.Add(DeskRequest::Kind::kFocus, front->id)) plan.repaired = true;
  }
}

}  // namespace pf
