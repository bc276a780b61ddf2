// Another X client draws straight into whatever window shows at a point of the screen (the
// program's backdrop, say): the screen changes there with nothing mapped, moved or exposed, so
// the program is not told and does not paint over it. For the magnifier's end-to-end test and
// bench: something new under the magnifier's square while the pointer is still.
#pragma once

#include <xcb/xcb.h>

#include <QRect>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace testing_support {

// Fills `area` (screen coordinates) with `pixel` (0xRRGGBB on a 24-bit true-colour screen) in
// the innermost window under its top-left corner (inside a window manager's frame, too), over a
// connection of its own to `display` ("" for $DISPLAY). True once the server has done it.
inline bool FillAsAnotherClient(const std::string& display, QRect area, uint32_t pixel) {
  std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> c(
      xcb_connect(display.empty() ? nullptr : display.c_str(), nullptr), xcb_disconnect);
  if (xcb_connection_has_error(c.get()) != 0) return false;
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c.get())).data;
  auto translate = [&](xcb_window_t to) {
    return std::unique_ptr<xcb_translate_coordinates_reply_t, void (*)(void*)>(
        xcb_translate_coordinates_reply(
            c.get(),
            xcb_translate_coordinates(c.get(), screen->root, to, int16_t(area.x()), int16_t(area.y())), nullptr),
        std::free);
  };
  xcb_window_t window = screen->root;
  auto inside = translate(window);
  while (inside != nullptr && inside->child != XCB_NONE) {
    window = inside->child;
    inside = translate(window);
  }
  if (inside == nullptr || window == screen->root) return false;
  const xcb_gcontext_t gc = xcb_generate_id(c.get());
  const uint32_t values[] = {pixel};
  xcb_create_gc(c.get(), gc, window, XCB_GC_FOREGROUND, values);
  const xcb_rectangle_t rect = {inside->dst_x, inside->dst_y, uint16_t(area.width()), uint16_t(area.height())};
  xcb_poly_fill_rectangle(c.get(), window, gc, 1, &rect);
  xcb_free_gc(c.get(), gc);
  std::free(xcb_get_input_focus_reply(c.get(), xcb_get_input_focus(c.get()), nullptr));
  return xcb_connection_has_error(c.get()) == 0;
}

}  // namespace testing_support
