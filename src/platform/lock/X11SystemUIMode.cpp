#include "platform/lock/X11SystemUIMode.h"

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
#include <vector>

#include "framework/Window.h"
#include "platform/lock/TopEdgeMenu.h"
#include "platform/lock/XWaylandKeyboardGrab.h"
#include "platform/lock/desk/X11DeskKeeper.h"
#include "platform/session/ToolkitX11Connection.h"

namespace pf {
namespace {

// Windows that are no part of the desk: menus, tool tips and the big cursor's overlay.
bool IsDeskWindow(const QWidget* w) {
  if (w == nullptr || !w->isWindow()) return false;
  const Qt::WindowType type = w->windowType();
  if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen || type == Qt::Desktop)
    return false;
  return !w->windowFlags().testFlag(Qt::X11BypassWindowManagerHint);
}

// Whether `w` is the window of a framework window the program keeps centred on the main
// monitor (placement 2: the main window).
bool KeptCentred(const QWidget* w) {
  for (const fw::Window* window : fw::Window::OpenWindows()) {
    const QWidget* content = window->ContentWidget();
    if (content != nullptr && content->window() == w)
      return window->Placement() == 2 && !window->FullScreen();
  }
  return false;
}

bool ShownFullScreen(const QWidget* w) {
  return IsDeskWindow(w) && w->isVisible() && w->windowState().testFlag(Qt::WindowFullScreen);
}

// The toolkit's code for a window of type _NET_WM_WINDOW_TYPE_DIALOG, as its dynamic window
// property "_q_xcb_wm_window_type" takes it: it writes that type whenever it sets the window's
// flags.
constexpr int kXcbDialogType = 0x80;

// Makes `w` a dialog for the window manager: every window manager keeps a dialog in front of
// the window it is transient for, in that window's layer, also when that one is full-screen
// and has the focus. A plain window may go behind it (metacity puts a full-screen window whose
// transient has the focus in its full-screen layer, above every plain window).
void MarkAsDialog(QWidget* w) {
  QWindow* handle = w->windowHandle();
  if (handle == nullptr || handle->property("_q_xcb_wm_window_type").toInt() == kXcbDialogType) return;
  handle->setProperty("_q_xcb_wm_window_type", kXcbDialogType);
  // The toolkit writes it with the window's next flags; the window manager reads it when it
  // maps the window (or when it changes), so it is written now, the type first.
  xcb_connection_t* c = ToolkitX11Connection();
  if (c == nullptr) return;
  const auto id = static_cast<xcb_window_t>(w->winId());
  X11Atoms& atoms = ToolkitX11Atoms();
  const xcb_atom_t typeAtom = atoms.Get("_NET_WM_WINDOW_TYPE");
  const xcb_atom_t dialog = atoms.Get("_NET_WM_WINDOW_TYPE_DIALOG");
  std::vector<xcb_atom_t> types{dialog};
  if (xcb_get_property_reply_t* p =
          xcb_get_property_reply(c, xcb_get_property(c, 0, id, typeAtom, XCB_ATOM_ATOM, 0, 32), nullptr)) {
    const auto* v = static_cast<const xcb_atom_t*>(xcb_get_property_value(p));
    for (int i = 0; p->format == 32 && i < xcb_get_property_value_length(p) / 4; ++i) {
      if (v[i] != dialog) types.push_back(v[i]);
    }
    std::free(p);
  }
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, typeAtom, XCB_ATOM_ATOM, 32, static_cast<uint32_t>(types.size()),
                      types.data());
  xcb_flush(c);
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
  XWaylandKeyboardGrab xwayland;
  xcb_window_t grabbedOn = XCB_WINDOW_NONE;  // the grab's window when it is not the root window
  // The desk window the program showed full-screen. It stays the backdrop when the window
  // manager takes the full-screen state away (i3 does as soon as another window is activated):
  // the desk is kept all the same.
  QPointer<QWidget> backdrop;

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
      if (xcb_connection_t* c = ToolkitX11Connection()) {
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
    if (Locked() && !keeper && ToolkitX11Connection() != nullptr) {
      keeper = std::make_unique<X11DeskKeeper>(X11DeskKeeper::Windows{
          [this] { return Backdrop(); }, [this] { return Front(); },
          [](const QWidget* w) { return IsDeskWindow(w); }, [](const QWidget* w) { return KeptCentred(w); },
          [this] { return topEdge ? topEdge->Strip() : nullptr; }});
    }
    if (!Locked()) keeper.reset();
    if (WantsKeyboard()) {
      Grab();
    } else {
      Release();
    }
    const bool menuAtTop = Locked() && (options & kOptionAutoShowMenuBar) != 0;
    if (menuAtTop && !topEdge) {
      topEdge = std::make_unique<TopEdgeMenu>([this] {
        if (keeper) keeper->CheckSoon();
      });
      if (keeper) keeper->CheckSoon();
    }
    if (!menuAtTop) topEdge.reset();
  }

  // The full-screen window, when one is shown.
  QWidget* Backdrop() {
    if (backdrop != nullptr && backdrop->isVisible()) return backdrop;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (ShownFullScreen(w)) return backdrop = w;
    }
    return nullptr;
  }

  // The window that should have the keyboard: the modal one, else the one shown last, else
  // the front-most other window of the desk that takes the keyboard.
  QWidget* Front() {
    QWidget* const back = Backdrop();
    auto takesKeys = [back](const QWidget* w) {
      return w != nullptr && w->isVisible() && IsDeskWindow(w) && w != back &&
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

  // Keeps `w` in front of the backdrop: a dialog stands in front of the window it is transient
  // for, in the same layer.
  static void Attach(QWidget* w, QWidget* backdrop) {
    if (backdrop == nullptr || w == backdrop || !IsDeskWindow(w)) return;
    if (w->windowHandle() == nullptr) w->winId();
    QWindow* handle = w->windowHandle();
    if (handle == nullptr) return;
    MarkAsDialog(w);
    if (handle->transientParent() != nullptr) return;
    handle->setTransientParent(backdrop->windowHandle());
    // The toolkit writes the hint only when it maps a window: a window already on the screen
    // gets it here, and is raised so the window manager restacks it over the backdrop.
    if (xcb_connection_t* c = ToolkitX11Connection(); c != nullptr && w->isVisible()) {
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

  // Where the compositor holds the keyboard for the grab's window only (XWayland): the desk's
  // window that has the focus, else the one that should have it, else the backdrop; nil while
  // none of them is on the screen.
  QWidget* GrabTarget() {
    for (QWidget* w : {QApplication::activeWindow(), Front(), Backdrop()}) {
      if (w != nullptr && IsDeskWindow(w) && w->windowHandle() != nullptr && w->windowHandle()->isExposed())
        return w;
    }
    return nullptr;
  }

  void Grab() {
    if (!WantsKeyboard()) return;
    xcb_connection_t* c = ToolkitX11Connection();
    if (c == nullptr) return;
    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    // Keys meant for the program's own windows still reach them; every other key (the
    // window manager's shortcuts included) comes to the program and is dropped. On XWayland
    // the grab is on a window of the desk, named to the compositor first.
    const bool xwaylandServer = xwayland.OnXWayland(c);
    QWidget* target = xwaylandServer ? GrabTarget() : nullptr;
    const xcb_window_t on = target != nullptr ? static_cast<xcb_window_t>(target->winId()) : root;
    // (Named when it came on the screen; named now when the lock came later.)
    if (on != root) xwayland.AllowGrab(ToolkitX11Atoms(), root, on);
    auto cookie = xcb_grab_keyboard(c, 1, on, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
    grabAsked = true;
    grabSequence = static_cast<uint16_t>(cookie.sequence);
    xcb_grab_keyboard_reply_t* reply = xcb_grab_keyboard_reply(c, cookie, nullptr);
    const int status = reply != nullptr ? reply->status : -1;
    std::free(reply);
    if (status == XCB_GRAB_STATUS_SUCCESS) {
      grabbed = true;
      grabbedOn = on != root ? on : xcb_window_t{XCB_WINDOW_NONE};
    } else if (status != XCB_GRAB_STATUS_NOT_VIEWABLE || on == grabbedOn) {
      // (A window unmapped just now refuses the grab; a grab the program held on another
      // window stays.)
      grabbed = false;
      grabbedOn = XCB_WINDOW_NONE;
    }
    // On XWayland a grab on the root window holds inside XWayland only: it moves to a window of
    // the desk once one is on the screen.
    const bool settled = grabbed && (!xwaylandServer || grabbedOn != XCB_WINDOW_NONE ||
                                     (Front() == nullptr && Backdrop() == nullptr));
    if (settled) {
      retry.stop();
    } else if (!retry.isActive()) {
      retry.start();
    }
  }

  void Release() {
    retry.stop();
    if (!grabbed) return;
    grabbed = false;
    grabbedOn = XCB_WINDOW_NONE;
    if (xcb_connection_t* c = ToolkitX11Connection()) {
      xcb_ungrab_keyboard(c, XCB_CURRENT_TIME);
      xcb_flush(c);
    }
  }

  // Taking the grab while a window of the program has the keyboard sends that window a
  // focus-out (of grab mode), although its keys still reach it: the toolkit would count the
  // program as inactive, its field without caret or focus frame, until the focus next moved
  // (after every menu, which gives the grab back as it closes, and when the grab is granted only
  // after a window was given the keyboard). The focus-out that the program's own grab request
  // caused is dropped; every other one counts.
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* e = static_cast<const xcb_generic_event_t*>(message);
    if ((e->response_type & 0x7f) == XCB_KEY_PRESS || (e->response_type & 0x7f) == XCB_KEY_RELEASE) {
      if (Locked()) KeepWithTheModalWindow(static_cast<xcb_key_press_event_t*>(message));
      return false;
    }
    if ((e->response_type & 0x7f) == XCB_FOCUS_IN) {
      ActivateAgain(static_cast<const xcb_focus_in_event_t*>(message)->event,
                    static_cast<const xcb_focus_in_event_t*>(message)->detail);
      return false;
    }
    if (!grabAsked || (e->response_type & 0x7f) != XCB_FOCUS_OUT) return false;
    const auto* out = static_cast<const xcb_focus_out_event_t*>(message);
    return out->mode == XCB_NOTIFY_MODE_GRAB && out->sequence == grabSequence;
  }

  // While a modal window shows, the keyboard is that window's. Yet the server sends each key to the
  // window with the input focus, and the focus passes through the windows the modal one blocks: a
  // window manager gives it to a window it maps (the desk keeper maps the main window anew when the
  // window manager withdrew it, openbox then focuses it) or that the keeper activates before the
  // front one, and another client may set it there. The toolkit drops every key of a blocked window,
  // so a key typed meanwhile into the modal window's field would be lost (a letter of the parent
  // password in the first-run assistant, say). Such a key goes to the modal window instead, which
  // passes it to its focused control: only the event's window changes (the toolkit takes nothing
  // else of a key event from its window). Windows of the modal one's own (its transients) are not
  // blocked, and a menu that holds the keyboard keeps its keys.
  static void KeepWithTheModalWindow(xcb_key_press_event_t* key) {
    QWidget* const modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal->windowModality() != Qt::ApplicationModal || !modal->isVisible() ||
        modal->internalWinId() == 0 || modal->windowHandle() == nullptr ||
        QApplication::activePopupWidget() != nullptr)
      return;
    const auto modalId = static_cast<xcb_window_t>(modal->internalWinId());
    if (key->event == modalId) return;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (static_cast<xcb_window_t>(w->internalWinId()) != key->event) continue;
      if (!IsDeskWindow(w) || w->windowHandle() == nullptr) return;
      for (const QWindow* up = w->windowHandle(); up != nullptr; up = up->transientParent()) {
        if (up == modal->windowHandle()) return;
      }
      key->event = modalId;
      return;
    }
  }

  // A window hidden and shown again while it is the active one (the desk keeper shows a window
  // the window manager withdrew that way, and so do new window flags) is no longer the active
  // window of the widgets, while the toolkit below them still counts it as the window with the
  // keyboard: the focus-in the server sends once it is back is no change to the toolkit, so the
  // widgets never hear of it, and the window would stay inactive (a field clicked in it gets no
  // caret, no focus frame and no keys). The server's focus-in on such a window makes it the
  // active one again.
  static void ActivateAgain(xcb_window_t window, uint8_t detail) {
    // (The toolkit ignores a focus-in only because the pointer is over the window.)
    if (detail == XCB_NOTIFY_DETAIL_POINTER) return;
    QWindow* const focus = QGuiApplication::focusWindow();
    if (focus == nullptr || focus->winId() != window) return;
    // The toolkit itself hands the keyboard on to a modal window that blocks this one.
    if (QWidget* modal = QApplication::activeModalWidget(); modal != nullptr && modal->windowHandle() != focus) return;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->windowHandle() != focus) continue;
      if (w->isVisible() && QApplication::activeWindow() != w) QApplication::setActiveWindow(w);
      return;
    }
  }

  // On XWayland every window of the desk is named to the compositor as a window the program may
  // grab the keyboard on as soon as it is on the screen, long before a grab on it: the
  // compositor's window manager then knows the window, and the name reaches it well ahead of
  // the grab, which comes by another road. A window that leaves the screen is named again
  // when it comes back (the window manager forgets a window it stops managing).
  void NameOnXWayland(QWindow* window) {
    xcb_connection_t* c = ToolkitX11Connection();
    if (c == nullptr || !xwayland.OnXWayland(c)) return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    if (!window->isExposed()) {
      xwayland.Forget(id);
      return;
    }
    if (!WantsKeyboard() || xwayland.Allowed(id)) return;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->windowHandle() != window) continue;
      if (IsDeskWindow(w))
        xwayland.AllowGrab(ToolkitX11Atoms(), xcb_setup_roots_iterator(xcb_get_setup(c)).data->root, id);
      return;
    }
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose) {
      if (auto* window = qobject_cast<QWindow*>(watched); window != nullptr && window->handle() != nullptr)
        NameOnXWayland(window);
      return false;
    }
    if (!Locked()) return false;
    auto* w = qobject_cast<QWidget*>(watched);
    if (w == nullptr || !w->isWindow()) return false;
    if (event->type() == QEvent::Show) {
      // Runs before the window is mapped, so it is mapped in front of the backdrop; a
      // backdrop that appears takes the windows already shown in front of it.
      if (w->windowState().testFlag(Qt::WindowFullScreen) && IsDeskWindow(w)) {
        backdrop = w;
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
    } else if (event->type() == QEvent::WindowActivate && WantsKeyboard() &&
               xwayland.OnXWayland(ToolkitX11Connection())) {
      // The compositor holds the keyboard for the grab's window only: the grab follows the focus.
      Grab();
    } else if (event->type() == QEvent::Hide && grabbedOn != XCB_WINDOW_NONE &&
               w->internalWinId() == grabbedOn) {
      // The server ends a grab whose window is unmapped: it is taken again on another window.
      QTimer::singleShot(0, this, [this] { Grab(); });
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
