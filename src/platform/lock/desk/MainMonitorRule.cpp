#include "platform/lock/desk/MainMonitorRule.h"

namespace pf {

void MainMonitorRule::Decide(const DeskSnapshot& s, DeskPlan& plan) {
  using Kind = DeskRequest::Kind;
  using Map = DeskSnapshot::Shown::Map;
  if (s.monitors.empty()) return;
  const DeskSnapshot::Area& main = s.monitors.front();
  for (const DeskSnapshot::Shown& w : s.desk) {
    const int at = w.map == Map::kViewable ? s.IndexOf(w.top) : -1;
    if (at < 0) continue;
    const DeskSnapshot::Stacked& top = s.stacking[at];
    const DeskSnapshot::Area area{top.x, top.y, top.width, top.height};
    if (w.backdrop) {
      // Only a backdrop the window manager holds full-screen: one that lost the state gets it
      // back first (FullScreenRule), on the monitor it stands on.
      if (!w.fullScreen || (s.windowManager && !w.fullScreenState) || area == main) continue;
      const bool added = s.windowManager && s.supportsFullScreenMonitors && s.mainHead >= 0
                             ? plan.Add(Kind::kAskFullScreenOn, w.id, 0, s.mainHead)
                             : plan.Add(Kind::kMoveFullScreen, w.id, 0, main.x, main.y, main.width, main.height);
      if (added) plan.repaired = true;
    } else if (!w.framed && !w.fullScreen && !main.Contains(area) && area.width <= main.width &&
               area.height <= main.height && !plan.Asks(Kind::kMove, w.id)) {
      const int x = main.x + (main.width - area.width) / 2, y = main.y + (main.height - area.height) / 2;
      if (plan.Add(Kind::kMove, w.id, 0, x + (w.x - area.x), y + (w.y - area.y))) plan.repaired = true;
    }
  }
}

}  // namespace pf
