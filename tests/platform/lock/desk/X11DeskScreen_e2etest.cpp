// A cover's place against a real X server: placed right below the window it is to stand below,
// over its monitor; where that window is gone, the server refuses the request whole and the
// cover stays where it was (the keeper then does not map it: a cover placed without its restack
// would stand above the desk).
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/lock/desk/X11DeskScreen.h"
#include "support/XServer.h"

namespace {

using testing_support::XServer;
using Connection = std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)>;

xcb_window_t NewWindow(xcb_connection_t* c, xcb_window_t root, int x, int y, int width, int height) {
  const xcb_window_t w = xcb_generate_id(c);
  const uint32_t overrideRedirect = 1;
  xcb_create_window(c, XCB_COPY_FROM_PARENT, w, root, x, y, width, height, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                    XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT, &overrideRedirect);
  xcb_map_window(c, w);
  return w;
}

std::vector<xcb_window_t> Stacking(xcb_connection_t* c, xcb_window_t root) {
  std::vector<xcb_window_t> order;
  if (xcb_query_tree_reply_t* t = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr)) {
    const xcb_window_t* children = xcb_query_tree_children(t);
    order.assign(children, children + xcb_query_tree_children_length(t));
    std::free(t);
  }
  return order;
}

pf::DeskSnapshot::Area Geometry(xcb_connection_t* c, xcb_window_t w) {
  pf::DeskSnapshot::Area a;
  if (xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr)) {
    a = {g->x, g->y, g->width, g->height};
    std::free(g);
  }
  return a;
}

TEST(X11DeskScreen, PlacesACoverRightBelowTheDeskOrNotAtAll) {
  XServer x;
  ASSERT_TRUE(x.Start(1280, 480));
  Connection c(xcb_connect(x.DisplayName().c_str(), nullptr), xcb_disconnect);
  ASSERT_EQ(xcb_connection_has_error(c.get()), 0);
  const xcb_setup_t* setup = xcb_get_setup(c.get());
  const xcb_window_t root = xcb_setup_roots_iterator(setup).data->root;
  pf::X11DeskScreen screen(c.get(), root, setup->resource_id_base, setup->resource_id_mask);

  const xcb_window_t below = NewWindow(c.get(), root, 0, 0, 100, 100);
  const xcb_window_t desk = NewWindow(c.get(), root, 0, 0, 640, 480);
  const xcb_window_t above = NewWindow(c.get(), root, 0, 0, 100, 100);
  const xcb_window_t cover = NewWindow(c.get(), root, 10, 10, 20, 20);
  using Kind = pf::DeskRequest::Kind;
  ASSERT_TRUE(screen.PlaceCover({Kind::kCover, cover, desk, 640, 0, 640, 480}));
  EXPECT_EQ(Stacking(c.get(), root), (std::vector<xcb_window_t>{below, cover, desk, above}));
  EXPECT_EQ(Geometry(c.get(), cover), (pf::DeskSnapshot::Area{640, 0, 640, 480}));

  xcb_destroy_window(c.get(), desk);
  EXPECT_FALSE(screen.PlaceCover({Kind::kCover, cover, desk, 0, 0, 1280, 480}));
  EXPECT_EQ(Geometry(c.get(), cover), (pf::DeskSnapshot::Area{640, 0, 640, 480}));
  EXPECT_EQ(Stacking(c.get(), root), (std::vector<xcb_window_t>{below, cover, above}));
}

}  // namespace
