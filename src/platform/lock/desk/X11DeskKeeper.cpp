#include "platform/lock/desk/X11DeskKeeper.h"

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/lock/desk/DeskRules.h"
#include "platform/lock/desk/DeskWakeUps.h"
#include "platform/lock/desk/MonitorCover.h"
#include "platform/lock/desk/MonitorsSeen.h"
#include "platform/lock/desk/X11DeskScreen.h"
#include "platform/session/ToolkitX11Connection.h"

namespace pf {
namespace {

// The pause before a look: 100 ms, doubled for each look in a row that mended something, up to
// 1.6 s.
constexpr int kMinimumIntervalMs = 100;
constexpr int kMostDoublings = 4;

XWindowId IdOf(const QWidget* w) {
  return static_cast<XWindowId>(w->internalWinId());
}

// Where the toolkit places `w`, in the server's pixels: the toolkit counts in pixels of its own,
// which a desktop scale (QT_SCREEN_SCALE_FACTORS, or a scale from the screen's resolution)
// makes larger than the server's, scaled from its screen's top left corner.
QPoint ServerPlace(const QWidget* w) {
  const QScreen* screen = w->screen();
  const QPoint origin = screen != nullptr ? screen->geometry().topLeft() : QPoint();
  return origin + (w->geometry().topLeft() - origin) * w->devicePixelRatioF();
}

}  // namespace

struct X11DeskKeeper::Impl {
  Windows windows;
  xcb_connection_t* c = nullptr;
  xcb_window_t root = XCB_WINDOW_NONE;
  int screenWidth = 0, screenHeight = 0;
  std::unique_ptr<X11DeskScreen> screen;
  std::unique_ptr<QSocketNotifier> notifier;
  QTimer check;
  QElapsedTimer sinceCheck;
  QElapsedTimer clock;
  DeskRules rules;
  std::set<xcb_window_t> selected;               // the program's windows whose changes this connection sees
  std::map<xcb_window_t, int64_t> unmappedAt;   // the program's windows unmapped since the last look
  unsigned activeChanges = 0;                    // changes of the root's _NET_ACTIVE_WINDOW seen
  xcb_window_t mappingAnew = XCB_WINDOW_NONE;    // the window the keeper itself shows anew right now
  std::set<xcb_atom_t> rootWakeUps, windowWakeUps;  // DeskWakeUps' properties
  uint8_t randrEvents = 0;  // the first of RandR's events, 0 without RandR
  MonitorsSeen monitorsSeen;                          // the monitors at the last look
  std::vector<std::unique_ptr<MonitorCover>> covers;  // over the monitors beyond the main one
  int repairs = 0;
  int streak = 0;  // looks in a row that mended something: each waits longer

  explicit Impl(Windows w) : windows(std::move(w)) {
    clock.start();
    check.setSingleShot(true);
    QObject::connect(&check, &QTimer::timeout, [this] { Look(); });
    xcb_connection_t* toolkit = ToolkitX11Connection();
    if (toolkit == nullptr) return;
    int screenNumber = 0;
    c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c) != 0) {
      xcb_disconnect(c);
      c = nullptr;
      return;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber && it.rem > 0; ++i) xcb_screen_next(&it);
    root = it.data->root;
    screenWidth = it.data->width_in_pixels;
    screenHeight = it.data->height_in_pixels;
    screen = std::make_unique<X11DeskScreen>(c, root, xcb_get_setup(toolkit)->resource_id_base,
                                             xcb_get_setup(toolkit)->resource_id_mask);
    for (std::string_view name : DeskWakeUps::kRootProperties) rootWakeUps.insert(screen->Atom(std::string(name).c_str()));
    for (std::string_view name : DeskWakeUps::kWindowProperties)
      windowWakeUps.insert(screen->Atom(std::string(name).c_str()));
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_STRUCTURE_NOTIFY |
                          XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    // A monitor that comes, goes or changes size (the root's size need not change with it).
    if (const xcb_query_extension_reply_t* randr = xcb_get_extension_data(c, &xcb_randr_id); randr && randr->present) {
      randrEvents = randr->first_event;
      xcb_randr_select_input(c, root,
                             XCB_RANDR_NOTIFY_MASK_SCREEN_CHANGE | XCB_RANDR_NOTIFY_MASK_CRTC_CHANGE |
                                 XCB_RANDR_NOTIFY_MASK_OUTPUT_CHANGE);
    }
    xcb_flush(c);
    notifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(c), QSocketNotifier::Read);
    QObject::connect(notifier.get(), &QSocketNotifier::activated, [this] { ReadEvents(false); });
    sinceCheck.start();
  }

  ~Impl() {
    notifier.reset();
    screen.reset();
    if (c != nullptr) xcb_disconnect(c);
  }

  void CheckSoon() {
    if (c == nullptr || check.isActive()) return;
    const qint64 interval = static_cast<qint64>(kMinimumIntervalMs) << std::min(streak, kMostDoublings);
    const qint64 since = sinceCheck.elapsed();
    check.start(since >= interval ? 0 : static_cast<int>(interval - since));
  }

  // Reads what the server sent; any change of windows, focus or desktop leads to a look.
  // `queuedOnly`: only what xcb already holds (after a look's own requests).
  void ReadEvents(bool queuedOnly) {
    if (c == nullptr) return;
    if (xcb_connection_has_error(c) != 0) {
      notifier.reset();  // the server is gone; the toolkit reports that itself
      return;
    }
    bool changed = false;
    while (xcb_generic_event_t* e = queuedOnly ? xcb_poll_for_queued_event(c) : xcb_poll_for_event(c)) {
      const uint8_t type = e->response_type & 0x7f;
      if (randrEvents != 0 && (type == randrEvents + XCB_RANDR_SCREEN_CHANGE_NOTIFY || type == randrEvents + XCB_RANDR_NOTIFY))
        changed = true;
      switch (type) {
        case XCB_UNMAP_NOTIFY: {
          auto* u = reinterpret_cast<xcb_unmap_notify_event_t*>(e);
          if (screen->Ours(u->window)) unmappedAt.emplace(u->window, clock.elapsed());
          changed = true;
          break;
        }
        case XCB_MAP_NOTIFY: {
          auto* m = reinterpret_cast<xcb_map_notify_event_t*>(e);
          unmappedAt.erase(m->window);
          // Override-redirect windows come and go by themselves: the program's own menus, tool
          // tips and big cursor, and other clients' popups.
          changed |= !m->override_redirect;
          break;
        }
        case XCB_CONFIGURE_NOTIFY: {
          auto* cfg = reinterpret_cast<xcb_configure_notify_event_t*>(e);
          if (cfg->window == root) {
            screenWidth = cfg->width;
            screenHeight = cfg->height;
          }
          // The big cursor's overlay moves with every motion of the mouse, another client's tool
          // tip too: no change of the desk.
          changed |= !cfg->override_redirect;
          break;
        }
        case XCB_PROPERTY_NOTIFY: {
          auto* p = reinterpret_cast<xcb_property_notify_event_t*>(e);
          if (p->window == root && p->atom == screen->Atom("_NET_ACTIVE_WINDOW")) ++activeChanges;
          changed |= (p->window == root ? rootWakeUps : windowWakeUps).count(p->atom) != 0;
          break;
        }
        case XCB_CIRCULATE_NOTIFY:
        case XCB_REPARENT_NOTIFY:
        case XCB_VISIBILITY_NOTIFY:
          changed = true;
          break;
        default:
          break;  // errors of requests about windows that are gone, and the rest
      }
      std::free(e);
    }
    if (changed) CheckSoon();
  }

  // Has the server read the outputs again when a look finds the monitors changed, as a desktop's
  // display settings do when they list them. A tool that turns a monitor on grows the screen
  // first and switches the monitor on after, and xfwm4 takes the server's report of the new
  // screen for the whole change: it keeps windows on the screen it knew (and so does the toolkit,
  // which keeps the old place of a monitor that moves as another goes). Read again, the server
  // reports the outputs that changed to every client. What that report brings leaves the
  // monitors as they are: no reading follows it.
  void ReadOutputsAgain(const DeskSnapshot& s) {
    if (!monitorsSeen.Changed(s.monitors)) return;
    xcb_discard_reply(c, xcb_randr_get_screen_resources(c, root).sequence);
    xcb_flush(c);
  }

  // `visibility`: the strip or a cover, which another window may cover without a restack that
  // counts as a change (restacks of windows past the window manager do not count, and i3's and
  // icewm's frames are such windows; a compositing window manager reports every window
  // unobscured, so restacks count too).
  void Select(xcb_window_t w, bool visibility = false) {
    if (!selected.insert(w).second) return;
    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE |
                          (visibility ? XCB_EVENT_MASK_VISIBILITY_CHANGE : 0);
    xcb_change_window_attributes(c, w, XCB_CW_EVENT_MASK, &mask);
  }

  // The program's side of the snapshot: its shown desk windows, which is the backdrop and which
  // the front one.
  DeskSnapshot ProgramSide(std::map<XWindowId, QWidget*>& widgets) {
    DeskSnapshot s;
    s.now = clock.elapsed();
    s.screenWidth = screenWidth;
    s.screenHeight = screenHeight;
    QWidget* const backdrop = windows.backdrop ? windows.backdrop() : nullptr;
    QWidget* const front = windows.front ? windows.front() : nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (!w->isVisible() || !windows.isDeskWindow(w) || w->internalWinId() == 0) continue;
      DeskSnapshot::Shown shown;
      shown.id = IdOf(w);
      shown.backdrop = w == backdrop;
      shown.front = w == front;
      shown.modal = w->isModal();
      // The toolkit writes the window's WM_HINTS input field from this flag.
      shown.takesKeyboard = !w->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus);
      shown.fullScreen = w->windowState().testFlag(Qt::WindowFullScreen);
      shown.centred = windows.isCentred && windows.isCentred(w);
      if (auto at = unmappedAt.find(shown.id); at != unmappedAt.end()) shown.unmappedAt = at->second;
      s.desk.push_back(shown);
      widgets[shown.id] = w;
      Select(shown.id);
    }
    s.menuOpen = QApplication::activePopupWidget() != nullptr;
    if (QWidget* strip = windows.strip ? windows.strip() : nullptr;
        strip != nullptr && strip->internalWinId() != 0) {
      s.strip = IdOf(strip);
      Select(s.strip, true);
    }
    for (const auto& cover : covers) {
      s.covers.push_back(IdOf(cover->Window()));
      widgets[s.covers.back()] = cover->Window();
      Select(s.covers.back(), true);
    }
    // Unmaps that come from here on are the next look's.
    unmappedAt.clear();
    return s;
  }

  void Look() {
    sinceCheck.restart();
    if (c == nullptr || xcb_connection_has_error(c) != 0) return;
    std::map<XWindowId, QWidget*> widgets;
    DeskSnapshot s = ProgramSide(widgets);
    if (s.Backdrop() == nullptr) return;  // no closed desk (yet)
    screen->Read(s);
    ReadOutputsAgain(s);
    ReadEvents(true);  // changes of the active window that came before the reply
    s.activeChanges = activeChanges;
    const DeskPlan plan = rules.Decide(s);
    for (const DeskRequest& r : plan.requests) {
      auto widget = widgets.find(r.window);
      if (r.kind == DeskRequest::Kind::kMapAnew && widget != widgets.end()) {
        MapAnew(widget->second);
      } else if (r.kind == DeskRequest::Kind::kCover || r.kind == DeskRequest::Kind::kCoverAbove) {
        Cover(widget != widgets.end() ? widget->second : nullptr, r, s);
      } else if (r.kind == DeskRequest::Kind::kUncover && widget != widgets.end()) {
        widget->second->hide();
      } else if (r.kind == DeskRequest::Kind::kActivate && !s.windowManager && widget != widgets.end()) {
        widget->second->activateWindow();
      } else {
        screen->Carry(r);
      }
    }
    xcb_flush(c);
    if (plan.repaired) {
      ++repairs;
      // A window that was covered, restacked or mapped anew is drawn again in full: the
      // exposure the server sends after several restacks in a row can leave it black.
      for (const auto& [id, w] : widgets) w->update();
    }
    streak = plan.repaired ? streak + 1 : 0;
    ReadEvents(true);
    if (plan.later || plan.repaired) CheckSoon();
  }

  // Shows the cover `w` (nil: a new one) where `r` asks, below (or above) the root's child
  // `r.other`. It is placed and stacked there before the toolkit maps it, so it never stands in
  // front of the desk, not even for a moment. The place is the server's pixels, which the
  // toolkit may scale: it is given on the keeper's connection, and the toolkit learns it from
  // the server.
  void Cover(QWidget* w, DeskRequest r, const DeskSnapshot& s) {
    if (w == nullptr) {
      covers.push_back(std::make_unique<MonitorCover>());
      w = covers.back()->Window();
      r.window = IdOf(w);
    }
    // Never mapped unless placed below the desk: where the restack is refused (the backdrop's
    // frame went meanwhile), the next look places it again.
    const bool placed = screen->PlaceCover(r);
    const int at = s.IndexOf(r.window);
    if (!placed || (at >= 0 && s.stacking[at].viewable)) return;
    // (Unmapped by another client, it still counts as shown for the toolkit.)
    if (w->isVisible()) w->hide();
    w->show();
  }

  // Hides and shows `w` again: the toolkit still counts a withdrawn window as shown, so only a
  // new map brings it back. It keeps the place the program gave it.
  void MapAnew(QWidget* w) {
    mappingAnew = IdOf(w);
    const bool fullScreen = w->windowState().testFlag(Qt::WindowFullScreen);
    if (w->windowState().testFlag(Qt::WindowMinimized)) {
      w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    } else {
      w->hide();
    }
    w->show();
    // A full-screen window is activated as showFullScreen does, unless it takes no keyboard (the
    // backdrop): the toolkit refuses that with a warning.
    if (fullScreen && !w->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus)) w->activateWindow();
    mappingAnew = XCB_WINDOW_NONE;
  }

  void WindowShown(QWidget* w) {
    const XWindowId id = IdOf(w);
    unmappedAt.erase(id);
    if (w->windowState().testFlag(Qt::WindowFullScreen)) {
      rules.ShownFullScreen(id);
    } else {
      // Shown before it is mapped: its geometry is where the program placed it.
      const QPoint place = ServerPlace(w);
      rules.Shown(id, place.x(), place.y(), screenWidth, screenHeight, id == mappingAnew);
    }
  }
};

X11DeskKeeper::X11DeskKeeper(Windows windows) : d_(std::make_unique<Impl>(std::move(windows))) {}
X11DeskKeeper::~X11DeskKeeper() = default;

bool X11DeskKeeper::Watching() const {
  return d_->c != nullptr;
}

void X11DeskKeeper::CheckSoon() {
  d_->CheckSoon();
}

void X11DeskKeeper::WindowShown(QWidget* window) {
  if (window != nullptr && window->internalWinId() != 0 && d_->c != nullptr) d_->WindowShown(window);
  d_->CheckSoon();
}

int X11DeskKeeper::RepairsForTest() const {
  return d_->repairs;
}

}  // namespace pf
