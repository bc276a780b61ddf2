// Another client's override-redirect window, as a desktop notification, an input method's
// candidate box or a background program's tool tip maps one: the window manager neither frames
// nor stacks it, and it stands where its client put it, above the windows there. For the
// end-to-end tests and the benches.
#pragma once

#include <xcb/xcb.h>

#include <QPoint>
#include <QRect>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace testing_support {

class OtherClientPopup {
 public:
  // Maps a window at `area` (screen coordinates) filled with `pixel` (0xRRGGBB on a 24-bit
  // true-colour screen), on a connection of its own to `display` ("" for $DISPLAY).
  OtherClientPopup(const std::string& display, QRect area, uint32_t pixel)
      : c_(xcb_connect(display.empty() ? nullptr : display.c_str(), nullptr)), area_(area) {
    if (xcb_connection_has_error(c_) != 0) return;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
    window_ = xcb_generate_id(c_);
    const uint32_t values[] = {pixel, 1};  // background, override-redirect
    xcb_create_window(c_, XCB_COPY_FROM_PARENT, window_, screen->root, int16_t(area.x()), int16_t(area.y()),
                      uint16_t(area.width()), uint16_t(area.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
    xcb_map_window(c_, window_);
    RoundTrip();
  }
  ~OtherClientPopup() { xcb_disconnect(c_); }  // the server destroys the window with its client
  OtherClientPopup(const OtherClientPopup&) = delete;
  OtherClientPopup& operator=(const OtherClientPopup&) = delete;

  // Whether the window was made and mapped, and the connection still holds.
  bool Ok() const { return window_ != XCB_WINDOW_NONE && xcb_connection_has_error(c_) == 0; }
  uint32_t Id() const { return window_; }
  QRect Area() const { return area_; }

  // Moves it, as a tool tip follows the pointer; true once the server has done it.
  bool MoveTo(QPoint at) {
    if (!Ok()) return false;
    const uint32_t values[] = {uint32_t(at.x()), uint32_t(at.y())};
    xcb_configure_window(c_, window_, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, values);
    area_.moveTopLeft(at);
    return RoundTrip();
  }
  // Takes it off the screen, as a notification that times out; true once the server has done it.
  bool Close() {
    if (!Ok()) return false;
    xcb_destroy_window(c_, window_);
    window_ = XCB_WINDOW_NONE;
    return RoundTrip();
  }

 private:
  bool RoundTrip() {
    std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
    return xcb_connection_has_error(c_) == 0;
  }

  xcb_connection_t* c_;
  xcb_window_t window_ = XCB_WINDOW_NONE;
  QRect area_;
};

}  // namespace testing_support
