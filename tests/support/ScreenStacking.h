// The stacking order of the windows on an X display's root, read over a connection of its own,
// and the restacks it sees: for end-to-end tests that check which window stands in front of
// which, and that nobody keeps restacking or activating windows.
#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace testing_support {

class ScreenStacking {
 public:
  explicit ScreenStacking(const std::string& display);
  ~ScreenStacking();
  ScreenStacking(const ScreenStacking&) = delete;
  ScreenStacking& operator=(const ScreenStacking&) = delete;

  bool Ok() const;
  // The root's viewable children, bottom to top.
  std::vector<uint32_t> Order();
  // The root's child that holds `window` (its frame under a window manager), or 0.
  uint32_t TopOf(uint32_t window);
  // How many times, since the last call or since the watch began, one of `windows` (children of
  // the root) was moved, resized or restacked, a client asked the window manager to activate a
  // window, or the window manager rewrote its stacking list (as openbox does at each request to
  // raise a window, even one already on top, when the screen does not change).
  int RestacksOf(const std::set<uint32_t>& windows);
  // What moved windows on the screen, or asked the window manager to, since the last call or
  // since the watch began: a request sent to the root (to activate a window, change its state or
  // its desktop; sent so that whoever watches the root sees it), a child of the root mapped,
  // unmapped, moved, resized or restacked, the active window or the stacking list rewritten.
  // Nothing while the screen is still. Shares the events with RestacksOf: one watch, one of them.
  struct Stir {
    std::string what;     // "ClientMessage _NET_ACTIVE_WINDOW", "MapNotify", ...
    uint32_t window = 0;  // the window it is about
  };
  std::vector<Stir> Stirs();

 private:
  xcb_connection_t* c_;
  xcb_window_t root_ = XCB_WINDOW_NONE;
  xcb_atom_t activeWindow_ = XCB_ATOM_NONE;  // _NET_ACTIVE_WINDOW
  xcb_atom_t stackingList_ = XCB_ATOM_NONE;  // _NET_CLIENT_LIST_STACKING
  std::string AtomName(xcb_atom_t atom);
};

}  // namespace testing_support
