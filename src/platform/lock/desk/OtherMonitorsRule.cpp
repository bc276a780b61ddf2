#include "platform/lock/desk/OtherMonitorsRule.h"

#include <vector>

namespace pf {
namespace {

// The monitors of `s` that reach beyond the main one.
std::vector<DeskSnapshot::Area> BeyondTheMainMonitor(const DeskSnapshot& s) {
  std::vector<DeskSnapshot::Area> beyond;
  for (size_t i = 1; i < s.monitors.size(); ++i) {
    if (!s.monitors.front().Contains(s.monitors[i])) beyond.push_back(s.monitors[i]);
  }
  return beyond;
}

}  // namespace

void OtherMonitorsRule::Decide(const DeskSnapshot& s, DeskPlan& plan) {
  using Kind = DeskRequest::Kind;
  const std::vector<DeskSnapshot::Area> beyond = BeyondTheMainMonitor(s);
  auto shown = [&](XWindowId cover) {
    const int at = s.IndexOf(cover);
    return at >= 0 && s.stacking[at].viewable;
  };
  for (size_t i = beyond.size(); i < s.covers.size(); ++i) {
    if (shown(s.covers[i]) && plan.Add(Kind::kUncover, s.covers[i])) plan.repaired = true;
  }
  const DeskSnapshot::Shown* backdrop = s.Backdrop();
  const int below =
      backdrop != nullptr && backdrop->map == DeskSnapshot::Shown::Map::kViewable ? s.IndexOf(backdrop->top) : -1;
  if (below < 0) return;  // the desk is not on the screen (yet): nothing to stand below
  for (size_t i = 0; i < beyond.size(); ++i) {
    const DeskSnapshot::Area& monitor = beyond[i];
    const XWindowId cover = i < s.covers.size() ? s.covers[i] : 0;
    const int at = s.IndexOf(cover);
    bool right = cover != 0 && shown(cover) && at < below &&
                 DeskSnapshot::Area{s.stacking[at].x, s.stacking[at].y, s.stacking[at].width, s.stacking[at].height} ==
                     monitor;
    for (int k = at + 1; right && k < below; ++k) {
      const DeskSnapshot::Stacked& w = s.stacking[k];
      right = !(s.OtherClientsOnScreen(w) && !s.Popup(w) && monitor.Overlaps({w.x, w.y, w.width, w.height}));
    }
    if (!right && plan.Add(Kind::kCover, cover, backdrop->top, monitor.x, monitor.y, monitor.width, monitor.height))
      plan.repaired = true;
  }
}

}  // namespace pf
