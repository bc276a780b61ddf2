#include "platform/lock/desk/MainMonitorRule.h"

namespace pf {
namespace {

// Whether a window from `at`, `size` long, lies right on a monitor from `monitorAt`, `monitorSize`
// long, along one axis: where it fits, within it (`centred`: in its middle), else over the whole
// of it.
bool Fits(int at, int size, int monitorAt, int monitorSize, bool centred) {
  if (size > monitorSize) return at <= monitorAt && at + size >= monitorAt + monitorSize;
  return centred ? at == monitorAt + (monitorSize - size) / 2
                 : at >= monitorAt && at + size <= monitorAt + monitorSize;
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
    const bool fits = Fits(window.x, window.width, main.x, main.width, w.centred) &&
                      Fits(window.y, window.height, main.y, main.height, w.centred);
    if (!w.framed && !fits && !plan.Asks(Kind::kMove, w.id)) {
      const int x = main.x + (main.width - w.width) / 2, y = main.y + (main.height - w.height) / 2;
      if (plan.Add(Kind::kMove, w.id, 0, x, y)) plan.repaired = true;
    }
  }
}

}  // namespace pf
