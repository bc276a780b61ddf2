// The toolkit's own connection to the X server, the one its windows are made on: requests about
// them (their properties, the keyboard grab on them) go out in order with the toolkit's own.
#pragma once

#include <xcb/xcb.h>

#include "platform/session/X11Atoms.h"

namespace pf {

// The connection of the running application's xcb platform; nil before the application starts,
// after it ends, and on any other platform (offscreen, Wayland).
xcb_connection_t* ToolkitX11Connection();

// The atoms of that connection, kept for as long as the application runs (a new application
// starts with none). On no connection every name gives XCB_ATOM_NONE.
X11Atoms& ToolkitX11Atoms();

}  // namespace pf
