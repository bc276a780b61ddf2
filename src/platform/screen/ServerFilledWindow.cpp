#include "platform/screen/ServerFilledWindow.h"

#include <xcb/xcb.h>

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <utility>

namespace pf {
namespace {

xcb_connection_t* Connection() {
  auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 != nullptr ? x11->connection() : nullptr;
}

// One 8-bit channel placed into the bits of `mask`, scaled to the mask's width.
uint32_t Channel(uint8_t value, uint32_t mask) {
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  const int bits = std::popcount(mask);
  const uint32_t scaled = bits >= 8 ? uint32_t(value) << (bits - 8) : uint32_t(value) >> (8 - bits);
  return (scaled << shift) & mask;
}

// The pixel value of `colour` in the visual of window `id`; none unless the visual is true
// colour. In a visual deeper than its colour masks (32 bits with alpha) the rest is opaque.
std::optional<uint32_t> PixelOf(xcb_connection_t* c, xcb_window_t id, fw::Color colour) {
  xcb_get_window_attributes_reply_t* attributes =
      xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr);
  if (attributes == nullptr) return std::nullopt;
  const xcb_visualid_t visual = attributes->visual;
  std::free(attributes);
  for (auto s = xcb_setup_roots_iterator(xcb_get_setup(c)); s.rem > 0; xcb_screen_next(&s)) {
    for (auto d = xcb_screen_allowed_depths_iterator(s.data); d.rem > 0; xcb_depth_next(&d)) {
      for (auto v = xcb_depth_visuals_iterator(d.data); v.rem > 0; xcb_visualtype_next(&v)) {
        const xcb_visualtype_t& t = *v.data;
        if (t.visual_id != visual) continue;
        if (t._class != XCB_VISUAL_CLASS_TRUE_COLOR || d.data->depth > 32) return std::nullopt;
        const uint32_t colours = t.red_mask | t.green_mask | t.blue_mask;
        const uint32_t all = d.data->depth == 32 ? 0xffffffffu : (1u << d.data->depth) - 1;
        return Channel(colour.r, t.red_mask) | Channel(colour.g, t.green_mask) | Channel(colour.b, t.blue_mask) |
               (all & ~colours);
      }
    }
  }
  return std::nullopt;
}

// Watches the window's widget: each time it is about to show (its X window exists, not yet
// mapped) the window's background becomes its back colour and the toolkit stops painting it.
class Filler : public QObject {
 public:
  Filler(QWidget& widget, std::function<fw::Color()> colour)
      : QObject(&widget), colour_(std::move(colour)), widget_(widget) {
    widget.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &widget_ && event->type() == QEvent::Show) Apply();
    return false;
  }

 private:
  void Apply() {
    xcb_connection_t* c = Connection();
    const auto id = static_cast<xcb_window_t>(widget_.internalWinId());
    std::optional<uint32_t> pixel;
    if (c != nullptr && xcb_connection_has_error(c) == 0 && id != 0) pixel = PixelOf(c, id, colour_());
    if (!pixel) {
      // The toolkit paints the window, as any other.
      widget_.setUpdatesEnabled(true);
      return;
    }
    xcb_change_window_attributes(c, id, XCB_CW_BACK_PIXEL, &*pixel);
    xcb_clear_area(c, 0, id, 0, 0, 0, 0);  // a window shown already shows the colour at once
    xcb_flush(c);
    widget_.setUpdatesEnabled(false);
  }

  std::function<fw::Color()> colour_;
  QWidget& widget_;
};

}  // namespace

void ServerFilledWindow::Install(fw::Window& window) {
  QWidget* widget = window.ContentWidget();
  if (widget == nullptr || !widget->isWindow()) return;
  Install(*widget, [&window] { return window.BackColor(); });
}

void ServerFilledWindow::Install(QWidget& widget, std::function<fw::Color()> colour) {
  new Filler(widget, std::move(colour));  // owned by the widget
}

}  // namespace pf
