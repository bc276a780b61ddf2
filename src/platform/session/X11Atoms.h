// The atoms of one X connection, interned on first use and kept: a name costs one round trip
// the first time it is asked for, and nothing after. An atom names the same thing for as long as
// the server runs, so the cache never goes stale while its connection is open.
#pragma once

#include <xcb/xcb.h>

#include <map>
#include <string>

namespace pf {

class X11Atoms {
 public:
  // `c` stays open while this object is used; nil gives XCB_ATOM_NONE for every name.
  explicit X11Atoms(xcb_connection_t* c) : c_(c) {}

  // The atom named `name` on the connection's server, interned when it is first asked for;
  // XCB_ATOM_NONE when the server gave no answer (that is not kept: the next call asks again).
  xcb_atom_t Get(const std::string& name);

  xcb_connection_t* Connection() const { return c_; }

 private:
  xcb_connection_t* c_;
  std::map<std::string, xcb_atom_t> atoms_;
};

}  // namespace pf
