/*
 * Keeps where the program placed each desk window and on what screen size. Each look forgets
 * windows no longer shown or placed on a screen of another size, then asks a viewable window
 * without a frame that stands elsewhere to move to its place, until it is seen there or
 * kMostRequests requests went unfollowed.
 */
#include "platform/lock/desk/PlacementRule.h"

#include <set>

namespace pf {

void PlacementRule::Placed(XWindowId id, int x, int y, int screenWidth, int screenHeight, bool again) {
  // Shown anew: a place still awaited keeps its count of requests.
  if (again && placedAt_.count(id) != 0) return;
  placedAt_[id] = {x, y, screenWidth, screenHeight, 0};
}

void PlacementRule::Decide(const DeskSnapshot& s, DeskPlan& plan) {
  std::set<XWindowId> shown;
  for (const DeskSnapshot::Shown& w : s.desk) shown.insert(w.id);
  for (auto it = placedAt_.begin(); it != placedAt_.end();) {
    const bool keep = shown.count(it->first) != 0 && it->second.screenWidth == s.screenWidth &&
                      it->second.screenHeight == s.screenHeight;
    it = keep ? std::next(it) : placedAt_.erase(it);
  }
  if (!s.windowManager) return;
  for (const DeskSnapshot::Shown& w : s.desk) {
    auto placed = placedAt_.find(w.id);
    if (placed == placedAt_.end() || w.map != DeskSnapshot::Shown::Map::kViewable || w.framed) continue;
    Placement& p = placed->second;
    if ((w.x == p.x && w.y == p.y) || p.inVain >= kMostRequests) {
      placedAt_.erase(placed);
      continue;
    }
    ++p.inVain;
    if (plan.Add(DeskRequest::Kind::kMove, w.id, 0, p.x, p.y)) plan.repaired = true;
  }
}

}  // namespace pf
