#include "platform/lock/desk/OtherMonitorsRule.h"

#include <algorithm>
#include <vector>

namespace pf {
namespace {

// What the monitors of `s` show beyond the main one, as rectangles: a monitor beside the main
// one whole; of one that overlaps it (a larger display mirroring it) only the bands around it,
// so no cover ever stands where the desk is; nothing of one inside it.
std::vector<DeskSnapshot::Area> BeyondTheMainMonitor(const DeskSnapshot& s) {
  std::vector<DeskSnapshot::Area> beyond;
  if (s.monitors.empty()) return beyond;
  const DeskSnapshot::Area& main = s.monitors.front();
  for (size_t i = 1; i < s.monitors.size(); ++i) {
    const DeskSnapshot::Area& m = s.monitors[i];
    if (!m.Overlaps(main)) {
      beyond.push_back(m);
      continue;
    }
    // The bands above and below the main one, full width; left and right of it, its height.
    const int top = std::max(m.y, main.y), bottom = std::min(m.y + m.height, main.y + main.height);
    const DeskSnapshot::Area bands[] = {
        {m.x, m.y, m.width, main.y - m.y},
        {m.x, main.y + main.height, m.width, m.y + m.height - (main.y + main.height)},
        {m.x, top, main.x - m.x, bottom - top},
        {main.x + main.width, top, m.x + m.width - (main.x + main.width), bottom - top},
    };
    for (const DeskSnapshot::Area& band : bands) {
      if (!band.Empty()) beyond.push_back(band);
    }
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
  // (A backdrop that is not viewable stands nowhere: it has no root's child.)
  const DeskSnapshot::Shown* backdrop = s.Backdrop();
  const int below = backdrop != nullptr ? s.IndexOf(backdrop->top) : -1;
  if (below < 0) return;  // the desk is not on the screen (yet): nothing to stand below
  auto overlapping = [&](const DeskSnapshot::Stacked& w, const DeskSnapshot::Area& area) {
    return s.OtherClientsOnScreen(w) && !s.Popup(w) && area.Overlaps({w.x, w.y, w.width, w.height});
  };
  for (size_t i = 0; i < beyond.size(); ++i) {
    const DeskSnapshot::Area& monitor = beyond[i];
    const XWindowId cover = i < s.covers.size() ? s.covers[i] : 0;
    const int at = s.IndexOf(cover);
    bool right = shown(cover) && DeskSnapshot::Area{s.stacking[at].x, s.stacking[at].y, s.stacking[at].width,
                                                    s.stacking[at].height} == monitor;
    // A panel the window manager keeps above the desk on this monitor (i3's bar on a monitor
    // that came): the cover goes right above the highest one. The cover lies beyond the main
    // monitor, so it hides nothing of the desk there.
    int panel = -1;
    for (int k = below + 1; k < static_cast<int>(s.stacking.size()); ++k) {
      if (s.stacking[k].dock && overlapping(s.stacking[k], monitor)) panel = k;
    }
    if (panel >= 0) {
      if (!(right && at > panel) && plan.Add(Kind::kCoverAbove, cover, s.stacking[panel].top, monitor.x,
                                             monitor.y, monitor.width, monitor.height))
        plan.repaired = true;
      continue;
    }
    right = right && at < below;
    for (int k = at + 1; right && k < below; ++k) right = !overlapping(s.stacking[k], monitor);
    if (!right && plan.Add(Kind::kCover, cover, backdrop->top, monitor.x, monitor.y, monitor.width, monitor.height))
      plan.repaired = true;
  }
}

}  // namespace pf
