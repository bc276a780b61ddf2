// Whether a window has been made the active one, watched on a connection of its own from before
// the request that activates it: the root's _NET_ACTIVE_WINDOW names it or its frame, or the
// keyboard focus came to it. The property may name the window only for an instant (the desk
// keeper makes one of its own windows active again at once) and be read too late; the focus
// coming in is an event the server keeps for the watch until it is read.
#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <string>

namespace testing_support {

class ActivationWatch {
 public:
  // Watches `window` (mapped, and taken over by the window manager when there is one) and the
  // child of the root that holds it.
  ActivationWatch(const std::string& display, uint32_t window);
  ~ActivationWatch();
  ActivationWatch(const ActivationWatch&) = delete;
  ActivationWatch& operator=(const ActivationWatch&) = delete;

  bool Ok() const;
  // True once the window was seen active, or with the keyboard focus in it, since the watch began.
  bool Activated();

 private:
  bool NamedActive();
  xcb_connection_t* c_;
  xcb_window_t root_ = XCB_WINDOW_NONE;
  xcb_window_t window_ = XCB_WINDOW_NONE;
  xcb_window_t frame_ = XCB_WINDOW_NONE;
  xcb_atom_t activeWindow_ = XCB_ATOM_NONE;
  bool seen_ = false;
};

}  // namespace testing_support
