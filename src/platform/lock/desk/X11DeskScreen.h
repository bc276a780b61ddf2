// Reads the desk keeper's snapshot of the screen from the X server and carries out the
// requests its rules return, on the keeper's own X connection (the toolkit's connection and
// its event masks stay untouched). It reads what is inside another client's window only for the
// windows the snapshot says could cover the desk (DeskSnapshot::OtherClientsOnScreen); the
// decisions are the rules'.
#pragma once

#include <xcb/xcb.h>

#include <vector>

#include "platform/lock/desk/DeskRequest.h"
#include "platform/lock/desk/DeskSnapshot.h"
#include "platform/session/X11Atoms.h"

namespace pf {

class X11DeskScreen {
 public:
  X11DeskScreen(xcb_connection_t* c, xcb_window_t root, uint32_t toolkitBase, uint32_t toolkitMask);

  // Whether the toolkit's connection made `w`.
  bool Ours(xcb_window_t w) const { return w != XCB_WINDOW_NONE && (w & ~toolkitMask_) == toolkitBase_; }
  xcb_atom_t Atom(const char* name) { return atoms_.Get(name); }

  // Fills what the server knows of the windows in `s.desk` (their ids and the program's side,
  // the strip and the cover among it, already there), the stacking, the monitors, the root's
  // state and the window manager's support.
  void Read(DeskSnapshot& s);
  // The root's _NET_ACTIVE_WINDOW.
  xcb_window_t ActiveWindow();

  // The requests that need no toolkit: raises, activations through the window manager, the
  // focus, states, the transient hint, moves, the strip's place and a full-screen window's
  // monitor.
  void Carry(const DeskRequest& r);
  // Places the cover `r.window` over `r`'s area right below (kCoverAbove: above) the root's
  // child `r.other`; false when the server refused it (the sibling is gone, or not the cover's):
  // the cover stays where it was. Waits for the server's answer.
  bool PlaceCover(const DeskRequest& r);

 private:
  xcb_get_property_cookie_t Ask(xcb_window_t w, const char* property, xcb_atom_t type);
  std::vector<uint32_t> Values(xcb_get_property_cookie_t cookie);
  void ReadDeskWindow(DeskSnapshot::Shown& w);
  void ReadInside(DeskSnapshot& s, DeskSnapshot::Stacked& top);
  void ReadMonitors(DeskSnapshot& s);
  xcb_window_t TopOf(xcb_window_t w);
  // Moves and sizes `r.window` to `r`'s area.
  void Place(const DeskRequest& r);
  void SendToRoot(xcb_window_t window, const char* message, std::initializer_list<uint32_t> data);

  xcb_connection_t* c_;
  xcb_window_t root_;
  uint32_t toolkitBase_, toolkitMask_;
  X11Atoms atoms_;
  bool randrMonitors_ = false;  // the server offers RandR 1.5's monitors
  bool xinerama_ = false;
};

}  // namespace pf
