// The held-key query against a real X server, with keys pressed by another client (xdotool),
// as a child's keyboard would.
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <memory>
#include <optional>

#include "platform/session/X11KeyState.h"
#include "support/XServer.h"

namespace {

using testing_support::XServer;

constexpr int kKeyA = 38;  // X key code of the A key (evdev 30 + 8)
constexpr int kKeyS = 39;

TEST(X11KeyState, FollowsKeysHeldAndReleasedByAnotherClient) {
  XServer x;
  ASSERT_TRUE(x.Start(640, 480));
  std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> c(xcb_connect(x.DisplayName().c_str(), nullptr),
                                                                     xcb_disconnect);
  ASSERT_EQ(xcb_connection_has_error(c.get()), 0);
  auto down = [&](int code) { return pf::X11KeyState::IsDown(c.get(), code); };

  EXPECT_EQ(down(kKeyA), std::optional<bool>(false));
  ASSERT_EQ(x.Xdotool({"keydown", "a"}), 0);
  // Another client's requests reach the server in their own time: wait for the key.
  EXPECT_TRUE(XServer::WaitFor([&] { return down(kKeyA) == std::optional<bool>(true); }));
  EXPECT_EQ(down(kKeyS), std::optional<bool>(false));
  ASSERT_EQ(x.Xdotool({"keyup", "a"}), 0);
  EXPECT_TRUE(XServer::WaitFor([&] { return down(kKeyA) == std::optional<bool>(false); }));

  // Codes outside X's 8..255 and a missing connection have no answer.
  for (int code : {-1, 0, 7, 256, 1000}) EXPECT_EQ(down(code), std::nullopt) << code;
  EXPECT_EQ(pf::X11KeyState::IsDown(nullptr, kKeyA), std::nullopt);
}

}  // namespace
