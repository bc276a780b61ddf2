// The closed desk stays in front on a screen with a window manager: other clients' windows,
// minimising, unmapping, another desktop, a click on the backdrop and a new screen size never
// leave the child in front of something else or of a black screen. Each case does what a
// child, a task bar or another program does, then waits for the desk to be whole again.
#include <gtest/gtest.h>

#include <QRect>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/PreferencesFile.h"
#include "support/DeskOnScreen.h"
#include "support/OtherClientPopup.h"
#include "support/ScratchDir.h"
#include "support/ScreenStacking.h"
#include "support/XServer.h"

namespace {

namespace fs = std::filesystem;
using testing_support::DeskShown;
using testing_support::MainWindowArea;
using testing_support::OtherClientPopup;
using testing_support::ScreenStacking;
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

// Another client's override-redirect windows stay where their client put them, in front of the
// desk, and the desk stays whole around them: a notification over the desk, others in the black
// margin, and a screen locker over the whole screen. The program neither covers them nor restacks its
// windows against them, and it still covers another client's managed window meanwhile.
class PopupsOverTheDesk : public DeskInFront {
 protected:
  static constexpr uint32_t kPopupColour = 0xff00ff;
  static constexpr int kBand = 6;

  // The screen as it shows the idle desk: the same twice in a row.
  QImage SettledScreen() const {
    QImage last;
    QImage shot;
    XServer::WaitFor([&] {
      last = shot;
      shot = x_.Screenshot();
      return !shot.isNull() && shot == last;
    }, 30000);
    return shot;
  }

  // The frames of the program's windows (the root's children holding them) and the backdrop's.
  std::set<uint32_t> ProgramFrames(ScreenStacking& stack, uint32_t* backdrop, uint32_t* main) const {
    std::set<uint32_t> frames;
    for (const auto& w : x_.WindowsNamed("Pippadoon")) {
      const uint32_t top = stack.TopOf(w.id);
      if (top == 0) continue;
      frames.insert(top);
      if (w.width == 1280 && w.height == 1024) *backdrop = top;
      if (w.width == 1024 && w.height == 768) *main = top;
    }
    return frames;
  }

  // Empty when the popups stand in front of everything, showing in full, the program's windows
  // stand in front of the backdrop with the main window active, and the screen around the
  // popups shows what `desk` (the settled desk before them) showed.
  std::string NotAsExpected(ScreenStacking& stack, const std::vector<std::unique_ptr<OtherClientPopup>>& popups,
                            const QImage& desk) const {
    if (!x_.Running(program_)) return "the program has ended";
    uint32_t backdrop = 0, main = 0;
    const std::set<uint32_t> frames = ProgramFrames(stack, &backdrop, &main);
    if (backdrop == 0 || main == 0) return "the backdrop or the main window is not on the screen";
    const std::vector<uint32_t> order = stack.Order();
    auto at = [&](uint32_t w) { return std::find(order.begin(), order.end(), w) - order.begin(); };
    for (uint32_t frame : frames) {
      if (frame != backdrop && at(frame) < at(backdrop)) return "a window of the program stands behind the backdrop";
      for (const auto& popup : popups) {
        if (at(popup->Id()) >= static_cast<long>(order.size())) return "a popup is not on the screen";
        if (at(popup->Id()) < at(frame)) return "a window of the program stands in front of a popup";
      }
    }
    if (x_.ActiveWindow() != MainWindow()) return "the main window is not active";
    const QImage shot = x_.Screenshot();
    if (shot.size() != desk.size()) return "no screenshot";
    auto inPopup = [&](QPoint p) {
      return std::any_of(popups.begin(), popups.end(), [&](const auto& popup) { return popup->Area().contains(p); });
    };
    auto where = [](QPoint p) { return " at " + std::to_string(p.x()) + "," + std::to_string(p.y()); };
    // Around each popup, a band as wide as kBand, and the main window's corners and centre and
    // the margin's points DeskShown looks at: as on the desk before (the desk's clock lies
    // elsewhere). In each popup: the popup's colour.
    std::vector<QPoint> around;
    const QRect window = MainWindowArea(shot.size());
    for (QPoint p : {window.center(), window.topLeft(), window.topRight(), window.bottomLeft(), window.bottomRight(),
                     QPoint(0, 0), QPoint(shot.width() - 1, shot.height() - 1), window.topLeft() - QPoint(1, 1),
                     window.bottomRight() + QPoint(1, 1)})
      around.push_back(p);
    for (const auto& popup : popups) {
      const QRect band = popup->Area().adjusted(-kBand, -kBand, kBand, kBand) & shot.rect();
      for (int y = band.top(); y <= band.bottom(); ++y) {
        for (int x = band.left(); x <= band.right(); ++x) {
          const QPoint p(x, y);
          if (popup->Area().contains(p)) {
            if (!testing_support::SameColour(shot.pixel(p), kPopupColour)) return "a popup is covered" + where(p);
          } else {
            around.push_back(p);
          }
        }
      }
    }
    for (QPoint p : around) {
      if (!inPopup(p) && shot.pixel(p) != desk.pixel(p)) return "the desk does not show" + where(p);
    }
    return {};
  }
};

TEST_F(PopupsOverTheDesk, StayInFrontOfTheWholeDesk) {
  struct Case {
    const char* name;
    std::vector<QRect> popups;
  };
  const Case cases[] = {
      {"a notification over the desk, one in the margin and a tool tip in the margin",
       {QRect(700, 500, 200, 60), QRect(900, 900, 200, 60), QRect(20, 20, 20, 20)}},
      {"a screen locker over the whole screen", {QRect(0, 0, 1280, 1024)}},
  };
  const QImage desk = SettledScreen();
  // The desk keeper's requests as the desk comes up are answered (the restack that comes with
  // them is no answer to the popups).
  ASSERT_TRUE(XServer::WaitFor([&] { return x_.KeptAbove("Pippadoon"); })) << "the desk is not kept above";
  ScreenStacking stack(x_.DisplayName());
  ASSERT_TRUE(stack.Ok());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::unique_ptr<OtherClientPopup>> popups;
    for (QRect area : c.popups) {
      popups.push_back(std::make_unique<OtherClientPopup>(x_.DisplayName(), area, kPopupColour));
      ASSERT_TRUE(popups.back()->Ok());
    }
    std::string why;
    EXPECT_TRUE(XServer::WaitFor([&] { return (why = NotAsExpected(stack, popups, desk)).empty(); }, 30000)) << why;
    // Nobody restacks or activates windows while they stay, moved about as a tool tip is: the
    // program's windows stay where they stand. A keeper that restacks against a popup does so
    // at each change it looks at, and again after each repair: seen within its longest pause
    // (1.6 s) between two looks.
    uint32_t backdrop = 0, main = 0;
    const std::set<uint32_t> frames = ProgramFrames(stack, &backdrop, &main);
    stack.RestacksOf(frames);
    const QPoint at = c.popups.front().topLeft();
    ASSERT_TRUE(popups.front()->MoveTo(at + QPoint(0, 1)));
    ASSERT_TRUE(popups.front()->MoveTo(at));
    int restacks = 0;
    EXPECT_FALSE(XServer::WaitFor([&] { return (restacks += stack.RestacksOf(frames)) > 0; }, 4000))
        << restacks << " restacks or activations";
    EXPECT_EQ(NotAsExpected(stack, popups, desk), "");
    // Gone again: the desk is whole.
    popups.clear();
    EXPECT_EQ(WaitForDesk(), "");
  }
  // Another client's window still goes behind the desk while a popup stays in front of both.
  std::vector<std::unique_ptr<OtherClientPopup>> popups;
  popups.push_back(std::make_unique<OtherClientPopup>(x_.DisplayName(), QRect(700, 500, 200, 60), kPopupColour));
  const uint32_t other = x_.OpenOtherClientWindow(400, 300, 480, 400, "other client", {"ABOVE"});
  ASSERT_NE(other, 0u);
  ASSERT_TRUE(XServer::WaitFor([&] { return x_.Viewable(other); }, 30000));
  x_.Xdotool({"windowactivate", std::to_string(other)});
  std::string why;
  EXPECT_TRUE(XServer::WaitFor([&] { return (why = NotAsExpected(stack, popups, desk)).empty(); }, 60000)) << why;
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
