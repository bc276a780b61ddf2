// The closed desk stays in front on a screen with a window manager: other clients' windows,
// minimising, unmapping, another desktop, a click on the backdrop and a new screen size never
// leave the child in front of something else or of a black screen. Each case does what a
// child, a task bar or another program does, then waits for the desk to be whole again.
#include <gtest/gtest.h>

#include <QRect>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/PreferencesFile.h"
#include "support/DeskOnScreen.h"
#include "support/ScratchDir.h"
#include "support/XServer.h"

namespace {

namespace fs = std::filesystem;
using testing_support::DeskShown;
using testing_support::MainWindowArea;
using testing_support::XServer;

class DeskInFront : public testing::Test {
 protected:
  void SetUp() override {
    const char* exe = std::getenv("PIPPADOON_EXE");
    ASSERT_NE(exe, nullptr);
    pd::PDPreferences prefs;
    prefs.parentPassword = "secret";
    prefs.writeEnabled = prefs.paintEnabled = true;
    prefs.UseStandardSecurity = true;
    scratch_.Write("home/.config/" + pd::PreferencesFile::kFileName, pd::PreferencesFile::Format(prefs));
    fs::create_directories(scratch_ / "home/Documents");
    ASSERT_TRUE(StartServer());
    ASSERT_TRUE(x_.StartWindowManager());
    program_ = x_.StartProgram(exe, {}, {{"HOME", scratch_ / "home"}, {"XDG_CONFIG_HOME", scratch_ / "home/.config"}});
    ASSERT_GT(program_, 0);
    ASSERT_EQ(WaitForDesk(), "");
  }

  virtual bool StartServer() { return x_.Start(1280, 1024); }

  // The window of the program named Pippadoon with this size, or 0.
  uint32_t Window(int width, int height) const {
    for (const auto& w : x_.WindowsNamed("Pippadoon")) {
      if (w.width == width && w.height == height) return w.id;
    }
    return 0;
  }
  uint32_t MainWindow() const { return Window(1024, 768); }

  // Empty when the desk is whole on a screen of `screen`: the main window centred and active,
  // the backdrop covering the screen, the main window's art on the screen.
  std::string NotInFront(QSize screen) const {
    if (!x_.Running(program_)) return "the program has ended";
    const QRect area = MainWindowArea(screen);
    bool backdrop = false, main = false;
    uint32_t mainId = 0;
    for (const auto& w : x_.WindowsNamed("Pippadoon")) {
      backdrop |= w.x == 0 && w.y == 0 && w.width == screen.width() && w.height == screen.height();
      if (w.x == area.x() && w.y == area.y() && w.width == 1024 && w.height == 768) {
        main = true;
        mainId = w.id;
      }
    }
    if (!backdrop) return "the backdrop does not cover the screen";
    if (!main) return "no main window centred on the screen";
    if (x_.ActiveWindow() != mainId) return "the main window is not active";
    const QImage shot = x_.Screenshot();
    if (shot.size() != screen) return "the screen has another size";
    if (!DeskShown(shot)) return "the desk does not show";
    return {};
  }

  std::string WaitForDesk(QSize screen = QSize(1280, 1024)) {
    std::string why;
    XServer::WaitFor([&] { return (why = NotInFront(screen)).empty(); }, 60000);
    return why;
  }

  void Click(QPoint p) { x_.Xdotool({"mousemove", std::to_string(p.x()), std::to_string(p.y()), "click", "1"}); }

  testing_support::ScratchDir scratch_;
  XServer x_;
  pid_t program_ = -1;
};

TEST_F(DeskInFront, ComesBackInFrontOfAnotherClientsWindow) {
  // A message window, a window that asks to stay above, a full-screen one; each takes the
  // focus as a task bar would give it.
  const std::vector<std::vector<std::string>> cases = {{}, {"ABOVE"}, {"FULLSCREEN"}, {"ABOVE", "STICKY"}};
  int n = 0;
  for (const auto& states : cases) {
    const std::string name = "other client " + std::to_string(++n);
    SCOPED_TRACE(name);
    const uint32_t other = x_.OpenOtherClientWindow(400, 300, 480, 400, name, states);
    ASSERT_NE(other, 0u);
    ASSERT_TRUE(XServer::WaitFor([&] { return x_.Viewable(other); }, 30000));
    x_.Xdotool({"windowactivate", std::to_string(other)});
    EXPECT_EQ(WaitForDesk(), "");
  }
}

TEST_F(DeskInFront, ComesBackWhenMinimisedUnmappedOrLeftOnAnotherDesktop) {
  struct Case {
    const char* name;
    std::vector<std::string> xdotool;  // "{main}" and "{backdrop}" stand for the windows' ids
    bool unmaps;                       // the window named in the command leaves the screen first
  };
  const Case cases[] = {
      {"the main window minimised", {"windowminimize", "{main}"}, true},
      {"the main window unmapped", {"windowunmap", "{main}"}, true},
      {"the backdrop minimised", {"windowminimize", "{backdrop}"}, true},
      {"another desktop chosen", {"set_desktop", "1"}, false},
      {"Alt and the wheel",
       {"mousemove", "640", "512", "keydown", "alt", "click", "5", "click", "5", "keyup", "alt"},
       false},
      {"Ctrl+Alt and the wheel", {"keydown", "ctrl+alt", "click", "4", "keyup", "ctrl+alt"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> args;
    uint32_t target = 0;
    for (const std::string& a : c.xdotool) {
      if (a == "{main}" || a == "{backdrop}") {
        target = a == "{main}" ? MainWindow() : Window(1280, 1024);
        ASSERT_NE(target, 0u);
        args.push_back(std::to_string(target));
      } else {
        args.push_back(a);
      }
    }
    if (c.unmaps) {
      ASSERT_TRUE(x_.SeesUnmapAfter(target, [&] { x_.Xdotool(args); })) << "the command took no effect";
    } else {
      x_.Xdotool(args);
    }
    EXPECT_EQ(WaitForDesk(), "");
  }
}

TEST_F(DeskInFront, AClickOnTheBackdropLeavesTheKeysWithTheMainWindow) {
  const QPoint origin = MainWindowArea(QSize(1280, 1024)).topLeft();
  const QImage before = x_.Screenshot();
  Click(origin + testing_support::kParentsButton);
  // The quit panel opens: its place on the screen changes.
  ASSERT_TRUE(XServer::WaitFor([&] { return testing_support::QuitPanelOpened(x_.Screenshot(), before, origin); }, 30000))
      << "the parents' button did not open the quit panel";
  Click(QPoint(20, 20));
  Click(QPoint(1270, 1000));
  EXPECT_EQ(WaitForDesk(), "");
  x_.Xdotool({"type", "--delay", "30", "Wrong1"});
  x_.Xdotool({"key", "Return"});
  const QImage refused = x_.WaitForScreen(
      [&](const QImage& s) { return testing_support::QuitPanelRefusalShown(s, origin); }, 10000);
  EXPECT_TRUE(testing_support::QuitPanelRefusalShown(refused, origin)) << "the keys did not reach the quit panel";
}

// On a screen whose size can change (as a monitor's display mode does): the backdrop covers the
// new screen and the main window, with the parents' button, stands centred on it again.
class DeskOnAResizableScreen : public DeskInFront {
 protected:
  bool StartServer() override { return x_.StartResizable(1280, 1024); }
};

TEST_F(DeskOnAResizableScreen, FollowsAChangeOfTheScreenSize) {
  for (QSize size : {QSize(1024, 768), QSize(1152, 864), QSize(1400, 1050), QSize(1280, 1024)}) {
    const std::string mode = std::to_string(size.width()) + "x" + std::to_string(size.height());
    SCOPED_TRACE(mode);
    ASSERT_EQ(x_.RunTool("xrandr", {"-s", mode}), 0);
    EXPECT_EQ(WaitForDesk(size), "");
    if (const char* dir = std::getenv("PIPPADOON_BINARY_DIR"))
      x_.Screenshot().save(QString(dir) + "/e2e-screen-" + QString::fromStdString(mode) + ".png");
  }
  // The parents' button is where the parent expects it: a click opens the quit panel.
  const QPoint origin = MainWindowArea(QSize(1280, 1024)).topLeft();
  const QImage before = x_.Screenshot();
  Click(origin + testing_support::kParentsButton);
  EXPECT_TRUE(XServer::WaitFor([&] { return testing_support::QuitPanelOpened(x_.Screenshot(), before, origin); }, 30000))
      << "the parents' button did not open the quit panel";
}

}  // namespace
