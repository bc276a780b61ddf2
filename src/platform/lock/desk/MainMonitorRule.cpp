#include "platform/lock/desk/MainMonitorRule.h"

#include "framework/ScreenPlacement.h"

namespace pf {
namespace {

// Whether a window from `at`, `size` long, lies within a monitor from `monitorAt`, `monitorSize`
// long, along one axis: where it fits, all of it on the monitor, else over the whole monitor.
bool Within(int at, int size, int monitorAt, int monitorSize) {
  if (size > monitorSize) return at <= monitorAt && at + size >= monitorAt + monitorSize;
  return at >= monitorAt && at + size <= monitorAt + monitorSize;
}

}  // namespace

void MainMonitorRule::Decide(const DeskSnapshot& s, DeskPlan& plan) {
  using Kind = DeskRequest::Kind;
  using Map = DeskSnapshot::Shown::Map;
  if (s.monitors.empty()) return;
  const DeskSnapshot::Area& main = s.monitors.front();
  for (const DeskSnapshot::Shown& w : s.desk) {
    if (w.map != Map::kViewable) continue;
    // The window itself, not its frame: a frame may reach beyond the window (weston's shadow).
    const DeskSnapshot::Area window{w.x, w.y, w.width, w.height};
    if (w.backdrop) {
      // Only a backdrop the window manager holds full-screen: one that lost the state gets it
      // back first (FullScreenRule), on the monitor it stands on.
      if ((s.windowManager && !w.fullScreenState) || window == main) continue;
      const bool added =
          s.supportsFullScreenMonitors && s.mainHead >= 0
              ? plan.Add(Kind::kAskFullScreenOn, w.id, 0, s.mainHead)
              : plan.Add(Kind::kMoveFullScreen, w.id, 0, main.x, main.y, main.width, main.height);
      if (added) plan.repaired = true;
      continue;
    }
    const fw::ScreenPlacement::Area place =
        fw::ScreenPlacement::Centred({main.x, main.y, main.width, main.height}, w.width, w.height);
    const bool right = w.centred ? window.x == place.x && window.y == place.y
                                 : Within(window.x, window.width, main.x, main.width) &&
                                       Within(window.y, window.height, main.y, main.height);
    if (!w.framed && !right && !plan.Asks(Kind::kMove, w.id)) {
      if (plan.Add(Kind::kMove, w.id, 0, place.x, place.y)) plan.repaired = true;
    }
  }
}

}  // namespace pf
