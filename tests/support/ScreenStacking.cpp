/*
 * Reads, over a connection of its own, which windows sit on an X screen's root and in what order,
 * and counts or lists the events that move them. The constructor subscribes to substructure and
 * property changes on the first screen's root and ends with a round trip, so the subscription
 * holds when it returns. Order and TopOf ask the server directly. RestacksOf and Stirs both drain
 * the same event queue after a round trip, so whichever runs first takes the events and the other
 * sees none of them. Ok stays false when the connection or root lookup failed.
 */
#include "support/ScreenStacking.h"

#include <cstdlib>

namespace testing_support {
namespace {

// Frees an xcb reply with std::free when it leaves scope; a null reply is fine, since free ignores
// null.
template <class T>
struct Freed {
  T* r;
  ~Freed() { std::free(r); }
};

// Interns `name`, creating the atom if the server lacks it (only_if_exists is 0); gives
// XCB_ATOM_NONE when no reply comes.
xcb_atom_t Atom(xcb_connection_t* c, const std::string& name) {
  Freed<xcb_intern_atom_reply_t> r{
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(name.size()), name.c_str()), nullptr)};
  return r.r != nullptr ? r.r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

}  // namespace

ScreenStacking::ScreenStacking(const std::string& display) : c_(xcb_connect(display.c_str(), nullptr)) {
  // On a failed connection root_ stays XCB_WINDOW_NONE, so Ok is false and every query returns
  // empty.
  if (xcb_connection_has_error(c_) != 0) return;
  // Uses the first screen only.
  root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
  activeWindow_ = Atom(c_, "_NET_ACTIVE_WINDOW");
  stackingList_ = Atom(c_, "_NET_CLIENT_LIST_STACKING");
  // Activation requests reach whoever selects the root's substructure (as a window manager's do).
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &mask);
  // A round trip: the watch holds from here on.
  std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
}

ScreenStacking::~ScreenStacking() {
  xcb_disconnect(c_);
}

bool ScreenStacking::Ok() const {
  return root_ != XCB_WINDOW_NONE && xcb_connection_has_error(c_) == 0;
}

std::vector<uint32_t> ScreenStacking::Order() {
  std::vector<uint32_t> order;
  if (!Ok()) return order;
  // The server lists a window's children bottom to top, which is the order returned.
  Freed<xcb_query_tree_reply_t> t{xcb_query_tree_reply(c_, xcb_query_tree(c_, root_), nullptr)};
  if (t.r == nullptr) return order;
  const xcb_window_t* children = xcb_query_tree_children(t.r);
  const int n = xcb_query_tree_children_length(t.r);
  std::vector<xcb_get_window_attributes_cookie_t> cookies;
  // Sends every attribute request before reading any reply, so n windows cost one round trip
  // instead of n.
  for (int i = 0; i < n; ++i) cookies.push_back(xcb_get_window_attributes(c_, children[i]));
  for (int i = 0; i < n; ++i) {
    Freed<xcb_get_window_attributes_reply_t> a{xcb_get_window_attributes_reply(c_, cookies[i], nullptr)};
    // Viewable means mapped with all ancestors mapped; unmapped frames and hidden windows drop
    // out.
    if (a.r != nullptr && a.r->map_state == XCB_MAP_STATE_VIEWABLE) order.push_back(children[i]);
  }
  return order;
}

uint32_t ScreenStacking::TopOf(uint32_t window) {
  // Climbs parents until one's parent is the root. Example: client W in frame F under the root:
  // W's parent is F, so F is tried next, and F's parent is the root, giving F. Gives 0 after 8
  // levels, or when a query fails, as for the root, whose parent is none.
  for (int depth = 0; depth < 8 && Ok(); ++depth) {
    Freed<xcb_query_tree_reply_t> t{xcb_query_tree_reply(c_, xcb_query_tree(c_, window), nullptr)};
    if (t.r == nullptr) return 0;
    if (t.r->parent == root_) return window;
    window = t.r->parent;
  }
  return 0;
}

int ScreenStacking::RestacksOf(const std::set<uint32_t>& windows) {
  if (Ok()) std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));  // all sent so far
  int n = 0;
  while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
    // Masking 0x7f drops the bit marking an event sent by another client, so sent ClientMessages
    // count like any other.
    switch (e->response_type & 0x7f) {
      case XCB_CONFIGURE_NOTIFY:
        // One activation request answered by restacking a listed window and rewriting the stacking
        // list counts 3: the ClientMessage, the ConfigureNotify and the PropertyNotify.
        n += windows.count(reinterpret_cast<xcb_configure_notify_event_t*>(e)->window) != 0 ? 1 : 0;
        break;
      case XCB_CLIENT_MESSAGE:
        // Counts any activation request, whatever window it names.
        n += reinterpret_cast<xcb_client_message_event_t*>(e)->type == activeWindow_ ? 1 : 0;
        break;
      case XCB_PROPERTY_NOTIFY: {
        auto* p = reinterpret_cast<xcb_property_notify_event_t*>(e);
        n += p->window == root_ && p->atom == stackingList_ ? 1 : 0;
        break;
      }
      default:
        break;
    }
    std::free(e);
  }
  return n;
}

std::string ScreenStacking::AtomName(xcb_atom_t atom) {
  Freed<xcb_get_atom_name_reply_t> n{xcb_get_atom_name_reply(c_, xcb_get_atom_name(c_, atom), nullptr)};
  // "?" stands for an atom whose name the server did not give.
  return n.r != nullptr ? std::string(xcb_get_atom_name_name(n.r), xcb_get_atom_name_name_length(n.r)) : "?";
}

std::vector<ScreenStacking::Stir> ScreenStacking::Stirs() {
  std::vector<Stir> stirs;
  if (Ok()) std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));  // all sent so far
  while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
    switch (e->response_type & 0x7f) {
      case XCB_CLIENT_MESSAGE: {
        auto* m = reinterpret_cast<xcb_client_message_event_t*>(e);
        stirs.push_back({"ClientMessage " + AtomName(m->type), m->window});
        break;
      }
      case XCB_MAP_NOTIFY: {
        auto* m = reinterpret_cast<xcb_map_notify_event_t*>(e);
        // Only notices reported through the root's substructure, that is, about the root's
        // children.
        if (m->event == root_) stirs.push_back({"MapNotify", m->window});
        break;
      }
      case XCB_UNMAP_NOTIFY: {
        auto* u = reinterpret_cast<xcb_unmap_notify_event_t*>(e);
        if (u->event == root_) stirs.push_back({"UnmapNotify", u->window});
        break;
      }
      case XCB_CONFIGURE_NOTIFY: {
        auto* cfg = reinterpret_cast<xcb_configure_notify_event_t*>(e);
        // Leaves out changes to the root itself.
        if (cfg->event == root_ && cfg->window != root_) stirs.push_back({"ConfigureNotify", cfg->window});
        break;
      }
      case XCB_PROPERTY_NOTIFY: {
        auto* p = reinterpret_cast<xcb_property_notify_event_t*>(e);
        // Other root properties change often and are left out.
        if (p->window == root_ && (p->atom == activeWindow_ || p->atom == stackingList_))
          stirs.push_back({"PropertyNotify " + AtomName(p->atom), p->window});
        break;
      }
      default:
        break;
    }
    std::free(e);
  }
  return stirs;
}

}  // namespace testing_support
