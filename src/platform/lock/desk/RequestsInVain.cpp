/*
 * Counts how often each request is asked on an unchanged screen. Look records the screen's value,
 * MayAsk counts a request once per look and refuses it past kMostAsks on the same value, and
 * LookDone forgets what the look did not ask for.
 */
#include "platform/lock/desk/RequestsInVain.h"

namespace pf {

std::vector<int64_t> RequestsInVain::ScreenOf(const DeskSnapshot& s) {
  std::vector<int64_t> v{s.active, s.focus, s.currentDesktop.value_or(-1), s.strip, s.menuOpen};
  for (const DeskSnapshot::Area& m : s.monitors) v.insert(v.end(), {m.x, m.y, m.width, m.height});
  // A -1 closes each list, so the same numbers split differently between monitors, windows and
  // desk windows give a different value.
  v.push_back(-1);
  for (const DeskSnapshot::Stacked& st : s.stacking) {
    if (st.viewable) v.insert(v.end(), {st.top, st.x, st.y, st.width, st.height});
  }
  v.push_back(-1);
  for (const DeskSnapshot::Shown& w : s.desk) {
    v.insert(v.end(),
             {w.id, static_cast<int64_t>(w.map), w.top, w.managed, w.iconic, w.transientFor, w.fullScreenState,
              w.aboveState, w.maximizedState, w.desktop.value_or(-1), w.layer.value_or(-1), w.x, w.y});
  }
  return v;
}

void RequestsInVain::Look(const DeskSnapshot& s) {
  screen_ = ScreenOf(s);
  for (auto& [key, asked] : asked_) asked.inThisLook = false;
}

bool RequestsInVain::MayAsk(const DeskRequest& r) {
  Asked& a = asked_[Key{r.kind, r.window, r.other, r.x, r.y, r.width, r.height}];
  // Asked twice in one look (by two rules): one request.
  if (!a.inThisLook) {
    a.inThisLook = true;
    // Same screen as the last ask: the count goes on, so a fourth look on an unchanged screen
    // reaches 4 and is refused; any change starts again at 1.
    if (a.screen == screen_) {
      ++a.times;
    } else {
      a.screen = screen_;
      a.times = 1;
    }
  }
  return a.times <= kMostAsks;
}

void RequestsInVain::LookDone() {
  for (auto it = asked_.begin(); it != asked_.end();)
    it = it->second.inThisLook ? std::next(it) : asked_.erase(it);
}

}  // namespace pf
