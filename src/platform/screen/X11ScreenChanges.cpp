#include "platform/screen/X11ScreenChanges.h"

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace pf {
namespace {

// A watch neither renewed nor woken for this long, with no wake-up due, ends at its next report.
constexpr qint64 kUnrenewedMs = 1000;

xcb_connection_t* Connection() {
  if (qGuiApp == nullptr || QCoreApplication::closingDown()) return nullptr;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* c = x11 != nullptr ? x11->connection() : nullptr;
  return c != nullptr && xcb_connection_has_error(c) == 0 ? c : nullptr;
}

struct Rect {
  int64_t left = 0, top = 0, width = 0, height = 0;
  bool Meets(const Rect& o) const {
    return left < o.left + o.width && o.left < left + width && top < o.top + o.height && o.top < top + height;
  }
};

// Receives the damage object's reports among the toolkit's X events (before the toolkit, which
// knows nothing of them) and hands each rectangle on. Owned by the application, so it never
// outlives the connection's events; it sends nothing itself.
class DamageListener : public QObject, public QAbstractNativeEventFilter {
 public:
  DamageListener(uint8_t firstEvent, xcb_damage_damage_t damage, std::function<void(const Rect&)> report)
      : QObject(qGuiApp), notifyType_(uint8_t(firstEvent + XCB_DAMAGE_NOTIFY)), damage_(damage),
        report_(std::move(report)) {
    qGuiApp->installNativeEventFilter(this);
  }

  xcb_damage_damage_t Damage() const { return damage_; }
  // No more reports: the listener is going (it may be inside its own report now).
  void Silence() { silenced_ = true; }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t" || message == nullptr) return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != notifyType_) return false;
    const auto* notify = reinterpret_cast<const xcb_damage_notify_event_t*>(event);
    if (notify->damage != damage_) return false;
    if (!silenced_) report_(Rect{notify->area.x, notify->area.y, notify->area.width, notify->area.height});
    return true;
  }

 private:
  uint8_t notifyType_;
  xcb_damage_damage_t damage_;
  std::function<void(const Rect&)> report_;
  bool silenced_ = false;
};

}  // namespace

struct X11ScreenChanges::Impl {
  QPointer<DamageListener> listener;
  bool unavailable = false;  // no X connection, no DAMAGE extension, or the server refused
  Rect area;
  bool changed = true;
  std::function<void()> wake;
  QElapsedTimer sinceUse;  // since the last Watch or wake-up

  // Makes the damage object and starts listening; false when the screen cannot be watched.
  bool Start(X11ScreenChanges& owner) {
    xcb_connection_t* c = Connection();
    if (c == nullptr) return false;
    const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c, &xcb_damage_id);
    if (ext == nullptr || ext->present == 0) return false;
    // A client states the version it speaks before its first request of the extension.
    static const bool versionStated = [c] {
      std::free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));
      return true;
    }();
    (void)versionStated;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (screen == nullptr) return false;
    const xcb_damage_damage_t damage = xcb_generate_id(c);
    xcb_generic_error_t* error = xcb_request_check(
        c, xcb_damage_create_checked(c, damage, screen->root, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES));
    if (error != nullptr) {
      std::free(error);
      return false;
    }
    listener = new DamageListener(ext->first_event, damage, [&owner](const Rect& r) { owner.d_->Report(owner, r); });
    return true;
  }

  void Report(X11ScreenChanges& owner, const Rect& drawn) {
    if (!wake && sinceUse.isValid() && sinceUse.elapsed() > kUnrenewedMs) {
      owner.Stop();
      return;
    }
    if (!area.Meets(drawn)) return;
    changed = true;
    if (wake) Post(std::exchange(wake, nullptr));
  }

  // Not from inside the toolkit's event delivery: the reader reads the screen and draws.
  void Post(std::function<void()> fn) {
    sinceUse.start();
    QObject* context = listener != nullptr ? static_cast<QObject*>(listener.data()) : qGuiApp;
    if (context != nullptr) QTimer::singleShot(0, context, std::move(fn));
  }
};

X11ScreenChanges::X11ScreenChanges() : d_(std::make_unique<Impl>()) {}

X11ScreenChanges::~X11ScreenChanges() {
  // Only the listener is let go: at the program's end the connection may be gone already, and
  // the server drops the damage object with the connection.
  if (d_->listener != nullptr) {
    d_->listener->Silence();
    d_->listener->deleteLater();
  }
}

void X11ScreenChanges::Watch(int left, int top, int width, int height) {
  d_->area = Rect{left, top, width, height};
  if (d_->listener == nullptr) {
    if (d_->unavailable) return;
    if (!d_->Start(*this)) {
      d_->unavailable = true;
      return;
    }
  } else if (xcb_connection_t* c = Connection()) {
    // The server keeps the union of what it reported; empty it so it does not grow.
    xcb_damage_subtract(c, d_->listener->Damage(), XCB_NONE, XCB_NONE);
    xcb_flush(c);
  }
  d_->changed = false;
  d_->sinceUse.start();
}

bool X11ScreenChanges::Changed() const {
  return d_->listener == nullptr || d_->changed;
}

void X11ScreenChanges::WakeOnChange(std::function<void()> wake) {
  d_->wake = std::move(wake);
  if (d_->wake && Changed()) d_->Post(std::exchange(d_->wake, nullptr));
}

void X11ScreenChanges::Stop() {
  d_->wake = nullptr;
  d_->changed = true;
  d_->sinceUse.invalidate();
  DamageListener* listener = d_->listener.data();
  if (listener == nullptr) return;
  d_->listener = nullptr;
  if (xcb_connection_t* c = Connection()) {
    xcb_damage_destroy(c, listener->Damage());
    xcb_flush(c);
  }
  listener->Silence();
  if (qGuiApp != nullptr) qGuiApp->removeNativeEventFilter(listener);
  listener->deleteLater();
}

}  // namespace pf
