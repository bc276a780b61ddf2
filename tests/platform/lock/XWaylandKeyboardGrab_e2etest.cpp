// The message that names a window to the compositor as one the program may grab the keyboard
// on, against a real X server: the clients that redirect the root window's children (the
// compositor's window manager) and those that watch them receive it as soon as the naming
// returns, naming a window again sends nothing until it has left the screen, and a connection
// without the atom names nothing.
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/lock/XWaylandKeyboardGrab.h"
#include "platform/session/X11Atoms.h"
#include "support/XServer.h"

namespace {

using testing_support::XServer;
using Connection = std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)>;

Connection Connect(const XServer& x) {
  return Connection(xcb_connect(x.DisplayName().c_str(), nullptr), xcb_disconnect);
}

xcb_window_t RootOf(xcb_connection_t* c) {
  return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

// The _XWAYLAND_MAY_GRAB_KEYBOARD messages `listener` has received so far: the windows they
// name with data 1. A round trip first: what the server delivered before it is then read.
std::vector<xcb_window_t> Received(xcb_connection_t* listener, xcb_atom_t type) {
  std::free(xcb_get_input_focus_reply(listener, xcb_get_input_focus(listener), nullptr));
  std::vector<xcb_window_t> named;
  while (xcb_generic_event_t* e = xcb_poll_for_queued_event(listener)) {
    if ((e->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
      const auto* m = reinterpret_cast<const xcb_client_message_event_t*>(e);
      if (m->type == type && m->format == 32 && m->data.data32[0] == 1) named.push_back(m->window);
    }
    std::free(e);
  }
  return named;
}

TEST(XWaylandKeyboardGrab, TheCompositorsWindowManagerIsToldOncePerShowing) {
  XServer x;
  ASSERT_TRUE(x.Start(640, 480));
  struct Listener {
    const char* who;
    uint32_t mask;  // what it selects on the root window
  };
  const Listener listeners[] = {
      {"the compositor's window manager (SubstructureRedirect)", XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT},
      {"a client watching the root's children (SubstructureNotify)", XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY},
  };
  for (const Listener& l : listeners) {
    SCOPED_TRACE(l.who);
    Connection listener = Connect(x);
    Connection program = Connect(x);
    ASSERT_EQ(xcb_connection_has_error(listener.get()), 0);
    ASSERT_EQ(xcb_connection_has_error(program.get()), 0);
    const xcb_window_t root = RootOf(listener.get());
    xcb_generic_error_t* error = xcb_request_check(
        listener.get(),
        xcb_change_window_attributes_checked(listener.get(), root, XCB_CW_EVENT_MASK, &l.mask));
    ASSERT_EQ(error, nullptr) << "the listener could not select its events on the root window";
    pf::X11Atoms listenerAtoms(listener.get());
    const xcb_atom_t type = listenerAtoms.Get("_XWAYLAND_MAY_GRAB_KEYBOARD");

    // Two windows of the program, never mapped: the message is about a window, not sent to it.
    const xcb_window_t first = xcb_generate_id(program.get());
    const xcb_window_t second = xcb_generate_id(program.get());
    for (xcb_window_t w : {first, second}) {
      xcb_create_window(program.get(), XCB_COPY_FROM_PARENT, w, RootOf(program.get()), 0, 0, 100, 100, 0,
                        XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    }
    pf::X11Atoms atoms(program.get());
    pf::XWaylandKeyboardGrab grab;
    EXPECT_FALSE(grab.Allowed(first));

    grab.AllowGrab(atoms, RootOf(program.get()), first);
    EXPECT_TRUE(grab.Allowed(first));
    EXPECT_EQ(Received(listener.get(), type), std::vector<xcb_window_t>{first}) << "not received once named";

    // Named once per showing: again only after the window has left the screen.
    grab.AllowGrab(atoms, RootOf(program.get()), first);
    grab.AllowGrab(atoms, RootOf(program.get()), second);
    EXPECT_EQ(Received(listener.get(), type), std::vector<xcb_window_t>{second});
    grab.Forget(first);
    EXPECT_FALSE(grab.Allowed(first));
    EXPECT_TRUE(grab.Allowed(second));
    grab.AllowGrab(atoms, RootOf(program.get()), first);
    EXPECT_EQ(Received(listener.get(), type), std::vector<xcb_window_t>{first});
  }

  // Without a connection nothing is named.
  pf::X11Atoms none(nullptr);
  pf::XWaylandKeyboardGrab grab;
  grab.AllowGrab(none, 1, 2);
  EXPECT_FALSE(grab.Allowed(2));
}

}  // namespace
