#include "support/ActivationWatch.h"

#include <cstdlib>

namespace testing_support {
namespace {

template <class T>
struct Freed {
  T* r;
  ~Freed() { std::free(r); }
};

// The focus came into the window (or below it), not just under the pointer; events of a
// keyboard grab's start and end tell nothing of the focus itself.
bool FocusCameIn(const xcb_focus_in_event_t* e) {
  const bool toWindow = e->detail != XCB_NOTIFY_DETAIL_POINTER && e->detail != XCB_NOTIFY_DETAIL_POINTER_ROOT &&
                        e->detail != XCB_NOTIFY_DETAIL_NONE;
  return toWindow && (e->mode == XCB_NOTIFY_MODE_NORMAL || e->mode == XCB_NOTIFY_MODE_WHILE_GRABBED);
}

}  // namespace

ActivationWatch::ActivationWatch(const std::string& display, uint32_t window)
    : c_(xcb_connect(display.c_str(), nullptr)), window_(window) {
  if (xcb_connection_has_error(c_) != 0) return;
  root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
  Freed<xcb_intern_atom_reply_t> atom{
      xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, 18, "_NET_ACTIVE_WINDOW"), nullptr)};
  activeWindow_ = atom.r != nullptr ? atom.r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
  frame_ = window;
  for (int depth = 0; depth < 8; ++depth) {
    Freed<xcb_query_tree_reply_t> t{xcb_query_tree_reply(c_, xcb_query_tree(c_, frame_), nullptr)};
    if (t.r == nullptr || t.r->parent == root_ || t.r->parent == XCB_WINDOW_NONE) break;
    frame_ = t.r->parent;
  }
  const uint32_t focusMask = XCB_EVENT_MASK_FOCUS_CHANGE;
  xcb_change_window_attributes(c_, window_, XCB_CW_EVENT_MASK, &focusMask);
  if (frame_ != window_) xcb_change_window_attributes(c_, frame_, XCB_CW_EVENT_MASK, &focusMask);
  // A round trip: the watch holds before the request it is to see the answer of.
  std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
}

ActivationWatch::~ActivationWatch() {
  xcb_disconnect(c_);
}

bool ActivationWatch::Ok() const {
  return root_ != XCB_WINDOW_NONE && xcb_connection_has_error(c_) == 0;
}

bool ActivationWatch::NamedActive() {
  Freed<xcb_get_property_reply_t> p{xcb_get_property_reply(
      c_, xcb_get_property(c_, 0, root_, activeWindow_, XCB_ATOM_WINDOW, 0, 1), nullptr)};
  if (p.r == nullptr || xcb_get_property_value_length(p.r) != 4) return false;
  const xcb_window_t active = *static_cast<const xcb_window_t*>(xcb_get_property_value(p.r));
  return active == window_ || active == frame_;
}

bool ActivationWatch::Activated() {
  if (seen_ || !Ok()) return seen_;
  while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
    if ((e->response_type & 0x7f) == XCB_FOCUS_IN)
      seen_ = seen_ || FocusCameIn(reinterpret_cast<xcb_focus_in_event_t*>(e));
    std::free(e);
  }
  // Named now; also when it was so before the watch began (a window manager activates a window
  // it maps).
  seen_ = seen_ || NamedActive();
  return seen_;
}

}  // namespace testing_support
