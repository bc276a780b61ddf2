/*
 * Keeps two clocks per desk window, since it was unmapped and since it was managed yet unviewable,
 * and from them asks a window manager to bring the window back on every desktop, activated, or
 * else maps it anew. Entries go once the program no longer shows the window.
 */
#include "platform/lock/desk/HiddenWindowRule.h"

#include <set>

namespace pf {

void HiddenWindowRule::Decide(const DeskSnapshot& s, DeskPlan& plan) {
  using Map = DeskSnapshot::Shown::Map;
  using Kind = DeskRequest::Kind;
  std::set<XWindowId> shown;
  for (const DeskSnapshot::Shown& w : s.desk) {
    shown.insert(w.id);
    if (w.map != Map::kUnmapped) {
      unmappedSince_.erase(w.id);
    } else {
      // Unmapped with no unmap seen (one that came while the screen was read, or before the
      // keeper watched the window): its grace starts now.
      unmappedSince_.emplace(w.id, w.unmappedAt.value_or(s.now));
    }
    if (w.map == Map::kViewable) {
      unviewableSince_.erase(w.id);
      continue;
    }
    // Left on a named desktop other than the current one: hidden at once, without the grace
    // period.
    const bool elsewhere = s.windowManager && s.currentDesktop && w.desktop &&
                           *w.desktop != DeskSnapshot::kAllDesktops && *w.desktop != *s.currentDesktop;
    bool hiddenFrame = false;
    if (s.windowManager && !w.iconic && w.map == Map::kUnviewable && w.managed) {
      // emplace keeps the earliest time, so with the window first seen at 1000 it counts as hidden
      // from 1400 on.
      const int64_t since = unviewableSince_.emplace(w.id, s.now).first->second;
      hiddenFrame = elsewhere || s.now - since >= kGraceMs;
      plan.later = plan.later || !hiddenFrame;
    }
    if (s.windowManager && (w.iconic || hiddenFrame)) {
      unviewableSince_.erase(w.id);
      // Asked before activation and kept apart, so both are tried in each look.
      const bool everyDesktop = plan.Add(Kind::kAskAllDesktops, w.id);
      if (plan.Add(Kind::kActivate, w.id) || everyDesktop) {
        plan.refocus = plan.refocus || !w.front;
        plan.repaired = true;
      }
      continue;
    }
    auto since = unmappedSince_.find(w.id);
    const bool gone = since != unmappedSince_.end() && s.now - since->second >= kGraceMs;
    if (w.iconic || gone) {
      if (plan.Add(Kind::kMapAnew, w.id)) {
        unmappedSince_.erase(w.id);
        plan.refocus = plan.refocus || !w.front;
        plan.repaired = true;
      }
    } else if (since != unmappedSince_.end()) {
      plan.later = true;
    }
  }
  // Windows the program no longer shows are forgotten.
  for (auto* m : {&unmappedSince_, &unviewableSince_}) {
    for (auto it = m->begin(); it != m->end();) it = shown.count(it->first) != 0 ? std::next(it) : m->erase(it);
  }
}

}  // namespace pf
