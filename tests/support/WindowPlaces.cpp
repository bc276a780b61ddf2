/*
 * Records, over its own X connection, each child window made on the root and every move or resize
 * of a root child. The constructor asks the server to report the root's substructure changes.
 * Moves and Made first drain the queued reports through Read, appending each area in arrival
 * order, then return copies of all gathered since construction.
 */
#include "support/WindowPlaces.h"

#include <cstdlib>

namespace testing_support {

WindowPlaces::WindowPlaces(const std::string& display) : c_(xcb_connect(display.c_str(), nullptr)) {
  // On a failed connection root_ stays XCB_WINDOW_NONE, so Ok reports false and nothing is
  // watched.
  if (xcb_connection_has_error(c_) != 0) return;
  root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &mask);
  // A round trip: the watch holds from here on.
  std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
}

WindowPlaces::~WindowPlaces() {
  xcb_disconnect(c_);
}

bool WindowPlaces::Ok() const {
  return root_ != XCB_WINDOW_NONE && xcb_connection_has_error(c_) == 0;
}

void WindowPlaces::Read() {
  while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
    // Masking 0x7f clears the bit marking events sent by another client, so those count too.
    const uint8_t type = e->response_type & 0x7f;
    if (type == XCB_CREATE_NOTIFY) {
      const auto* n = reinterpret_cast<xcb_create_notify_event_t*>(e);
      if (n->parent == root_) made_.push_back(QRect(n->x, n->y, n->width, n->height));
    } else if (type == XCB_CONFIGURE_NOTIFY) {
      const auto* n = reinterpret_cast<xcb_configure_notify_event_t*>(e);
      if (n->event == root_) moves_[n->window].push_back(QRect(n->x, n->y, n->width, n->height));
    }
    std::free(e);
  }
}

std::map<xcb_window_t, std::vector<QRect>> WindowPlaces::Moves() {
  Read();
  return moves_;
}

std::vector<QRect> WindowPlaces::Made() {
  Read();
  return made_;
}

}  // namespace testing_support
