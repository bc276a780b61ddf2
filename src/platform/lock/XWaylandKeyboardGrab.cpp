#include "platform/lock/XWaylandKeyboardGrab.h"

#include <QGuiApplication>
#include <QScreen>
#include <cstdlib>
#include <cstring>

namespace pf {
namespace {
constexpr const char* kExtension = "XWAYLAND";
constexpr const char* kMayGrabKeyboard = "_XWAYLAND_MAY_GRAB_KEYBOARD";
}  // namespace

bool XWaylandKeyboardGrab::OnXWayland(xcb_connection_t* c) {
  if (c == nullptr) return false;
  if (!onXWayland_) {
    xcb_query_extension_reply_t* reply =
        xcb_query_extension_reply(c, xcb_query_extension(c, std::strlen(kExtension), kExtension), nullptr);
    onXWayland_ = reply != nullptr && reply->present != 0;
    std::free(reply);
    // XWayland before 23.1 has no such extension; every XWayland names its outputs XWAYLAND0,
    // XWAYLAND1, ..., and the toolkit names its screens after them.
    for (const QScreen* screen : QGuiApplication::screens()) {
      if (screen->name().startsWith(QLatin1String("XWAYLAND"))) onXWayland_ = true;
    }
  }
  return *onXWayland_;
}

void XWaylandKeyboardGrab::AllowGrab(X11Atoms& atoms, xcb_window_t root, xcb_window_t window) {
  xcb_connection_t* c = atoms.Connection();
  if (c == nullptr || window == XCB_WINDOW_NONE || Allowed(window)) return;
  const xcb_atom_t mayGrab = atoms.Get(kMayGrabKeyboard);
  if (mayGrab == XCB_ATOM_NONE) return;
  // The compositor's window manager reads it from the root window, as it reads the other
  // requests of clients: format 32, the window it is about, data 1 (may grab).
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = mayGrab;
  message.data.data32[0] = 1;
  xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&message));
  // Any reply comes after the server has handled every request before it.
  std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
  allowed_.insert(window);
}

}  // namespace pf
