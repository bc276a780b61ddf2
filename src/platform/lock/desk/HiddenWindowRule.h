// A desk window the program shows but the screen does not (minimised, unmapped by another
// client, left on another desktop) is shown again.
//   - Minimised, or in a frame that stays hidden (another desktop): the window manager still
//     manages it and brings it back itself when asked as a pager asks (on every desktop,
//     activated).
//   - Unmapped (withdrawn, by another client or the window manager): only a new map brings it
//     back. openbox unmaps the main window once as it takes it over at start, so a window is
//     mapped anew only once it has stayed unmapped for a grace period.
//   - Mapped in a frame that is not mapped: openbox maps a window it is taking over before its
//     frame, so this too counts as hidden only after the grace period, and only once the window
//     manager manages the window.
#pragma once

#include <cstdint>
#include <map>

#include "platform/lock/desk/DeskPlan.h"
#include "platform/lock/desk/DeskSnapshot.h"

namespace pf {

class HiddenWindowRule {
 public:
  static constexpr int64_t kGraceMs = 400;

  void Decide(const DeskSnapshot& s, DeskPlan& plan);
  // The program shows the window anew: an unmap seen before is no longer news.
  void Shown(XWindowId id) { unmappedSince_.erase(id); }

 private:
  std::map<XWindowId, int64_t> unmappedSince_;    // unmapped after it was mapped
  std::map<XWindowId, int64_t> unviewableSince_;  // managed, mapped in a frame that is not
};

}  // namespace pf
