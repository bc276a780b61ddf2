#include "platform/X11SystemUIMode.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdlib>

#include "platform/TopEdgeMenu.h"
#include "platform/X11DeskKeeper.h"

namespace pf {
namespace {

xcb_connection_t* Connection() {
  auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 != nullptr ? x11->connection() : nullptr;
}

// Windows that are no part of the desk: menus, tool tips and the big cursor's overlay.
bool IsDeskWindow(const QWidget* w) {
  if (w == nullptr || !w->isWindow()) return false;
  const Qt::WindowType type = w->windowType();
  if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen || type == Qt::Desktop)
    return false;
  return !w->windowFlags().testFlag(Qt::X11BypassWindowManagerHint);
}

bool IsBackdrop(const QWidget* w) {
  return IsDeskWindow(w) && w->isVisible() && w->windowState().testFlag(Qt::WindowFullScreen);
}

}  // namespace

struct X11SystemUIMode::Impl : public QObject, public QAbstractNativeEventFilter {
  uint32_t mode = 0;
  uint32_t options = 0;
  bool grabbed = false;
  bool filtering = false;
  bool grabAsked = false;
  uint16_t grabSequence = 0;  // of the last grab request, as the server's events carry it
  QTimer retry;
  std::unique_ptr<TopEdgeMenu> topEdge;
  std::unique_ptr<X11DeskKeeper> keeper;  // keeps the desk in front while locked
  QPointer<QWidget> lastShown;  // the window the program showed last, other than the backdrop

  Impl() {
    retry.setInterval(100);
    connect(&retry, &QTimer::timeout, this, [this] { Grab(); });
  }

  ~Impl() override {
    // After the toolkit has gone, its widgets are gone with it.
    if (qApp == nullptr) {
      (void)topEdge.release();
      (void)keeper.release();
    }
    if (filtering && qApp != nullptr) qApp->removeNativeEventFilter(this);
    if (grabbed && qApp != nullptr) {
      if (xcb_connection_t* c = Connection()) {
        xcb_ungrab_keyboard(c, XCB_CURRENT_TIME);
        xcb_flush(c);
      }
    }
  }

  bool Locked() const { return mode == kModeAllHidden; }
  bool WantsKeyboard() const {
    return Locked() && (options & (kOptionDisableProcessSwitch | kOptionDisableForceQuit |
                                   kOptionDisableSessionTerminate)) != 0;
  }

  void Apply() {
    if (!filtering && qApp != nullptr) {
      qApp->installEventFilter(this);
      qApp->installNativeEventFilter(this);
      connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
        if (s == Qt::ApplicationActive) Grab();
      });
      filtering = true;
    }
    if (Locked()) ArrangeAll();
    if (Locked() && !keeper && Connection() != nullptr) {
      keeper = std::make_unique<X11DeskKeeper>(X11DeskKeeper::Windows{
          [] { return Backdrop(); }, [this] { return Front(); }, [](const QWidget* w) { return IsDeskWindow(w); }});
    }
    if (!Locked()) keeper.reset();
    if (WantsKeyboard()) {
      Grab();
    } else {
      Release();
    }
    const bool menuAtTop = Locked() && (options & kOptionAutoShowMenuBar) != 0;
    if (menuAtTop && !topEdge) topEdge = std::make_unique<TopEdgeMenu>();
    if (!menuAtTop) topEdge.reset();
  }

  // The full-screen window, when one is shown.
  static QWidget* Backdrop() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (IsBackdrop(w)) return w;
    }
    return nullptr;
  }

  // The window that should have the keyboard: the modal one, else the one shown last, else
  // the front-most other window of the desk that takes the keyboard.
  QWidget* Front() const {
    auto takesKeys = [](const QWidget* w) {
      return w != nullptr && w->isVisible() && IsDeskWindow(w) && !IsBackdrop(w) &&
             !w->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus);
    };
    if (QWidget* modal = QApplication::activeModalWidget(); takesKeys(modal)) return modal;
    if (takesKeys(lastShown)) return lastShown;
    QWidget* front = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (takesKeys(w)) front = w;
    }
    return front;
  }

  // Keeps `w` in front of the backdrop: a window stands in front of the window it is
  // transient for, in the same layer.
  static void Attach(QWidget* w, QWidget* backdrop) {
    if (backdrop == nullptr || w == backdrop || !IsDeskWindow(w) || IsBackdrop(w)) return;
    if (w->windowHandle() == nullptr) w->winId();
    QWindow* handle = w->windowHandle();
    if (handle == nullptr || handle->transientParent() != nullptr) return;
    handle->setTransientParent(backdrop->windowHandle());
    // The toolkit writes the hint only when it maps a window: a window already on the screen
    // gets it here, and is raised so the window manager restacks it over the backdrop.
    if (xcb_connection_t* c = Connection(); c != nullptr && w->isVisible()) {
      const xcb_window_t parent = static_cast<xcb_window_t>(backdrop->winId());
      xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(w->winId()),
                          XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &parent);
      xcb_flush(c);
      w->raise();
    }
  }

  void ArrangeAll() {
    QWidget* backdrop = Backdrop();
    if (backdrop == nullptr) return;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->isVisible()) Attach(w, backdrop);
    }
    // The window manager gives the focus to the backdrop it has just mapped; the window in
    // front is the modal one, else the one the program showed last.
    if (QWidget* front = Front()) {
      front->raise();
      front->activateWindow();
    }
  }

  void Grab() {
    if (!WantsKeyboard()) return;
    xcb_connection_t* c = Connection();
    if (c == nullptr) return;
    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    // Keys meant for the program's own windows still reach them; every other key (the
    // window manager's shortcuts included) comes to the program and is dropped.
    auto cookie = xcb_grab_keyboard(c, 1, root, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
    grabAsked = true;
    grabSequence = static_cast<uint16_t>(cookie.sequence);
    xcb_grab_keyboard_reply_t* reply = xcb_grab_keyboard_reply(c, cookie, nullptr);
    grabbed = reply != nullptr && reply->status == XCB_GRAB_STATUS_SUCCESS;
    std::free(reply);
    if (grabbed) {
      retry.stop();
    } else if (!retry.isActive()) {
      retry.start();
    }
  }

  void Release() {
    retry.stop();
    if (!grabbed) return;
    grabbed = false;
    if (xcb_connection_t* c = Connection()) {
      xcb_ungrab_keyboard(c, XCB_CURRENT_TIME);
      xcb_flush(c);
    }
  }

  // Taking the grab while a window of the program has the keyboard sends that window a
  // focus-out (of grab mode), although its keys still reach it: the toolkit would count the
  // program as inactive, its field without caret or focus frame, until the focus next moved.
  // That happens after every menu (which gives the grab back as it closes, and the grab is
  // taken again) and when the grab is granted only after a window was given the keyboard. The
  // focus-out that the program's own grab request caused is dropped; every other one counts.
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (!grabAsked || type != "xcb_generic_event_t") return false;
    const auto* e = static_cast<const xcb_generic_event_t*>(message);
    if ((e->response_type & 0x7f) != XCB_FOCUS_OUT) return false;
    const auto* out = static_cast<const xcb_focus_out_event_t*>(message);
    return out->mode == XCB_NOTIFY_MODE_GRAB && out->sequence == grabSequence;
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!Locked()) return false;
    auto* w = qobject_cast<QWidget*>(watched);
    if (w == nullptr || !w->isWindow()) return false;
    if (event->type() == QEvent::Show) {
      // Runs before the window is mapped, so it is mapped in front of the backdrop; a
      // backdrop that appears takes the windows already shown in front of it.
      if (w->windowState().testFlag(Qt::WindowFullScreen) && IsDeskWindow(w)) {
        QTimer::singleShot(0, this, [this] { ArrangeAll(); });
      } else {
        Attach(w, Backdrop());
        if (IsDeskWindow(w) && w->windowType() != Qt::Tool && !w->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus))
          lastShown = w;
      }
      if (keeper) keeper->WindowShown(w);
    } else if (event->type() == QEvent::WindowStateChange && keeper && w->isVisible()) {
      // Minimised (from a title bar, a task bar or another client): the keeper shows it again.
      keeper->CheckSoon();
    } else if (event->type() == QEvent::Hide && w->windowType() == Qt::Popup && WantsKeyboard()) {
      // A closing menu gives the keyboard grab of the connection back: take it again.
      QTimer::singleShot(0, this, [this] { Grab(); });
    }
    return false;
  }
};

X11SystemUIMode::X11SystemUIMode() : d_(std::make_unique<Impl>()) {}
X11SystemUIMode::~X11SystemUIMode() = default;

SystemUIMode::Function X11SystemUIMode::Resolve(const std::string&, const std::string& name) {
  if (name != "SetSystemUIMode") return {};
  return [this](uint32_t mode, uint32_t options) {
    Apply(mode, options);
    return 0;
  };
}

void X11SystemUIMode::Apply(uint32_t mode, uint32_t options) {
  d_->mode = mode;
  d_->options = options;
  d_->Apply();
}

bool X11SystemUIMode::HoldsKeyboard() const {
  return d_->grabbed;
}

}  // namespace pf
