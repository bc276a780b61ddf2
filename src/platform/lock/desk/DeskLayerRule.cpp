/*
 * Adds to the plan the transient hints and window-manager states that keep the desk above other
 * windows, remembering per backdrop frame what was asked, so each request goes out once per window
 * frame.
 */
#include "platform/lock/desk/DeskLayerRule.h"

#include <algorithm>

namespace pf {

void DeskLayerRule::Decide(const DeskSnapshot& s, DeskPlan& plan) {
  using Kind = DeskRequest::Kind;
  using Map = DeskSnapshot::Shown::Map;
  const DeskSnapshot::Shown* backdrop = s.Backdrop();
  if (!s.windowManager || backdrop == nullptr) return;
  const XWindowId backdropTop = backdrop->map == Map::kViewable ? backdrop->top : 0;
  // A new backdrop frame, or none (0), clears every remembered request, so all of them are asked
  // again.
  if (backdropTop != forFrame_) {
    forFrame_ = backdropTop;
    hinted_.clear();
    aboveAsked_.clear();
    desktopAsked_.clear();
    layerAsked_ = false;
  }
  for (const DeskSnapshot::Shown& w : s.desk) {
    if (w.backdrop) continue;
    const XWindowId top = w.map == Map::kViewable ? w.top : 0;
    const bool unhinted = top != 0 && backdropTop != 0 && hinted_.count(top) == 0;
    // Sees only the map-anew requests that rules run earlier in this look added to the plan.
    const bool mappedAnew = std::any_of(plan.requests.begin(), plan.requests.end(), [&](const DeskRequest& r) {
      return r.kind == Kind::kMapAnew && r.window == w.id;
    });
    if (w.transientFor != backdrop->id || unhinted || mappedAnew) {
      plan.Add(Kind::kWriteTransient, w.id, backdrop->id);
      if (top != 0 && backdropTop != 0) hinted_.insert(top);
    }
  }
  bool raisedAnother = false;
  for (const DeskSnapshot::Shown& w : s.desk) {
    if (w.map != Map::kViewable || w.top == 0) continue;
    // A window in a new frame forms a new pair and is asked again.
    if (s.supportsAbove && !w.aboveState && aboveAsked_.emplace(w.id, w.top).second)
      raisedAnother |= plan.Add(Kind::kAskAbove, w.id) && !w.front;
    if (w.maximizedState) plan.Add(Kind::kAskNotMaximized, w.id);
    if (s.supportsDesktop && w.desktop.value_or(0) != DeskSnapshot::kAllDesktops &&
        desktopAsked_.emplace(w.id, w.top).second)
      plan.Add(Kind::kAskAllDesktops, w.id);
  }
  if (s.supportsLayers && backdropTop != 0 && backdrop->layer != DeskSnapshot::kLayerAboveDocks &&
      !layerAsked_) {
    layerAsked_ = true;
    plan.Add(Kind::kAskLayerAboveDocks, backdrop->id);
  }
  const DeskSnapshot::Shown* front = s.Front();
  if (raisedAnother && front != nullptr && !front->backdrop) plan.Add(Kind::kRaise, front->id);
}

}  // namespace pf
