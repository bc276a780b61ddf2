/*
 * Keeps an override-redirect window at the top of the stack from a thread of its own. The
 * constructor makes the connection and an eventfd, creates and maps the window, and makes a round
 * trip before Serve takes the connection over. Serve raises the window on each VisibilityNotify
 * that reports it partly or fully covered, flushes, then sleeps in poll on the X socket and the
 * eventfd. Close sets stop_, wakes the thread through the eventfd and joins it before using the
 * connection itself, so only one thread uses the connection at a time.
 */
#include "support/SelfRaisingWindow.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdlib>

namespace testing_support {

SelfRaisingWindow::SelfRaisingWindow(const std::string& display, QRect area, uint32_t pixel)
    : c_(xcb_connect(display.c_str(), nullptr)), wake_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
  // An early return leaves window_ unset and no thread, so Ok is false.
  if (xcb_connection_has_error(c_) != 0 || wake_ < 0) return;
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
  window_ = xcb_generate_id(c_);
  // Background, override-redirect, the events: each change of how much of it shows.
  const uint32_t values[] = {pixel, 1, XCB_EVENT_MASK_VISIBILITY_CHANGE};
  xcb_create_window(c_, XCB_COPY_FROM_PARENT, window_, screen->root, int16_t(area.x()), int16_t(area.y()),
                    uint16_t(area.width()), uint16_t(area.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                    screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
  xcb_map_window(c_, window_);
  // A round trip: mapped before the thread takes the connection over (its first VisibilityNotify
  // waits in the queue for the thread).
  std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
  if (xcb_connection_has_error(c_) != 0) return;
  thread_ = std::thread([this] { Serve(); });
}

SelfRaisingWindow::~SelfRaisingWindow() {
  Close();
  xcb_disconnect(c_);
  if (wake_ >= 0) ::close(wake_);
}

bool SelfRaisingWindow::Ok() const {
  return window_ != XCB_WINDOW_NONE && thread_.joinable() && !stop_.load() && xcb_connection_has_error(c_) == 0;
}

void SelfRaisingWindow::Serve() {
  const int fd = xcb_get_file_descriptor(c_);
  while (!stop_.load() && xcb_connection_has_error(c_) == 0) {
    // Everything the server has sent so far (xcb reads the socket dry before it says none).
    while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
      if ((e->response_type & 0x7f) == XCB_VISIBILITY_NOTIFY) {
        const auto* v = reinterpret_cast<const xcb_visibility_notify_event_t*>(e);
        // Checking stop_ again means no raise is sent once Close has begun.
        if (v->window == window_ && v->state != XCB_VISIBILITY_UNOBSCURED && !stop_.load()) {
          const uint32_t above = XCB_STACK_MODE_ABOVE;
          xcb_configure_window(c_, window_, XCB_CONFIG_WINDOW_STACK_MODE, &above);
          // Counts raise requests sent, not restacks the server confirmed.
          ++raises_;
        }
      }
      std::free(e);
    }
    // Sends the raise requests before sleeping; poll would otherwise wait with them still queued.
    xcb_flush(c_);
    pollfd fds[] = {{fd, POLLIN, 0}, {wake_, POLLIN, 0}};
    ::poll(fds, 2, -1);
  }
}

// A second call finds no thread and no window, and returns false.
bool SelfRaisingWindow::Close() {
  if (thread_.joinable()) {
    stop_ = true;
    const uint64_t one = 1;
    (void)!::write(wake_, &one, sizeof one);
    thread_.join();
  }
  if (window_ == XCB_WINDOW_NONE || xcb_connection_has_error(c_) != 0) return false;
  xcb_destroy_window(c_, window_);
  window_ = XCB_WINDOW_NONE;
  // A round trip, so true means the server has destroyed the window.
  std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
  return xcb_connection_has_error(c_) == 0;
}

}  // namespace testing_support
