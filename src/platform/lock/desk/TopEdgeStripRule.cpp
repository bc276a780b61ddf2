/*
 * Keeps the program's top-edge strip along the main monitor's top edge and in front. It asks to
 * place the strip where its x, y or width differ from the main monitor's, and to raise it when a
 * window above it in the stacking covers it or when the plan already holds a raise, so it must
 * decide after the rules that raise.
 */
#include "platform/lock/desk/TopEdgeStripRule.h"

#include <algorithm>

namespace pf {
namespace {

bool Overlap(const DeskSnapshot::Stacked& a, const DeskSnapshot::Stacked& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

}  // namespace

void TopEdgeStripRule::Decide(const DeskSnapshot& s, DeskPlan& plan) {
  if (s.strip == 0) return;
  const int at = s.IndexOf(s.strip);
  if (at < 0 || !s.stacking[at].viewable) return;
  const DeskSnapshot::Stacked& strip = s.stacking[at];
  if (!s.monitors.empty()) {
    const DeskSnapshot::Area& main = s.monitors.front();
    if ((strip.x != main.x || strip.y != main.y || strip.width != main.width) &&
        plan.Add(DeskRequest::Kind::kPlace, s.strip, 0, main.x, main.y, main.width, strip.height))
      plan.repaired = true;
  }
  bool covered = false;
  for (int k = at + 1; k < static_cast<int>(s.stacking.size()) && !covered; ++k) {
    const DeskSnapshot::Stacked& w = s.stacking[k];
    // Only viewable input-output windows sharing area with it count; the program's
    // override-redirect windows and other clients' popups never cover it.
    if (!w.viewable || !w.inputOutput || !Overlap(strip, w)) continue;
    if (s.ShownAt(w.top) != nullptr) {
      covered = true;
    } else if (w.ours) {
      covered = !w.overrideRedirect;
    } else {
      covered = s.OtherClientsOnScreen(w) && !s.Popup(w);
    }
  }
  const bool raisedOurs = std::any_of(plan.requests.begin(), plan.requests.end(), [](const DeskRequest& r) {
    return r.kind == DeskRequest::Kind::kRaise;
  });
  if ((covered || raisedOurs) && plan.Add(DeskRequest::Kind::kRaise, s.strip)) plan.repaired = true;
}

}  // namespace pf
