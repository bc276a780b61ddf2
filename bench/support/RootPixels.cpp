/*
 * Reads pixels of the first screen the server lists, over an X connection opened in the
 * constructor and closed in the destructor. Each At or AreaInto call sends one GetImage request in
 * ZPixmap format for all planes and blocks on its reply, so every read is a round trip; Area is
 * AreaInto into a fresh vector.
 */
#include "support/RootPixels.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace bench_support {

RootPixels::RootPixels() : c_(xcb_connect(nullptr, nullptr)) {
  // On a failed connection root_, width_ and height_ stay 0, and every read returns its empty
  // result through Ok().
  if (xcb_connection_has_error(c_) == 0) {
    xcb_screen_t* s = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
    root_ = s->root;
    width_ = s->width_in_pixels;
    height_ = s->height_in_pixels;
  }
}

RootPixels::~RootPixels() {
  xcb_disconnect(c_);
}

bool RootPixels::Ok() const {
  return xcb_connection_has_error(c_) == 0;
}

uint32_t RootPixels::At(int x, int y) const {
  if (!Ok()) return 0;
  auto* r = xcb_get_image_reply(c_,
                                xcb_get_image(c_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_, static_cast<int16_t>(x),
                                              static_cast<int16_t>(y), 1, 1, ~0u),
                                nullptr);
  uint32_t v = 0;
  if (r != nullptr && xcb_get_image_data_length(r) >= 4) {
    std::memcpy(&v, xcb_get_image_data(r), sizeof v);
    // Only the low 24 bits are kept, so the top byte of the 32-bit pixel never shows in the
    // 0xRRGGBB value.
    v &= 0xffffff;
  }
  std::free(r);
  return v;
}

std::vector<uint32_t> RootPixels::Area(int x, int y, int w, int h) const {
  std::vector<uint32_t> pixels;
  AreaInto(x, y, w, h, pixels);
  return pixels;
}

bool RootPixels::AreaInto(int x, int y, int w, int h, std::vector<uint32_t>& pixels) const {
  pixels.clear();
  if (!Ok() || w <= 0 || h <= 0) return false;
  auto* r = xcb_get_image_reply(c_,
                                xcb_get_image(c_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_, static_cast<int16_t>(x),
                                              static_cast<int16_t>(y), static_cast<uint16_t>(w),
                                              static_cast<uint16_t>(h), ~0u),
                                nullptr);
  // A 1920 x 1080 area, for example, is 2,073,600 pixels, so the reply must hold exactly 8,294,400
  // bytes or nothing is copied and the call returns false.
  const size_t count = static_cast<size_t>(w) * static_cast<size_t>(h);
  // A depth of 24 comes as 32 bits a pixel, so the rows have no padding.
  const bool ok = r != nullptr && static_cast<size_t>(xcb_get_image_data_length(r)) == count * 4;
  if (ok) {
    pixels.resize(count);
    std::memcpy(pixels.data(), xcb_get_image_data(r), count * 4);
    for (uint32_t& v : pixels) v &= 0xffffff;
  }
  std::free(r);
  return ok;
}

}  // namespace bench_support
