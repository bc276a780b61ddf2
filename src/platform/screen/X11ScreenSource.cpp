/*
 * Reads a rectangle of the root window with one GetImage request on the toolkit's xcb connection
 * and writes it as opaque pixels into the picture's image. FindLayout first checks the server's
 * pixel format and root visual, and any other layout fails the grab. Grab clips the rectangle to
 * the screen and blackens the whole image. It then copies only the on-screen part, row by row:
 * with memcpy for 32-bit LSB-first pixels, and through ReadPixel otherwise.
 */
#include "platform/screen/X11ScreenSource.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "framework/PictureImpl.h"

namespace pf {
namespace {

xcb_connection_t* Connection() {
  auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 != nullptr ? x11->connection() : nullptr;
}

struct FreeDeleter {
  void operator()(void* p) const { std::free(p); }
};

// How the server lays out the pixels of a ZPixmap image of the root window's depth.
struct Layout {
  int bitsPerPixel = 0;
  int scanlinePad = 0;
  bool lsbFirst = true;
  uint32_t redMask = 0, greenMask = 0, blueMask = 0;
};

// Bits per pixel and scanline pad come from the pixmap format of the root depth, and the masks
// from the root visual. The result is true only for 24 or 32 bits per pixel with red, green and
// blue each in its own byte.
bool FindLayout(xcb_connection_t* c, const xcb_screen_t* screen, Layout& out) {
  const xcb_setup_t* setup = xcb_get_setup(c);
  out.lsbFirst = setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;
  for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem > 0; xcb_format_next(&f)) {
    if (f.data->depth == screen->root_depth) {
      out.bitsPerPixel = f.data->bits_per_pixel;
      out.scanlinePad = f.data->scanline_pad;
    }
  }
  for (auto d = xcb_screen_allowed_depths_iterator(screen); d.rem > 0; xcb_depth_next(&d)) {
    for (auto v = xcb_depth_visuals_iterator(d.data); v.rem > 0; xcb_visualtype_next(&v)) {
      if (v.data->visual_id == screen->root_visual) {
        out.redMask = v.data->red_mask;
        out.greenMask = v.data->green_mask;
        out.blueMask = v.data->blue_mask;
      }
    }
  }
  const bool eightBitChannels =
      out.redMask == 0xff0000 && out.greenMask == 0x00ff00 && out.blueMask == 0x0000ff;
  return eightBitChannels && (out.bitsPerPixel == 32 || out.bitsPerPixel == 24) && out.scanlinePad > 0;
}

// Joins bitsPerPixel/8 bytes in the server's byte order. For example, three LSB-first bytes 0x10,
// 0x20, 0x30 give 0x302010. The top byte of a 32-bit pixel is masked off.
uint32_t ReadPixel(const uint8_t* p, const Layout& layout) {
  const int bytes = layout.bitsPerPixel / 8;
  uint32_t v = 0;
  for (int k = 0; k < bytes; ++k) {
    const int shift = layout.lsbFirst ? 8 * k : 8 * (bytes - 1 - k);
    v |= static_cast<uint32_t>(p[k]) << shift;
  }
  return v & 0xffffff;
}

}  // namespace

bool X11ScreenSource::Grab(int left, int top, fw::Picture& into) {
  xcb_connection_t* c = Connection();
  if (c == nullptr || xcb_connection_has_error(c) != 0) return false;
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  Layout layout;
  if (screen == nullptr || !FindLayout(c, screen, layout)) return false;

  QImage& image = fw::PictureImage(into);
  // Blackening the whole image first leaves every part of the rectangle that is off the screen
  // opaque black.
  image.fill(0xff000000u);
  // The part of the rectangle that lies on the screen, in 64 bits so no sum overflows.
  const int64_t x0 = std::max<int64_t>(left, 0), y0 = std::max<int64_t>(top, 0);
  const int64_t x1 = std::min<int64_t>(int64_t(left) + image.width(), screen->width_in_pixels);
  const int64_t y1 = std::min<int64_t>(int64_t(top) + image.height(), screen->height_in_pixels);
  if (x0 >= x1 || y0 >= y1) return true;  // wholly off the screen: all black

  const auto w = static_cast<uint16_t>(x1 - x0), h = static_cast<uint16_t>(y1 - y0);
  xcb_get_image_cookie_t cookie = xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, static_cast<int16_t>(x0),
                                                static_cast<int16_t>(y0), w, h, ~0u);
  std::unique_ptr<xcb_get_image_reply_t, FreeDeleter> reply(xcb_get_image_reply(c, cookie, nullptr));
  if (reply == nullptr) return false;
  const uint8_t* data = xcb_get_image_data(reply.get());
  const int length = xcb_get_image_data_length(reply.get());
  const int pad = layout.scanlinePad;
  // Each row is padded to scanlinePad bits. For example, 3 pixels at 24 bits with a 32-bit pad
  // make 72 bits, rounded up to 96, so each row is 12 bytes.
  const int64_t stride = ((int64_t(w) * layout.bitsPerPixel + pad - 1) / pad) * pad / 8;
  // A reply shorter than h padded rows fails the grab.
  if (data == nullptr || length < stride * h) return false;

  const int bytes = layout.bitsPerPixel / 8;
  const bool plain = layout.bitsPerPixel == 32 && layout.lsbFirst;
  for (int row = 0; row < h; ++row) {
    const uint8_t* src = data + stride * row;
    // Writing starts at the clipped corner's offset inside the picture. For example, with left =
    // -10 and x0 = 0, writing starts at column 10.
    auto* dst = reinterpret_cast<uint32_t*>(image.scanLine(int(y0 - top) + row)) + (x0 - left);
    if (plain) {
      std::memcpy(dst, src, size_t(w) * 4);
      // The fourth byte may hold anything, so the top byte is set to make each pixel opaque.
      for (int col = 0; col < w; ++col) dst[col] |= 0xff000000u;
    } else {
      for (int col = 0; col < w; ++col) dst[col] = 0xff000000u | ReadPixel(src + col * bytes, layout);
    }
  }
  return true;
}

}  // namespace pf
