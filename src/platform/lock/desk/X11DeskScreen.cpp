/*
 * Builds the keeper's picture of the screen over its own xcb connection, and sends back the
 * changes the rules ask for. Read fills a DeskSnapshot in a fixed order: first the root's
 * properties and the focus, then each desk window, then the monitors, then every child of the root
 * from bottom to top. It looks inside other clients' windows only once the backdrop, the strip or
 * a viewable cover has been passed. Most reads send all their requests before collecting any
 * reply, so the server answers in one round trip. Carry and PlaceCover turn a DeskRequest into
 * configure requests, property writes or client messages to the root.
 */
#include "platform/lock/desk/X11DeskScreen.h"

#include <xcb/randr.h>
#include <xcb/xinerama.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/lock/desk/ReportedMonitors.h"

namespace pf {
namespace {

// Replies of xcb, freed when they go out of scope.
template <class T>
struct Reply {
  // Owns the malloc'd reply that xcb returns, which is nullptr when the request failed; the bool
  // conversion reports that case. It cannot be copied, so each reply is freed once.
  T* r = nullptr;
  explicit Reply(T* reply) : r(reply) {}
  ~Reply() { std::free(r); }
  Reply(const Reply&) = delete;
  Reply& operator=(const Reply&) = delete;
  T* operator->() const { return r; }
  explicit operator bool() const { return r != nullptr; }
};

// The WM_STATE state value for a window shown as an icon.
constexpr uint32_t kWmStateIconic = 3;
// Action values of a _NET_WM_STATE client message.
constexpr uint32_t kNetWmStateRemove = 0, kNetWmStateAdd = 1;
constexpr uint32_t kSourcePager = 2;  // a request the window manager always obeys

bool Holds(const std::vector<uint32_t>& values, uint32_t v) {
  return std::find(values.begin(), values.end(), v) != values.end();
}

}  // namespace

X11DeskScreen::X11DeskScreen(xcb_connection_t* c, xcb_window_t root, uint32_t toolkitBase, uint32_t toolkitMask)
    : c_(c), root_(root), toolkitBase_(toolkitBase), toolkitMask_(toolkitMask), atoms_(c) {
  const xcb_query_extension_reply_t* randr = xcb_get_extension_data(c_, &xcb_randr_id);
  if (randr != nullptr && randr->present) {
    Reply<xcb_randr_query_version_reply_t> v(
        xcb_randr_query_version_reply(c_, xcb_randr_query_version(c_, 1, 5), nullptr));
    randrMonitors_ = v && (v->major_version > 1 || v->minor_version >= 5);
  }
  const xcb_query_extension_reply_t* xinerama = xcb_get_extension_data(c_, &xcb_xinerama_id);
  xinerama_ = xinerama != nullptr && xinerama->present;
}

// RandR's monitors and Xinerama's heads (ReportedMonitors takes them together).
void X11DeskScreen::ReadMonitors(DeskSnapshot& s) {
  // All three requests go out before any reply is waited on. The cookie of an absent extension
  // stays zeroed and is never waited on, because the same flag guards its reply below.
  const auto monitorsCookie = randrMonitors_ ? xcb_randr_get_monitors(c_, root_, 1) : xcb_randr_get_monitors_cookie_t{};
  const auto activeCookie = xinerama_ ? xcb_xinerama_is_active(c_) : xcb_xinerama_is_active_cookie_t{};
  const auto headsCookie = xinerama_ ? xcb_xinerama_query_screens(c_) : xcb_xinerama_query_screens_cookie_t{};
  std::vector<ReportedMonitors::RandR> monitors;
  std::vector<DeskSnapshot::Area> heads;
  if (randrMonitors_) {
    Reply<xcb_randr_get_monitors_reply_t> m(xcb_randr_get_monitors_reply(c_, monitorsCookie, nullptr));
    // A failed reply leaves the RandR list empty.
    if (m) {
      for (auto it = xcb_randr_get_monitors_monitors_iterator(m.r); it.rem > 0; xcb_randr_monitor_info_next(&it))
        monitors.push_back({{it.data->x, it.data->y, it.data->width, it.data->height}, it.data->primary != 0});
    }
  }
  if (xinerama_) {
    Reply<xcb_xinerama_is_active_reply_t> active(xcb_xinerama_is_active_reply(c_, activeCookie, nullptr));
    Reply<xcb_xinerama_query_screens_reply_t> h(xcb_xinerama_query_screens_reply(c_, headsCookie, nullptr));
    // Heads are taken only while Xinerama says it is active; otherwise the list of heads stays
    // empty.
    if (active && active->state != 0 && h) {
      const xcb_xinerama_screen_info_t* info = xcb_xinerama_query_screens_screen_info(h.r);
      for (int i = 0; i < xcb_xinerama_query_screens_screen_info_length(h.r); ++i)
        heads.push_back({info[i].x_org, info[i].y_org, info[i].width, info[i].height});
    }
  }
  // The screen size is read from s here, so the caller must set it before Read.
  s.monitors = ReportedMonitors::OnTheRoot(monitors, heads, s.screenWidth, s.screenHeight);
  s.mainHead = ReportedMonitors::MainHead(s.monitors, heads);
}

// Asks for up to 64 32-bit units of the property, without deleting it. _NET_CLIENT_LIST, which can
// be longer, is asked for directly in Read.
xcb_get_property_cookie_t X11DeskScreen::Ask(xcb_window_t w, const char* property, xcb_atom_t type) {
  return xcb_get_property(c_, 0, w, Atom(property), type, 0, 64);
}

// Returns values only from a 32-bit reply. A missing property, a property of another type or a
// failed reply gives an empty vector. The length is counted in bytes, so a 12-byte value yields 3
// entries.
std::vector<uint32_t> X11DeskScreen::Values(xcb_get_property_cookie_t cookie) {
  Reply<xcb_get_property_reply_t> p(xcb_get_property_reply(c_, cookie, nullptr));
  std::vector<uint32_t> values;
  if (p && p->format == 32) {
    const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(p.r));
    values.assign(v, v + xcb_get_property_value_length(p.r) / 4);
  }
  return values;
}

xcb_window_t X11DeskScreen::ActiveWindow() {
  const std::vector<uint32_t> active = Values(Ask(root_, "_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW));
  // Returns none when the root holds no _NET_ACTIVE_WINDOW.
  return active.empty() ? static_cast<xcb_window_t>(XCB_WINDOW_NONE) : active[0];
}

// The child of the root window that holds `w` (its frame under a window manager).
xcb_window_t X11DeskScreen::TopOf(xcb_window_t w) {
  // Climbs one parent at a time until the parent is the root; a window that is already a child of
  // the root returns itself. It gives up with none after eight steps, or when a query fails, for
  // example because the window is gone.
  for (int depth = 0; depth < 8; ++depth) {
    Reply<xcb_query_tree_reply_t> t(xcb_query_tree_reply(c_, xcb_query_tree(c_, w), nullptr));
    if (!t) return XCB_WINDOW_NONE;
    if (t->parent == root_ || t->parent == XCB_WINDOW_NONE) return w;
    w = t->parent;
  }
  return XCB_WINDOW_NONE;
}

void X11DeskScreen::ReadDeskWindow(DeskSnapshot::Shown& w) {
  using Map = DeskSnapshot::Shown::Map;
  const xcb_window_t id = w.id;
  // Every question first, then the answers: one round trip.
  const auto attributes = xcb_get_window_attributes(c_, id);
  // WM_STATE is asked for by its own type, with room for state and icon; only the state is read.
  const auto wmState = xcb_get_property(c_, 0, id, Atom("WM_STATE"), Atom("WM_STATE"), 0, 2);
  const auto transient = Ask(id, "WM_TRANSIENT_FOR", XCB_ATOM_WINDOW);
  const auto states = Ask(id, "_NET_WM_STATE", XCB_ATOM_ATOM);
  const auto desktop = Ask(id, "_NET_WM_DESKTOP", XCB_ATOM_CARDINAL);
  const auto frame = Ask(id, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL);
  const auto layer = Ask(id, "_WIN_LAYER", XCB_ATOM_CARDINAL);
  const auto at = xcb_translate_coordinates(c_, id, root_, 0, 0);
  const auto size = xcb_get_geometry(c_, id);
  Reply<xcb_get_window_attributes_reply_t> a(xcb_get_window_attributes_reply(c_, attributes, nullptr));
  // A failed attributes reply, as for a window already destroyed, counts as unmapped.
  w.map = !a                                        ? Map::kUnmapped
          : a->map_state == XCB_MAP_STATE_VIEWABLE   ? Map::kViewable
          : a->map_state == XCB_MAP_STATE_UNVIEWABLE ? Map::kUnviewable
                                                     : Map::kUnmapped;
  {
    Reply<xcb_get_property_reply_t> p(xcb_get_property_reply(c_, wmState, nullptr));
    // The window counts as managed once WM_STATE holds at least one 32-bit value; that first value
    // is the state.
    w.managed = p && p->format == 32 && xcb_get_property_value_length(p.r) >= 4;
    w.iconic = w.managed && *static_cast<const uint32_t*>(xcb_get_property_value(p.r)) == kWmStateIconic;
  }
  const std::vector<uint32_t> parent = Values(transient);
  w.transientFor = parent.empty() ? 0 : parent[0];
  const std::vector<uint32_t> s = Values(states);
  w.fullScreenState = Holds(s, Atom("_NET_WM_STATE_FULLSCREEN"));
  w.aboveState = Holds(s, Atom("_NET_WM_STATE_ABOVE"));
  w.maximizedState =
      Holds(s, Atom("_NET_WM_STATE_MAXIMIZED_HORZ")) || Holds(s, Atom("_NET_WM_STATE_MAXIMIZED_VERT"));
  const std::vector<uint32_t> d = Values(desktop);
  // Desktop and layer keep their earlier values when the property is absent.
  if (!d.empty()) w.desktop = d[0];
  const std::vector<uint32_t> l = Values(layer);
  if (!l.empty()) w.layer = l[0];
  const std::vector<uint32_t> extents = Values(frame);
  // Any nonzero extent (left, right, top or bottom) means a frame is drawn; missing extents count
  // as unframed.
  w.framed = std::any_of(extents.begin(), extents.end(), [](uint32_t e) { return e != 0; });
  // Translating to the root gives the position on the screen, not the position relative to a
  // frame.
  Reply<xcb_translate_coordinates_reply_t> place(xcb_translate_coordinates_reply(c_, at, nullptr));
  if (place) {
    w.x = place->dst_x;
    w.y = place->dst_y;
  }
  if (Reply<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c_, size, nullptr)); g) {
    w.width = g->width;
    w.height = g->height;
  }
  // The root's child holding the window is looked up only while the window is viewable; otherwise
  // top keeps its earlier value.
  if (w.map == Map::kViewable) w.top = TopOf(id);
}

// What another client's window holds, to the depth a managed client can sit at, and whether
// that client is a panel.
void X11DeskScreen::ReadInside(DeskSnapshot& s, DeskSnapshot::Stacked& top) {
  Reply<xcb_get_property_reply_t> own(xcb_get_property_reply(
      c_, xcb_get_property(c_, 0, top.top, Atom("WM_STATE"), Atom("WM_STATE"), 0, 1), nullptr));
  top.topHasWmState = own && xcb_get_property_value_length(own.r) > 0;
  // Walks the subtree breadth first, one level per pass, for kClientDepth - 1 levels. Each window
  // found is appended to top.inside with its parent's index there (-1 for the root child's own
  // children) and whether it carries WM_STATE. Example: a frame holding a client that holds one
  // sub-window gives {client, -1} and then {sub-window, 0}.
  std::vector<std::pair<xcb_window_t, int>> level{{top.top, -1}};
  for (int depth = 1; depth < DeskSnapshot::kClientDepth && !level.empty(); ++depth) {
    std::vector<std::pair<xcb_window_t, int>> next;
    for (const auto& [w, index] : level) {
      Reply<xcb_query_tree_reply_t> t(xcb_query_tree_reply(c_, xcb_query_tree(c_, w), nullptr));
      // A window that vanished between passes is skipped together with its subtree.
      if (!t) continue;
      const xcb_window_t* children = xcb_query_tree_children(t.r);
      for (int k = 0; k < xcb_query_tree_children_length(t.r); ++k) {
        Reply<xcb_get_property_reply_t> state(xcb_get_property_reply(
            c_, xcb_get_property(c_, 0, children[k], Atom("WM_STATE"), Atom("WM_STATE"), 0, 1), nullptr));
        top.inside.push_back({children[k], index, state && xcb_get_property_value_length(state.r) > 0});
        next.emplace_back(children[k], static_cast<int>(top.inside.size()) - 1);
      }
    }
    level = std::move(next);
  }
  // Under a window manager the client is the one ManagedClient finds in the subtree; without one
  // the root's child is the client itself. Zero means no client was found, and dock keeps its
  // earlier value.
  const XWindowId client = s.windowManager ? s.ManagedClient(top) : top.top;
  if (client != 0) {
    top.dock = Holds(Values(Ask(client, "_NET_WM_WINDOW_TYPE", XCB_ATOM_ATOM)), Atom("_NET_WM_WINDOW_TYPE_DOCK"));
  }
}

void X11DeskScreen::Read(DeskSnapshot& s) {
  const auto check = Ask(root_, "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW);
  const auto supported = Ask(root_, "_NET_SUPPORTED", XCB_ATOM_ATOM);
  // The client list is asked for with room for 4096 windows, well beyond Ask's 64.
  const auto clients = xcb_get_property(c_, 0, root_, Atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW, 0, 4096);
  const auto desktop = Ask(root_, "_NET_CURRENT_DESKTOP", XCB_ATOM_CARDINAL);
  const auto gnomeHints = Ask(root_, "_WIN_PROTOCOLS", XCB_ATOM_ATOM);
  const auto focus = xcb_get_input_focus(c_);
  const auto tree = xcb_query_tree(c_, root_);
  // A window manager is taken to run when _NET_SUPPORTING_WM_CHECK holds exactly one window;
  // without one, every support flag below is false.
  s.windowManager = Values(check).size() == 1;
  const std::vector<uint32_t> supports = Values(supported);
  s.supportsFullScreen = s.windowManager && Holds(supports, Atom("_NET_WM_STATE_FULLSCREEN"));
  s.supportsAbove = s.windowManager && Holds(supports, Atom("_NET_WM_STATE_ABOVE"));
  s.supportsDesktop = s.windowManager && Holds(supports, Atom("_NET_WM_DESKTOP"));
  s.supportsFullScreenMonitors = s.windowManager && Holds(supports, Atom("_NET_WM_FULLSCREEN_MONITORS"));
  // Layer support comes from the GNOME hints in _WIN_PROTOCOLS, not from _NET_SUPPORTED.
  s.supportsLayers = s.windowManager && Holds(Values(gnomeHints), Atom("_WIN_LAYER"));
  s.clients = Values(clients);
  const std::vector<uint32_t> current = Values(desktop);
  if (!current.empty()) s.currentDesktop = current[0];
  if (Reply<xcb_get_input_focus_reply_t> f(xcb_get_input_focus_reply(c_, focus, nullptr)); f) {
    s.focus = f->focus;
    s.focusOurs = Ours(f->focus);
  }
  std::vector<xcb_window_t> children;
  if (Reply<xcb_query_tree_reply_t> t(xcb_query_tree_reply(c_, tree, nullptr)); t) {
    const xcb_window_t* c = xcb_query_tree_children(t.r);
    children.assign(c, c + xcb_query_tree_children_length(t.r));
  }
  // Desk windows are read before the stacking, because the loop below compares against the
  // backdrop's top, which ReadDeskWindow fills.
  for (DeskSnapshot::Shown& w : s.desk) ReadDeskWindow(w);
  ReadMonitors(s);

  // Attributes and geometry for every child are requested together, then read back in the same
  // order.
  std::vector<xcb_get_window_attributes_cookie_t> attributes;
  std::vector<xcb_get_geometry_cookie_t> geometry;
  for (xcb_window_t w : children) {
    attributes.push_back(xcb_get_window_attributes(c_, w));
    geometry.push_back(xcb_get_geometry(c_, w));
  }
  const DeskSnapshot::Shown* backdrop = s.Backdrop();
  // What another client's window holds matters only where it stands above the backdrop, a
  // cover or the strip.
  bool aboveDesk = false;
  // Children arrive bottom to top. aboveDesk turns true only after the backdrop, the strip or a
  // viewable cover has been passed, so only windows stacked above it are looked inside. The window
  // that sets the flag is not looked into itself.
  for (size_t i = 0; i < children.size(); ++i) {
    DeskSnapshot::Stacked st;
    st.top = children[i];
    st.ours = Ours(children[i]);
    Reply<xcb_get_window_attributes_reply_t> a(xcb_get_window_attributes_reply(c_, attributes[i], nullptr));
    Reply<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c_, geometry[i], nullptr));
    if (a) {
      st.viewable = a->map_state == XCB_MAP_STATE_VIEWABLE;
      st.inputOutput = a->_class == XCB_WINDOW_CLASS_INPUT_OUTPUT;
      st.overrideRedirect = a->override_redirect != 0;
    }
    if (g) {
      st.x = g->x;
      st.y = g->y;
      // The border counts on both sides: a window 100 pixels wide with a 2-pixel border spans 104.
      st.width = g->width + 2 * g->border_width;
      st.height = g->height + 2 * g->border_width;
      // A window is on screen when any part of it overlaps the screen's rectangle. For example, x
      // = -104 with width 104 ends at 0, so the window is off screen.
      st.onScreen =
          st.x < s.screenWidth && st.y < s.screenHeight && st.x + st.width > 0 && st.y + st.height > 0;
    }
    if (aboveDesk && s.OtherClientsOnScreen(st)) ReadInside(s, st);
    if ((backdrop != nullptr && backdrop->top == st.top) || (s.strip != 0 && s.strip == st.top) ||
        (st.viewable && std::find(s.covers.begin(), s.covers.end(), st.top) != s.covers.end()))
      aboveDesk = true;
    s.stacking.push_back(std::move(st));
  }
  // The active window is read last, in its own round trip.
  s.active = ActiveWindow();
  s.activeOurs = Ours(s.active);
}

// Sends a client message about `window` to the root with the substructure masks, which is how the
// window manager receives such requests. The data fills the 32-bit slots in order, and the slots
// left over stay zero.
void X11DeskScreen::SendToRoot(xcb_window_t window, const char* message, std::initializer_list<uint32_t> data) {
  xcb_client_message_event_t e{};
  e.response_type = XCB_CLIENT_MESSAGE;
  e.format = 32;
  e.window = window;
  e.type = Atom(message);
  int i = 0;
  for (uint32_t d : data) e.data.data32[i++] = d;
  xcb_send_event(c_, 0, root_, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&e));
}

// Position and size go in one configure request, as the protocol's 32-bit values.
void X11DeskScreen::Place(const DeskRequest& r) {
  const uint32_t values[] = {static_cast<uint32_t>(r.x), static_cast<uint32_t>(r.y),
                             static_cast<uint32_t>(r.width), static_cast<uint32_t>(r.height)};
  xcb_configure_window(
      c_, r.window,
      XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, values);
}

bool X11DeskScreen::PlaceCover(const DeskRequest& r) {
  // Composited as every other window, before it is first mapped: a compositor that takes a
  // window past the window manager over a whole monitor (or the whole screen) for a full-screen
  // game draws it directly instead, and xfwm4's then draws neither it nor, once it stops
  // compositing, anything else (_NET_WM_BYPASS_COMPOSITOR 2: never bypass the compositor).
  const uint32_t neverBypass = 2;
  xcb_change_property(c_, XCB_PROP_MODE_REPLACE, r.window, Atom("_NET_WM_BYPASS_COMPOSITOR"),
                      XCB_ATOM_CARDINAL, 32, 1, &neverBypass);
  // The place, in the server's pixels, and the restack in one request: the server refuses it
  // whole when the sibling is gone (BadMatch), so the cover is never placed without its restack.
  const uint32_t values[] = {
      static_cast<uint32_t>(r.x),
      static_cast<uint32_t>(r.y),
      static_cast<uint32_t>(r.width),
      static_cast<uint32_t>(r.height),
      r.other,
      r.kind == DeskRequest::Kind::kCoverAbove ? XCB_STACK_MODE_ABOVE : XCB_STACK_MODE_BELOW};
  const xcb_void_cookie_t cookie = xcb_configure_window_checked(
      c_, r.window,
      XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT |
          XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE,
      values);
  // Waiting on the checked request is what lets the answer be known here. The error is freed at
  // once, and only whether one came back is returned.
  xcb_generic_error_t* error = xcb_request_check(c_, cookie);
  std::free(error);
  return error == nullptr;
}

void X11DeskScreen::Carry(const DeskRequest& r) {
  using Kind = DeskRequest::Kind;
  switch (r.kind) {
    case Kind::kRaise: {
      const uint32_t above = XCB_STACK_MODE_ABOVE;
      // Restacks the window above its siblings directly, rather than asking the window manager
      // through a message.
      xcb_configure_window(c_, r.window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
      break;
    }
    case Kind::kActivate:
      // Data: source, time and no window named as the requester's active one.
      SendToRoot(r.window, "_NET_ACTIVE_WINDOW", {kSourcePager, XCB_CURRENT_TIME, 0});
      break;
    case Kind::kFocus:
      // If the window goes away, the focus reverts to its parent.
      xcb_set_input_focus(c_, XCB_INPUT_FOCUS_PARENT, r.window, XCB_CURRENT_TIME);
      break;
    case Kind::kAskFullScreen:
      // Data: action, first property, no second property, source.
      SendToRoot(r.window, "_NET_WM_STATE", {kNetWmStateAdd, Atom("_NET_WM_STATE_FULLSCREEN"), 0, kSourcePager, 0});
      break;
    case Kind::kAskAbove:
      SendToRoot(r.window, "_NET_WM_STATE", {kNetWmStateAdd, Atom("_NET_WM_STATE_ABOVE"), 0, kSourcePager, 0});
      break;
    case Kind::kAskNotMaximized:
      // Both maximized properties are removed in one message.
      SendToRoot(r.window, "_NET_WM_STATE",
                 {kNetWmStateRemove, Atom("_NET_WM_STATE_MAXIMIZED_HORZ"), Atom("_NET_WM_STATE_MAXIMIZED_VERT"),
                  kSourcePager, 0});
      break;
    case Kind::kAskAllDesktops:
      // The desktop value kAllDesktops asks for the window to be shown on every desktop.
      SendToRoot(r.window, "_NET_WM_DESKTOP", {DeskSnapshot::kAllDesktops, kSourcePager, 0, 0, 0});
      break;
    case Kind::kAskLayerAboveDocks:
      // The GNOME layer message carries the layer and a time.
      SendToRoot(r.window, "_WIN_LAYER", {DeskSnapshot::kLayerAboveDocks, XCB_CURRENT_TIME, 0, 0, 0});
      break;
    case Kind::kWriteTransient:
      // Written directly on the window, naming r.other as the window it belongs to.
      xcb_change_property(c_, XCB_PROP_MODE_REPLACE, r.window, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1,
                          &r.other);
      break;
    case Kind::kMove: {
      const uint32_t values[] = {static_cast<uint32_t>(r.x), static_cast<uint32_t>(r.y)};
      xcb_configure_window(c_, r.window, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, values);
      break;
    }
    case Kind::kPlace:
      // In the server's pixels: the toolkit learns the new place from the server.
      Place(r);
      break;
    case Kind::kAskFullScreenOn: {
      // The monitor index travels in r.x and is given for all four edges (top, bottom, left,
      // right), so the window spans that one monitor.
      const uint32_t head = static_cast<uint32_t>(r.x);
      SendToRoot(r.window, "_NET_WM_FULLSCREEN_MONITORS", {head, head, head, head, kSourcePager});
      break;
    }
    case Kind::kMoveFullScreen: {
      // Out of the state, moved, and into it again: the window manager makes a window
      // full-screen on the monitor it stands on.
      SendToRoot(r.window, "_NET_WM_STATE",
                 {kNetWmStateRemove, Atom("_NET_WM_STATE_FULLSCREEN"), 0, kSourcePager, 0});
      Place(r);
      SendToRoot(r.window, "_NET_WM_STATE",
                 {kNetWmStateAdd, Atom("_NET_WM_STATE_FULLSCREEN"), 0, kSourcePager, 0});
      break;
    }
    // Carry does nothing for these kinds.
    case Kind::kCover:
    case Kind::kCoverAbove:  // PlaceCover, then the toolkit's map
    case Kind::kMapAnew:
    case Kind::kUncover:
      break;  // the toolkit's
  }
}

}  // namespace pf
