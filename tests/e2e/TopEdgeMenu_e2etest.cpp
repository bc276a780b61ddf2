// The menu bar at the top edge of the screen, under the window managers of the desktops families
// run, read from the X server's framebuffer: while standard security is off, a 2-pixel strip
// lies along the whole top edge, in front of the desk; the pointer at the top edge brings the
// program's menu bar (File, Edit) there, and it goes when the pointer leaves; after another
// client's window across the top edge has come and gone behind the desk, the pointer at the top
// edge brings the menu bar again; another client's notification at the top edge stays in front
// of the strip, and the pointer beside it brings the menu bar.
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QImage>
#include <QRect>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/PreferencesFile.h"
#include "support/DeskOnScreen.h"
#include "support/OtherClientPopup.h"
#include "support/ScratchDir.h"
#include "support/XServer.h"

namespace {

namespace fs = std::filesystem;
using testing_support::SameColour;
using testing_support::WindowManager;
using testing_support::XServer;

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 1024;
// The top of the screen above the main window (which stands at y 128): black backdrop, or the
// menu bar over it.
const QRect kMenuBarBand(0, 3, kScreenWidth, 12);
// Where the bar's first two menus, "File" and "Edit", are written.
const QRect kMenuTitles(0, 2, 80, 15);

// The menu bar shows: the band is the bar's light colour all along, its titles written dark.
bool MenuBarShows(const QImage& shot) {
  if (shot.isNull()) return false;
  for (int x = 100; x < kScreenWidth; x += 50) {
    const QRgb p = shot.pixel(x, kMenuBarBand.center().y());
    if (qGray(p) < 200) return false;
  }
  int dark = 0;
  for (int y = kMenuTitles.top(); y <= kMenuTitles.bottom(); ++y) {
    for (int x = kMenuTitles.left(); x <= kMenuTitles.right(); ++x) dark += qGray(shot.pixel(x, y)) < 100;
  }
  return dark >= 20;
}

// Nothing but the black backdrop above the main window.
bool TopIsBlack(const QImage& shot) {
  if (shot.isNull()) return false;
  for (int y = 0; y < 120; y += 7) {
    for (int x = 0; x < kScreenWidth; x += 40) {
      if (!SameColour(shot.pixel(x, y), qRgb(0, 0, 0))) return false;
    }
  }
  return true;
}

class TopEdgeMenu : public testing::TestWithParam<WindowManager> {
 protected:
  void SetUp() override {
    const char* exe = std::getenv("PIPPADOON_EXE");
    ASSERT_NE(exe, nullptr);
    // A parent has set the desk up without standard security: the menu bar may show at the top.
    pd::PDPreferences prefs;
    prefs.parentPassword = "secret";
    prefs.writeEnabled = true;
    prefs.UseStandardSecurity = false;
    scratch_.Write("home/.config/" + pd::PreferencesFile::kFileName, pd::PreferencesFile::Format(prefs));
    fs::create_directories(scratch_ / "home/Documents");
    ASSERT_TRUE(x_.Start(kScreenWidth, kScreenHeight));
    ASSERT_TRUE(x_.StartWindowManager(GetParam())) << XServer::NameOf(GetParam()) << " did not start";
    program_ = x_.StartProgram(exe, {},
                               {{"HOME", scratch_ / "home"}, {"XDG_CONFIG_HOME", scratch_ / "home/.config"}});
    ASSERT_GT(program_, 0);
    ASSERT_TRUE(testing_support::DeskShown(x_.WaitForScreen(testing_support::DeskShown, XServer::kStartMs)))
        << "the desk did not show";
  }

  // The viewable 2-pixel high windows: the strip.
  std::vector<QRect> Strips() const {
    std::vector<QRect> strips;
    for (const char* name : {"", "pippadoon"}) {
      for (const auto& w : x_.WindowsNamed(name)) {
        if (w.height == 2) strips.emplace_back(w.x, w.y, w.width, w.height);
      }
    }
    return strips;
  }

  // Whether the window manager has taken `window` over: it lists it among its clients.
  bool Managed(uint32_t window) const {
    xcb_connection_t* c = xcb_connect(x_.DisplayName().c_str(), nullptr);
    const uint32_t root =
        xcb_connection_has_error(c) == 0 ? xcb_setup_roots_iterator(xcb_get_setup(c)).data->root : 0;
    xcb_disconnect(c);
    const std::vector<uint32_t> clients = x_.Property32(root, "_NET_CLIENT_LIST");
    return root != 0 && std::find(clients.begin(), clients.end(), window) != clients.end();
  }

  // The pointer comes to the top edge from the middle of the screen.
  void PointerToTheTopEdge() const { x_.Xdotool({"mousemove", "640", "500", "mousemove", "640", "0"}); }
  void PointerAway() const { x_.Xdotool({"mousemove", "640", "600"}); }

  testing_support::ScratchDir scratch_;
  XServer x_;
  pid_t program_ = -1;
};

TEST_P(TopEdgeMenu, ThePointerAtTheTopEdgeBringsTheMenuBar) {
  std::vector<QRect> strips;
  EXPECT_TRUE(XServer::WaitFor([&] {
    strips = Strips();
    return strips.size() == 1 && strips[0] == QRect(0, 0, kScreenWidth, 2);
  })) << strips.size()
      << " strips, the first at "
      << (strips.empty() ? std::string("-")
                         : std::to_string(strips[0].width()) + "x2+" + std::to_string(strips[0].x()) + "+" +
                               std::to_string(strips[0].y()));

  PointerToTheTopEdge();
  QImage shot = x_.WaitForScreen(MenuBarShows);
  ASSERT_TRUE(MenuBarShows(shot)) << "no menu bar at the top edge";
  PointerAway();
  ASSERT_TRUE(TopIsBlack(x_.WaitForScreen(TopIsBlack))) << "the menu bar stayed after the pointer left";

  // Another client's window across the top edge takes the focus; the desk keeper puts it behind
  // the desk, and the window manager restacks.
  // (i3 keeps it unmapped behind the full-screen backdrop: it counts once it is managed.)
  const uint32_t other = x_.OpenOtherClientWindow(0, 0, kScreenWidth, 100, "Across the top edge");
  ASSERT_NE(other, 0u);
  ASSERT_TRUE(XServer::WaitFor([&] { return Managed(other); }))
      << "the window manager did not take the window over";
  ASSERT_TRUE(TopIsBlack(x_.WaitForScreen(TopIsBlack))) << "the other window stayed in front of the desk";
  PointerToTheTopEdge();
  shot = x_.WaitForScreen(MenuBarShows);
  EXPECT_TRUE(MenuBarShows(shot)) << "no menu bar at the top edge after another window came and went";
  PointerAway();
  ASSERT_TRUE(TopIsBlack(x_.WaitForScreen(TopIsBlack))) << "the menu bar stayed after the pointer left";

  // Another client's notification at the top right, over the strip (mapped after it, past the
  // window manager): it stays in front of the strip, as it stays in front of the desk (a window
  // that raises itself whenever it is covered would otherwise take turns with the strip), and
  // the pointer at the top edge beside it brings the menu bar.
  const QRect notification(kScreenWidth - 400, 0, 400, 90);
  testing_support::OtherClientPopup popup(x_.DisplayName(), notification, 0xffffff);
  ASSERT_TRUE(popup.Ok());
  const auto notificationAtTheEdge = [&](const QImage& s) {
    return !s.isNull() && SameColour(s.pixel(notification.center().x(), 0), qRgb(255, 255, 255)) &&
           SameColour(s.pixel(notification.center().x(), 1), qRgb(255, 255, 255));
  };
  ASSERT_TRUE(notificationAtTheEdge(x_.WaitForScreen(notificationAtTheEdge)));
  x_.Xdotool({"mousemove", "640", "500", "mousemove", std::to_string(notification.left() - 200), "0"});
  shot = x_.WaitForScreen(MenuBarShows);
  EXPECT_TRUE(MenuBarShows(shot)) << "no menu bar at the top edge beside another client's notification";
  PointerAway();
  ASSERT_TRUE(XServer::WaitFor([&] { return !MenuBarShows(x_.Screenshot()); }))
      << "the menu bar stayed after the pointer left";
  EXPECT_TRUE(notificationAtTheEdge(x_.WaitForScreen(notificationAtTheEdge)))
      << "the strip covered the notification";
  EXPECT_TRUE(x_.Running(program_));
  if (const char* dir = std::getenv("PIPPADOON_BINARY_DIR"); dir != nullptr && !MenuBarShows(shot))
    shot.save(QString(dir) + "/e2e-top-edge-" + QString::fromStdString(XServer::NameOf(GetParam())) + ".png");
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, TopEdgeMenu,
                         testing::Values(WindowManager::kOpenbox, WindowManager::kI3),
                         [](const testing::TestParamInfo<WindowManager>& info) {
                           return XServer::NameOf(info.param);
                         });

}  // namespace
