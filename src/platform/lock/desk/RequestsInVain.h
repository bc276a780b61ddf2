// The requests the desk keeper made on a screen that stayed as it was. A window manager that
// answers a request without giving what it asks for (icewm restacks its taskbar over a
// full-screen window that has not the focus at each activation; weston follows no raise; a
// window that raises itself again over the top-edge strip) would be asked again at every look,
// and its answer alone wakes the keeper for the next one: the screen would never rest. So each
// request is counted for as long as the screen it is asked on stays the same (the windows in
// the same stacking order and places, the same active window and focus, the program's windows in
// the same states, the same monitors); past three times it rests until the screen changes in a
// way the requests did not bring about: a window comes, goes or moves, another one is
// activated, a state changes.
// A look that no longer asks for it forgets it: it was done, or no longer needed.
#pragma once

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "platform/lock/desk/DeskRequest.h"
#include "platform/lock/desk/DeskSnapshot.h"

namespace pf {

class RequestsInVain {
 public:
  static constexpr int kMostAsks = 3;

  // A look at `s` begins.
  void Look(const DeskSnapshot& s);
  // Whether `r` may be asked in this look: not more than kMostAsks times on this same screen.
  bool MayAsk(const DeskRequest& r);
  // The look is over: what it did not ask for is forgotten.
  void LookDone();

  // What of `s` the keeper's requests can change, as one comparable value.
  static std::vector<int64_t> ScreenOf(const DeskSnapshot& s);

 private:
  using Key = std::tuple<DeskRequest::Kind, XWindowId, XWindowId, int, int, int, int>;
  struct Asked {
    std::vector<int64_t> screen;  // the screen it was last asked on
    int times = 0;                // in a row on that screen
    bool inThisLook = false;
  };
  std::vector<int64_t> screen_;
  std::map<Key, Asked> asked_;
};

}  // namespace pf
