#include "platform/X11DeskKeeper.h"

#include <xcb/xcb.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace pf {
namespace {

// Replies of xcb, freed when they go out of scope.
template <class T>
struct Reply {
  T* r = nullptr;
  explicit Reply(T* reply) : r(reply) {}
  ~Reply() { std::free(r); }
  Reply(const Reply&) = delete;
  Reply& operator=(const Reply&) = delete;
  T* operator->() const { return r; }
  explicit operator bool() const { return r != nullptr; }
};

xcb_connection_t* ToolkitConnection() {
  auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 != nullptr ? x11->connection() : nullptr;
}

constexpr uint32_t kAllDesktops = 0xFFFFFFFF;
constexpr uint32_t kWmStateIconic = 3;
constexpr uint32_t kNetWmStateAdd = 1;
constexpr uint32_t kSourcePager = 2;  // a request the window manager always obeys
// An unmapped window the program shows is shown again only after this long: the window
// manager may still be mapping it (a window shown a moment ago).
constexpr qint64 kUnmappedGraceMs = 400;
constexpr int kMinimumIntervalMs = 100;
// How often a window a raise did not move is mapped anew for one frame of the backdrop.
constexpr int kMostRemaps = 3;
// How long a window mapped anew is awaited at most: until the window manager has shown and
// activated it.
constexpr qint64 kRemapAnswerMs = 5000;

}  // namespace

struct X11DeskKeeper::Impl {
  Windows windows;
  xcb_connection_t* c = nullptr;
  xcb_window_t root = XCB_WINDOW_NONE;
  QRect screen;
  std::unique_ptr<QSocketNotifier> notifier;
  QTimer check;
  QElapsedTimer sinceCheck;
  QElapsedTimer clock;
  std::set<xcb_window_t> selected;                  // our windows whose changes this connection sees
  std::map<xcb_window_t, qint64> unmappedSince;     // our windows unmapped after they were mapped
  std::map<xcb_window_t, qint64> unviewableSince;   // our managed windows seen mapped in a hidden frame
  xcb_window_t hintedForFrame = XCB_WINDOW_NONE;     // the backdrop's frame when `hinted` was filled
  std::set<xcb_window_t> hinted;  // frames of windows whose transient hint was written with it there
  // Windows asked to stay above, with the frame each was in (with the backdrop's frame as `hinted`).
  std::set<std::pair<xcb_window_t, xcb_window_t>> aboveAskedIn;
  // Where the program put each window it shows (not the full-screen one), until the window
  // manager has shown it there, and how many requests to go there it did not follow.
  struct Placement {
    QPoint want;
    int inVain = 0;
  };
  std::map<xcb_window_t, Placement> placedAt;
  uint32_t toolkitBase = 0, toolkitMask = 0;        // ids of windows the toolkit's connection made
  int repairs = 0;
  bool foreignBefore = false;  // the last check found another client's window in front of the backdrop
  std::set<xcb_window_t> raisedBefore;  // the program's windows the last check raised against its own
  xcb_window_t remappedForFrame = XCB_WINDOW_NONE;  // the backdrop's frame when `remapped` was filled
  // How often each window was mapped anew with it there, as a raise left it where it was.
  std::map<xcb_window_t, int> remapped;
  // The window last mapped anew to bring it to the front, until the window manager answered.
  xcb_window_t remapAwaited = XCB_WINDOW_NONE;
  qint64 remapAwaitedSince = 0;
  unsigned activeChangesAtRemap = 0;
  unsigned activeChanges = 0;  // changes of the root's _NET_ACTIVE_WINDOW seen
  int streak = 0;  // checks in a row that had to mend something: each waits longer, up to 2 s
  std::map<std::string, xcb_atom_t> atoms;

  explicit Impl(Windows w) : windows(std::move(w)) {
    clock.start();
    check.setSingleShot(true);
    QObject::connect(&check, &QTimer::timeout, [this] { Check(); });
    xcb_connection_t* toolkit = ToolkitConnection();
    if (toolkit == nullptr) return;
    toolkitBase = xcb_get_setup(toolkit)->resource_id_base;
    toolkitMask = xcb_get_setup(toolkit)->resource_id_mask;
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
    screen = QRect(0, 0, it.data->width_in_pixels, it.data->height_in_pixels);
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_STRUCTURE_NOTIFY |
                          XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);
    notifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(c), QSocketNotifier::Read);
    QObject::connect(notifier.get(), &QSocketNotifier::activated, [this] { ReadEvents(false); });
    sinceCheck.start();
  }

  ~Impl() {
    notifier.reset();
    if (c != nullptr) xcb_disconnect(c);
  }

  xcb_atom_t Atom(const char* name) {
    auto found = atoms.find(name);
    if (found != atoms.end()) return found->second;
    Reply<xcb_intern_atom_reply_t> r(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    const xcb_atom_t atom = r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    atoms[name] = atom;
    return atom;
  }

  bool Ours(xcb_window_t w) const { return (w & ~toolkitMask) == toolkitBase; }

  void CheckSoon() {
    if (c == nullptr || check.isActive()) return;
    const qint64 interval = std::min<qint64>(static_cast<qint64>(kMinimumIntervalMs) << std::min(streak, 4), 2000);
    const qint64 since = sinceCheck.elapsed();
    check.start(since >= interval ? 0 : static_cast<int>(interval - since));
  }

  // Reads what the server sent; any change of windows, focus or desktop leads to a check.
  // `queuedOnly`: only what xcb already holds (after a check's own requests).
  void ReadEvents(bool queuedOnly) {
    if (c == nullptr) return;
    if (xcb_connection_has_error(c) != 0) {
      notifier.reset();  // the server is gone; the toolkit reports that itself
      return;
    }
    bool changed = false;
    while (xcb_generic_event_t* e = queuedOnly ? xcb_poll_for_queued_event(c) : xcb_poll_for_event(c)) {
      const uint8_t type = e->response_type & 0x7f;
      switch (type) {
        case XCB_UNMAP_NOTIFY: {
          auto* u = reinterpret_cast<xcb_unmap_notify_event_t*>(e);
          if (Ours(u->window) && unmappedSince.count(u->window) == 0) unmappedSince[u->window] = clock.elapsed();
          changed = true;
          break;
        }
        case XCB_MAP_NOTIFY: {
          auto* m = reinterpret_cast<xcb_map_notify_event_t*>(e);
          unmappedSince.erase(m->window);
          // Override-redirect windows are left as they are: the program's own menus, tool tips
          // and big cursor come and go by themselves, and so do other clients' popups.
          changed |= !m->override_redirect;
          break;
        }
        case XCB_CONFIGURE_NOTIFY: {
          auto* cfg = reinterpret_cast<xcb_configure_notify_event_t*>(e);
          if (cfg->window == root) {
            const QRect now(0, 0, cfg->width, cfg->height);
            // On a screen of another size the program places its windows anew (centred again):
            // the places they were shown at no longer hold.
            if (now != screen) placedAt.clear();
            screen = now;
          }
          // The big cursor's overlay moves with every motion of the mouse, another client's tool
          // tip too: no change of the desk.
          changed |= !cfg->override_redirect;
          break;
        }
        case XCB_PROPERTY_NOTIFY: {
          auto* p = reinterpret_cast<xcb_property_notify_event_t*>(e);
          // Only what tells where a window is: the toolkit rewrites others (user time) at
          // every key press.
          if (p->window == root) {
            // A window managed or given up (the window managers whose frames are
            // override-redirect, as i3's, show no other sign of it on the root).
            if (p->atom == Atom("_NET_ACTIVE_WINDOW")) ++activeChanges;
            changed |= p->atom == Atom("_NET_ACTIVE_WINDOW") || p->atom == Atom("_NET_CURRENT_DESKTOP") ||
                       p->atom == Atom("_NET_CLIENT_LIST");
          } else {
            changed |= p->atom == Atom("WM_STATE") || p->atom == Atom("_NET_WM_STATE") ||
                       p->atom == Atom("_NET_WM_DESKTOP") || p->atom == XCB_ATOM_WM_TRANSIENT_FOR;
          }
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

  bool WindowManagerRunning() {
    Reply<xcb_get_property_reply_t> p(xcb_get_property_reply(
        c, xcb_get_property(c, 0, root, Atom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 0, 1), nullptr));
    return p && xcb_get_property_value_length(p.r) == 4;
  }

  std::vector<uint32_t> Cardinals(xcb_window_t w, xcb_atom_t property, xcb_atom_t type) {
    Reply<xcb_get_property_reply_t> p(xcb_get_property_reply(c, xcb_get_property(c, 0, w, property, type, 0, 64), nullptr));
    std::vector<uint32_t> values;
    if (p && p->format == 32) {
      const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(p.r));
      values.assign(v, v + xcb_get_property_value_length(p.r) / 4);
    }
    return values;
  }

  void SendToRoot(xcb_window_t window, const char* message, std::initializer_list<uint32_t> data) {
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = window;
    e.type = Atom(message);
    int i = 0;
    for (uint32_t d : data) e.data.data32[i++] = d;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&e));
  }

  // The window a window manager manages that the root's child `top` is or holds, or none: the
  // window manager marks a client window with WM_STATE and lists it in _NET_CLIENT_LIST, and its
  // frame holds the client as a child (or, with a wrapper between, a grandchild).
  xcb_window_t ManagedClient(xcb_window_t top, const std::vector<uint32_t>& clients) {
    std::vector<xcb_window_t> level{top};
    for (int depth = 0; depth < 3 && !level.empty(); ++depth) {
      std::vector<xcb_window_t> next;
      for (xcb_window_t w : level) {
        if (std::find(clients.begin(), clients.end(), w) != clients.end()) return w;
        Reply<xcb_get_property_reply_t> state(
            xcb_get_property_reply(c, xcb_get_property(c, 0, w, Atom("WM_STATE"), Atom("WM_STATE"), 0, 1), nullptr));
        if (state && xcb_get_property_value_length(state.r) > 0) return w;
        if (depth == 2) continue;
        Reply<xcb_query_tree_reply_t> t(xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr));
        if (!t) continue;
        const xcb_window_t* children = xcb_query_tree_children(t.r);
        next.insert(next.end(), children, children + xcb_query_tree_children_length(t.r));
      }
      level = std::move(next);
    }
    return XCB_WINDOW_NONE;
  }

  // The child of the root window that holds `w` (its frame under a window manager).
  xcb_window_t TopOf(xcb_window_t w) {
    for (int depth = 0; depth < 8; ++depth) {
      Reply<xcb_query_tree_reply_t> t(xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr));
      if (!t) return XCB_WINDOW_NONE;
      if (t->parent == root || t->parent == XCB_WINDOW_NONE) return w;
      w = t->parent;
    }
    return XCB_WINDOW_NONE;
  }

  void Select(xcb_window_t w) {
    if (!selected.insert(w).second) return;
    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(c, w, XCB_CW_EVENT_MASK, &mask);
  }

  static void Reshow(QWidget* w) {
    const bool fullScreen = w->windowState().testFlag(Qt::WindowFullScreen);
    if (w->windowState().testFlag(Qt::WindowMinimized)) {
      w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    } else {
      w->hide();  // the toolkit still counts it as shown: only a new map brings it back
    }
    w->show();
    // A full-screen window is activated as showFullScreen does, unless it takes no keyboard (the
    // backdrop): the toolkit refuses that with a warning.
    if (fullScreen && !w->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus)) w->activateWindow();
  }

  // What one check found and did: shared by its four steps.
  struct Pass {
    QWidget* backdrop = nullptr;
    QWidget* front = nullptr;
    std::vector<QWidget*> desk;  // the program's shown desk windows
    bool wm = false;             // a window manager is running
    std::vector<uint32_t> supported;  // what it supports (_NET_SUPPORTED)
    bool Supports(xcb_atom_t a) const { return std::find(supported.begin(), supported.end(), a) != supported.end(); }
    bool askedFullScreen = false;  // the backdrop was not full-screen: asked for again in this check
    bool repaired = false;
    bool later = false;  // a window to look at again once its grace has passed
    // Another window than the front one was activated or mapped anew, or windows were raised:
    // the front window is activated (step 3) as a pager asks. A raise moves a window only within
    // its layer (openbox keeps a focused full-screen window and its transients in a layer of
    // their own); the activation also makes the window manager work out the layers again.
    bool refocus = false;
    // A modal window (a dialog the program waits for) must stand in front of the program's other
    // windows and hold the keyboard: they take no input while it is shown.
    bool modalFront = false;
    std::map<xcb_window_t, QWidget*> tops;  // the root's child holding each shown desk window
    xcb_window_t backdropId = XCB_WINDOW_NONE;
    xcb_window_t backdropTop = XCB_WINDOW_NONE;  // the backdrop's frame, when it is on the screen
  };

  void Check() {
    sinceCheck.restart();
    if (c == nullptr || xcb_connection_has_error(c) != 0) return;
    Pass pass;
    pass.backdrop = windows.backdrop ? windows.backdrop() : nullptr;
    if (pass.backdrop == nullptr) return;  // no closed desk (yet)
    pass.front = windows.front ? windows.front() : nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->isVisible() && windows.isDeskWindow(w) && w->internalWinId() != 0) pass.desk.push_back(w);
    }
    pass.wm = WindowManagerRunning();
    if (pass.wm) pass.supported = Cardinals(root, Atom("_NET_SUPPORTED"), XCB_ATOM_ATOM);
    pass.modalFront = pass.front != nullptr && pass.front->isVisible() && pass.front->isModal();

    BringBackHiddenWindows(pass);
    if (pass.wm) KeepInPlace(pass);
    pass.backdropId = static_cast<xcb_window_t>(pass.backdrop->internalWinId());
    for (const auto& [top, w] : pass.tops) {
      if (w == pass.backdrop) pass.backdropTop = top;
    }
    const bool awaiting = AwaitingRemap(pass);
    if (!awaiting) RestackOverBackdrop(pass);
    if (pass.wm) KeepBackdropFullScreen(pass);
    if (!awaiting) KeepKeyboardOnFront(pass);
    if (pass.wm) KeepOnEveryDesktopAbove(pass);

    xcb_flush(c);
    if (pass.repaired) {
      ++repairs;
      // A window that was covered, restacked or mapped anew is drawn again in full: the
      // exposure the server sends after a restack has been seen to leave the main window black
      // (on a loaded machine with the window manager restacking several times).
      for (QWidget* w : pass.desk) w->update();
    }
    streak = pass.repaired ? streak + 1 : 0;
    ReadEvents(true);
    // After a repair, look again until the screen is right: a window manager may take several
    // steps, or refuse one and need asking again.
    if (pass.later || pass.repaired) CheckSoon();
  }

  // Step 1: windows the program shows that are not on the screen. Fills `pass.tops`.
  void BringBackHiddenWindows(Pass& pass) {
    for (QWidget* w : pass.desk) {
      const auto id = static_cast<xcb_window_t>(w->internalWinId());
      Select(id);
      Reply<xcb_get_window_attributes_reply_t> a(
          xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr));
      if (!a) continue;
      if (a->map_state == XCB_MAP_STATE_VIEWABLE) {
        unmappedSince.erase(id);
        unviewableSince.erase(id);
        if (xcb_window_t top = TopOf(id); top != XCB_WINDOW_NONE) pass.tops[top] = w;
        continue;
      }
      const std::vector<uint32_t> wmState = Cardinals(id, Atom("WM_STATE"), Atom("WM_STATE"));
      const bool iconic = !wmState.empty() && wmState[0] == kWmStateIconic;
      // Mapped in a frame that is not: hidden with another desktop, or a window the window
      // manager is taking over right now (it maps the window before its frame). Only a
      // managed window that stays so past the grace is hidden.
      bool hiddenFrame = false;
      if (pass.wm && !iconic && a->map_state == XCB_MAP_STATE_UNVIEWABLE && !wmState.empty()) {
        const qint64 since = unviewableSince.emplace(id, clock.elapsed()).first->second;
        hiddenFrame = clock.elapsed() - since >= kUnmappedGraceMs;
        pass.later = pass.later || !hiddenFrame;
      }
      if (pass.wm && (iconic || hiddenFrame)) {
        // Minimised, or hidden with another desktop: the window manager still manages it and
        // brings it back itself when asked as a pager asks (on all desktops, activated). That
        // activates it too: the front window is activated again in step 3 when it is another.
        unviewableSince.erase(id);
        pass.refocus = pass.refocus || w != pass.front;
        SendToRoot(id, "_NET_WM_DESKTOP", {kAllDesktops, kSourcePager, 0, 0, 0});
        SendToRoot(id, "_NET_ACTIVE_WINDOW", {kSourcePager, XCB_CURRENT_TIME, 0});
        pass.repaired = true;
        continue;
      }
      auto since = unmappedSince.find(id);
      const bool gone = since != unmappedSince.end() && clock.elapsed() - since->second >= kUnmappedGraceMs;
      if (iconic || gone) {
        // Withdrawn (unmapped by another client): only a new map brings it back.
        unmappedSince.erase(id);
        MapAnew(w);
        pass.refocus = pass.refocus || w != pass.front;
        pass.repaired = true;
      } else if (since != unmappedSince.end()) {
        pass.later = true;
      }
    }
  }

  // Step 1b (under a window manager): a window without a frame around it that the window manager
  // showed elsewhere than the program placed it is asked to go there. i3 places a floating
  // window as if it had a title bar and a border, then leaves them off for a window that wants
  // none: the desk stood 2 pixels right and 18 down of the screen's centre. Once seen in its
  // place, or after three requests the window manager did not follow, the window is left to
  // the program (which moves it itself when the screen's size changes).
  void KeepInPlace(Pass& pass) {
    std::set<xcb_window_t> shown;
    for (QWidget* w : pass.desk) shown.insert(static_cast<xcb_window_t>(w->internalWinId()));
    for (auto it = placedAt.begin(); it != placedAt.end();)
      it = shown.count(it->first) != 0 ? std::next(it) : placedAt.erase(it);
    for (const auto& [top, w] : pass.tops) {
      const auto id = static_cast<xcb_window_t>(w->internalWinId());
      auto placed = placedAt.find(id);
      if (placed == placedAt.end()) continue;
      const std::vector<uint32_t> frame = Cardinals(id, Atom("_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
      if (std::any_of(frame.begin(), frame.end(), [](uint32_t e) { return e != 0; })) continue;
      Reply<xcb_translate_coordinates_reply_t> at(
          xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, root, 0, 0), nullptr));
      if (!at) continue;
      Placement& p = placed->second;
      if (QPoint(at->dst_x, at->dst_y) == p.want || p.inVain >= 3) {
        placedAt.erase(placed);
        continue;
      }
      ++p.inVain;
      const uint32_t values[] = {static_cast<uint32_t>(p.want.x()), static_cast<uint32_t>(p.want.y())};
      xcb_configure_window(c, id, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, values);
      pass.repaired = true;
    }
  }

  // Step 2: another client's window in front of the backdrop, one of the program's own behind
  // it, or the front window below another of the program's.
  void RestackOverBackdrop(Pass& pass) {
    if (pass.backdropTop == XCB_WINDOW_NONE) return;
    Reply<xcb_query_tree_reply_t> t(xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr));
    if (!t) return;
    const auto& tops = pass.tops;
    QWidget* const backdrop = pass.backdrop;
    QWidget* const front = pass.front;
    const xcb_window_t* children = xcb_query_tree_children(t.r);
    const int n = xcb_query_tree_children_length(t.r);
    int i = 0;
    while (i < n && children[i] != pass.backdropTop) ++i;
    const int backdropIndex = i;
    // One of the program's own windows behind the backdrop: the child sees black.
    bool covered = false;
    for (int k = 0; k < i && !covered; ++k) covered = tops.count(children[k]) != 0;
    bool foreign = false;
    const std::vector<uint32_t> clients = Cardinals(root, Atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW);
    for (++i; i < n && !foreign; ++i) {
      const xcb_window_t child = children[i];
      if (tops.count(child) != 0 || Ours(child)) continue;
      Reply<xcb_get_window_attributes_reply_t> a(
          xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, child), nullptr));
      if (!a || a->map_state != XCB_MAP_STATE_VIEWABLE || a->_class != XCB_WINDOW_CLASS_INPUT_OUTPUT) continue;
      Reply<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c, xcb_get_geometry(c, child), nullptr));
      if (!g || !QRect(g->x, g->y, g->width + 2 * g->border_width, g->height + 2 * g->border_width).intersects(screen))
        continue;
      // Another client's popup (a notification, an input method's box, a tool tip, a screen
      // locker) is stacked by its client alone: the window manager keeps the windows it
      // manages, the program's too, below it. Raising against it would never end, and has left
      // the backdrop in front of the main window; it is left where it is. A popup is a window no
      // window manager manages; override-redirect alone does not tell it: i3's frames around the
      // windows it manages are override-redirect too. Nor is a panel (a dock window) raised
      // against: the window manager keeps it above every window but a full-screen one, and the
      // backdrop is kept full-screen (step 2b). Without a window manager nothing is managed:
      // there a popup is an override-redirect window, and any other window is raised against.
      const xcb_window_t client =
          pass.wm ? ManagedClient(child, clients) : (a->override_redirect ? XCB_WINDOW_NONE : child);
      if (client == XCB_WINDOW_NONE) continue;
      const std::vector<uint32_t> types = Cardinals(client, Atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM);
      foreign = std::find(types.begin(), types.end(), Atom("_NET_WM_WINDOW_TYPE_DOCK")) == types.end();
    }
    covered = covered || foreign;
    const bool coveredBefore = foreignBefore;
    foreignBefore = foreign;
    if (pass.backdropTop != remappedForFrame) {
      remappedForFrame = pass.backdropTop;
      remapped.clear();
    }
    std::set<xcb_window_t> raised;
    if (covered && !foreign) {
      // Only windows of the program behind the backdrop: raise those, the backdrop stays.
      for (int k = 0; k < backdropIndex; ++k) {
        auto found = tops.find(children[k]);
        if (found != tops.end() && found->second != backdrop && found->second != front)
          RaiseOrMapAnew(found->second, pass, raised);
      }
      if (front != nullptr && front->isVisible()) RaiseOrMapAnew(front, pass, raised);
      pass.refocus = true;
      pass.repaired = true;
    } else if (covered) {
      // The backdrop first, then the others in the order they stand now, the front one last.
      std::vector<QWidget*> order{backdrop};
      for (int k = 0; k < n; ++k) {
        auto found = tops.find(children[k]);
        if (found != tops.end() && found->second != front && found->second != backdrop)
          order.push_back(found->second);
      }
      if (front != nullptr && front->isVisible()) order.push_back(front);
      for (QWidget* w : order) w->raise();
      // The raise did not take the last time: the window manager restacks on activation only
      // (i3 raises a floating window when it is activated and takes a raise for a move). Each
      // is activated in turn, as a pager asks; the front one is activated last in step 3.
      if (pass.wm && coveredBefore) {
        for (QWidget* w : order) {
          if (w == front) continue;
          SendToRoot(static_cast<xcb_window_t>(w->internalWinId()), "_NET_ACTIVE_WINDOW",
                     {kSourcePager, XCB_CURRENT_TIME, 0});
        }
      }
      pass.refocus = true;
      pass.repaired = true;
    } else if (pass.modalFront || pass.refocus) {
      // The front window below another window of the program (one the window manager
      // raised as it activated or mapped it): the front one goes on top again.
      int frontIndex = -1, topIndex = -1;
      for (int k = 0; k < n; ++k) {
        auto found = tops.find(children[k]);
        if (found == tops.end()) continue;
        topIndex = k;
        if (found->second == front) frontIndex = k;
      }
      if (frontIndex >= 0 && frontIndex < topIndex) {
        RaiseOrMapAnew(front, pass, raised);
        pass.refocus = true;
        pass.repaired = true;
      }
    }
    raisedBefore = std::move(raised);
  }

  // Raises `w` over the program's other windows. One that the last check raised, and that still
  // needs it, is mapped anew instead, at most three times for this frame of the backdrop: a
  // window manager that took it over before it was a dialog of the backdrop reads that only when
  // a window is mapped, and follows no raise (weston's keeps the main window, shown before the
  // backdrop, behind it for good, and the first-run assistant behind the main window once that
  // was mapped anew; the assistant's next new map puts it in front). One window at a time, each
  // once the one before was answered (AwaitingRemap): weston stacks the windows in the order it
  // gets their first pictures, which on a loaded machine is not the order they were mapped in.
  // A window left for later counts as raised, so the next check maps it anew.
  void RaiseOrMapAnew(QWidget* w, const Pass& pass, std::set<xcb_window_t>& raised) {
    const auto id = static_cast<xcb_window_t>(w->internalWinId());
    raised.insert(id);
    if (!pass.wm || raisedBefore.count(id) == 0 || remapped[id] >= kMostRemaps) {
      w->raise();
      return;
    }
    if (remapAwaited != XCB_WINDOW_NONE) return;
    ++remapped[id];
    remapAwaited = id;
    remapAwaitedSince = clock.elapsed();
    activeChangesAtRemap = activeChanges;
    MapAnew(w);
  }

  // Whether the window last mapped anew to bring it to the front is still awaited: shown, and
  // not yet made the active window since (a window manager activates a window it shows; weston
  // does, and follows no other request to raise one), for at most kRemapAnswerMs. Until then
  // the stacking the server reports is the old one: weston restacks the frames there only as it
  // activates them, well after the map on a loaded machine, and a check that judged by it mapped
  // the main window anew over the first-run assistant. Nor is the front window activated in the
  // meantime: that would hide the answer.
  bool AwaitingRemap(Pass& pass) {
    if (remapAwaited == XCB_WINDOW_NONE) return false;
    const bool shown = std::any_of(pass.desk.begin(), pass.desk.end(), [&](QWidget* w) {
      return static_cast<xcb_window_t>(w->internalWinId()) == remapAwaited;
    });
    if (shown && clock.elapsed() - remapAwaitedSince < kRemapAnswerMs) {
      const std::vector<uint32_t> active = Cardinals(root, Atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW);
      ReadEvents(true);  // changes of the active window that came before the reply
      const bool answered = activeChanges != activeChangesAtRemap && !active.empty() && active[0] == remapAwaited;
      if (!answered) {
        pass.later = true;
        return true;
      }
    }
    remapAwaited = XCB_WINDOW_NONE;
    return false;
  }

  // Shows `w` anew, where the program placed it, not where the window manager had it.
  void MapAnew(QWidget* w) {
    const auto placed = placedAt.find(static_cast<xcb_window_t>(w->internalWinId()));
    const std::optional<Placement> keep =
        placed != placedAt.end() ? std::optional<Placement>(placed->second) : std::nullopt;
    Reshow(w);
    if (keep) placedAt[static_cast<xcb_window_t>(w->internalWinId())] = *keep;
  }

  // Step 2b (under a window manager): the backdrop full-screen, over every panel of the desktop.
  // A window manager may take the state away (i3 does whenever another window is activated;
  // another client may ask it to): it is asked for again, as a pager asks. Not while a modal
  // window shows: the toolkit activates the modal window whenever the backdrop gets the focus,
  // which i3 gives it with the state, and the two would undo each other for as long as it shows.
  void KeepBackdropFullScreen(Pass& pass) {
    const xcb_atom_t fullScreen = Atom("_NET_WM_STATE_FULLSCREEN");
    if (pass.backdropTop == XCB_WINDOW_NONE || pass.modalFront || !pass.Supports(fullScreen)) return;
    const std::vector<uint32_t> states = Cardinals(pass.backdropId, Atom("_NET_WM_STATE"), XCB_ATOM_ATOM);
    if (std::find(states.begin(), states.end(), fullScreen) != states.end()) return;
    SendToRoot(pass.backdropId, "_NET_WM_STATE", {kNetWmStateAdd, fullScreen, 0, kSourcePager, 0});
    pass.askedFullScreen = true;
    pass.repaired = true;
  }

  // Step 3: the keyboard focus: on the front window, never on another client or the backdrop.
  // Another client's window, or none, active: the front window is activated as a pager asks (not
  // right after the full-screen state was asked for: the window manager may activate the
  // backdrop with it; the next check looks again). The backdrop active: the keyboard focus goes
  // to the front window directly. An activation would do, but i3 takes the backdrop's
  // full-screen state away whenever another window is activated, and gives the focus back to
  // the backdrop with it; the window managers that follow the focus make the front window the
  // active one.
  void KeepKeyboardOnFront(Pass& pass) {
    QWidget* const front = pass.front;
    if (front == nullptr || !front->isVisible() || front->internalWinId() == 0) return;
    // A menu that has the keyboard keeps it.
    if (QApplication::activePopupWidget() != nullptr) return;
    const auto frontId = static_cast<xcb_window_t>(front->internalWinId());
    const xcb_window_t backdropId = pass.backdropId;
    Reply<xcb_get_input_focus_reply_t> f(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    // Another window of the program that has the keyboard keeps it, unless a modal one shows.
    const bool focusElsewhere =
        f && (f->focus == backdropId || f->focus == XCB_WINDOW_NONE || f->focus == XCB_INPUT_FOCUS_POINTER_ROOT ||
              !Ours(f->focus) || (pass.modalFront && f->focus != frontId));
    if (!pass.wm) {
      if (focusElsewhere) {
        front->activateWindow();
        pass.repaired = true;
      }
      return;
    }
    const std::vector<uint32_t> active = Cardinals(root, Atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW);
    const xcb_window_t a = active.empty() ? static_cast<xcb_window_t>(XCB_WINDOW_NONE) : active[0];
    // After another window was activated to bring it back, the property may not show that yet:
    // the front one is activated after it in any case.
    if (a == XCB_WINDOW_NONE || !Ours(a) || pass.refocus || (pass.modalFront && a != frontId && a != backdropId)) {
      if (pass.askedFullScreen) return;
      SendToRoot(frontId, "_NET_ACTIVE_WINDOW", {kSourcePager, XCB_CURRENT_TIME, 0});
      pass.repaired = true;
    } else if (a == backdropId && focusElsewhere) {
      xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, frontId, XCB_CURRENT_TIME);
      pass.repaired = true;
    }
  }

  // Step 4 (under a window manager): on every desktop and above normal windows; the others stand
  // on the backdrop (transient for it): the toolkit drops that hint each time it maps a plain
  // window again. The window manager reads the hint when it takes a window over, or when the
  // hint is written; a window taken over before the backdrop (the main window, often, on a
  // loaded machine) is no transient of it for openbox, which then keeps it under the full-screen
  // backdrop for good. So the hint is written once more for each window once the backdrop is on
  // the screen in a frame of its own (a new frame: the window manager took the backdrop over anew).
  void KeepOnEveryDesktopAbove(const Pass& pass) {
    const xcb_window_t backdropId = pass.backdropId;
    const xcb_window_t backdropTop = pass.backdropTop;
    if (backdropTop != hintedForFrame) {
      hintedForFrame = backdropTop;
      hinted.clear();
      aboveAskedIn.clear();
    }
    // Every shown window, also one not on the screen: i3 keeps a window it took over while the
    // backdrop was full-screen unmapped for as long as it is no transient of the backdrop, and
    // the toolkit drops the hint as it maps the window (the desk stayed black).
    for (QWidget* w : pass.desk) {
      if (w == pass.backdrop) continue;
      const auto id = static_cast<xcb_window_t>(w->internalWinId());
      auto on = std::find_if(pass.tops.begin(), pass.tops.end(), [&](const auto& t) { return t.second == w; });
      const xcb_window_t top = on != pass.tops.end() ? on->first : static_cast<xcb_window_t>(XCB_WINDOW_NONE);
      const std::vector<uint32_t> parent = Cardinals(id, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW);
      const bool unhinted = top != XCB_WINDOW_NONE && backdropTop != XCB_WINDOW_NONE && hinted.count(top) == 0;
      if (parent.empty() || parent[0] != backdropId || unhinted) {
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1,
                            &backdropId);
        if (top != XCB_WINDOW_NONE && backdropTop != XCB_WINDOW_NONE) hinted.insert(top);
      }
    }
    // Asked for only where the window manager supports it: a request it ignores would be sent
    // again at every check.
    auto supports = [&](xcb_atom_t a) { return pass.Supports(a); };
    const xcb_atom_t netState = Atom("_NET_WM_STATE");
    const xcb_atom_t above = Atom("_NET_WM_STATE_ABOVE");
    const xcb_atom_t netDesktop = Atom("_NET_WM_DESKTOP");
    bool raisedAnother = false;
    for (const auto& [top, w] : pass.tops) {
      const auto id = static_cast<xcb_window_t>(w->internalWinId());
      const std::vector<uint32_t> states = Cardinals(id, netState, XCB_ATOM_ATOM);
      if (supports(above) && std::find(states.begin(), states.end(), above) == states.end()) {
        SendToRoot(id, "_NET_WM_STATE", {kNetWmStateAdd, above, 0, kSourcePager, 0});
        if (w != pass.front) raisedAnother |= aboveAskedIn.emplace(id, top).second;
      }
      const std::vector<uint32_t> desktop = Cardinals(id, netDesktop, XCB_ATOM_CARDINAL);
      if (supports(netDesktop) && (desktop.empty() || desktop[0] != kAllDesktops)) {
        SendToRoot(id, "_NET_WM_DESKTOP", {kAllDesktops, kSourcePager, 0, 0, 0});
      }
    }
    // A window manager raises a window whose layer it changes: openbox put the main window,
    // shown anew, over the first-run assistant until the next check, and a click meant for the
    // assistant in between was lost on the blocked main window. The front window is raised
    // right after, on this connection, so the window manager handles the two in this order.
    // Only with the first request for a window in its frame: xfwm4 keeps refusing the state to
    // the full-screen backdrop, and a raise at every request would bring the next check, and
    // the next request, for good.
    QWidget* const front = pass.front;
    if (raisedAnother && front != nullptr && front->isVisible() && front != pass.backdrop) {
      const uint32_t stackAbove = XCB_STACK_MODE_ABOVE;
      xcb_configure_window(c, static_cast<xcb_window_t>(front->internalWinId()), XCB_CONFIG_WINDOW_STACK_MODE,
                           &stackAbove);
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
  // A window the program shows again starts afresh: an unmap seen before is no longer news.
  if (window != nullptr && window->internalWinId() != 0) {
    const auto id = static_cast<xcb_window_t>(window->internalWinId());
    d_->unmappedSince.erase(id);
    // Where the program places it: shown before it is mapped, its geometry is what it asked for.
    if (!window->windowState().testFlag(Qt::WindowFullScreen)) d_->placedAt[id] = {window->geometry().topLeft()};
  }
  d_->CheckSoon();
}

int X11DeskKeeper::RepairsForTest() const {
  return d_->repairs;
}

}  // namespace pf
