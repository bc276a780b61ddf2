// The real program on its own X server, driven with xdotool: each enabled launcher clicked
// shows its page; the pointer over a launcher animates it; the big cursor follows the mouse.
//
// What a page looks like comes from the same window built here offscreen on the same art:
// for each launcher page the test picks probe points inside the page area where that page
// shows a flat colour that neither home nor the page clicked before shows there, and the
// screen must show those colours.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QImage>
#include <QPoint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/PreferencesFile.h"
#include "assets/ArtStore.h"
#include "assets/Pictures.h"
#include "framework/PagePanel.h"
#include "mainwindow/backgroundWindow.h"
#include "platform/pictures/ResourceFork.h"
#include "support/DeskOnScreen.h"
#include "support/GuiKit.h"
#include "support/ScratchDir.h"
#include "support/XServer.h"

namespace {

namespace fs = std::filesystem;
using testing_support::XServer;

// The main window, 1024 x 768, centred on the 1280 x 1024 screen.
const QPoint kOrigin(128, 128);

int Distance(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

struct Probe {
  QPoint at;  // window coordinates
  QRgb colour;
};

struct LauncherPage {
  const char* launcher;
  int page;
  std::vector<Probe> probes;
};

// Renders every page of the window offscreen and picks, per launcher page, flat points that
// tell it from home and from the page clicked before it.
std::vector<LauncherPage> PagesWithProbes() {
  // In the order they are clicked: pages that may still look alike (panels not drawn yet) are
  // never next to each other.
  std::vector<LauncherPage> pages = {{"writeButCanvas", 1, {}}, {"puzzleButCanvas", 9, {}},
                                     {"paintButCanvas", 2, {}}, {"musicButCanvas", 14, {}},
                                     {"drawButCanvas", 3, {}},  {"flashcardsButCanvas", 8, {}}};
  pf::ResourceFork::Install(pd::ArtStore::Make());
  std::vector<QImage> shots;
  {
    auto& window = pd::backgroundWindow::Get();
    for (int page = 0; page < 19; ++page) {
      window.Find<fw::PagePanel>("mainPanel")->SetValue(page);
      shots.push_back(testing_support::Grab(window));
    }
    pd::backgroundWindow::Release();
  }
  pd::ReleasePictures();
  pf::ResourceFork::Install(nullptr);
  // A flat point of `mine` where `other` shows another colour, if there is one.
  auto firstDifference = [](const QImage& mine, const QImage& other, std::vector<Probe>& probes) {
    for (int y = 40; y < 505; y += 9) {
      for (int x = 38; x < 703; x += 13) {
        const QRgb c = mine.pixel(x, y);
        bool flat = Distance(other.pixel(x, y), c) > 10;
        for (int dy = -3; dy <= 3 && flat; ++dy) {
          for (int dx = -3; dx <= 3 && flat; ++dx) flat = Distance(mine.pixel(x + dx, y + dy), c) == 0;
        }
        if (flat) {
          probes.push_back({QPoint(x, y), c});
          return true;
        }
      }
    }
    return false;
  };
  for (size_t i = 0; i < pages.size(); ++i) {
    LauncherPage& p = pages[i];
    const QImage& mine = shots[static_cast<size_t>(p.page)];
    bool told = firstDifference(mine, shots[0], p.probes);
    if (i > 0) told = told && firstDifference(mine, shots[static_cast<size_t>(pages[i - 1].page)], p.probes);
    if (!told) p.probes.clear();
  }
  return pages;
}

class MainWindowOnScreen : public testing::Test {
 protected:
  void SetUp() override {
    exe_ = std::getenv("PIPPADOON_EXE");
    ASSERT_NE(exe_, nullptr);
    fs::create_directories(scratch_ / "home/Documents");
    ASSERT_TRUE(x_.Start(1280, 1024));
  }

  pid_t StartProgram(bool bigCursor) {
    pd::PDPreferences prefs;
    prefs.parentPassword = "secret";
    prefs.writeEnabled = prefs.drawEnabled = prefs.paintEnabled = prefs.musicEnabled = prefs.gamesEnabled =
        true;
    prefs.flashcardsEnabled = prefs.calculatorEnabled = prefs.dictionaryEnabled = true;
    prefs.KidFriendlyCursor = bigCursor;
    scratch_.Write("home/.config/" + pd::PreferencesFile::kFileName, pd::PreferencesFile::Format(prefs));
    pid_t pid = x_.StartProgram(
        exe_, {}, {{"HOME", scratch_ / "home"}, {"XDG_CONFIG_HOME", scratch_ / "home/.config"}});
    // Shown: the window's centre is no longer the black backdrop.
    const auto shown = [](const QImage& s) {
      return !s.isNull() && Distance(s.pixel(kOrigin + QPoint(512, 300)), qRgb(0, 0, 0)) > 30;
    };
    if (pid > 0 && !shown(x_.WaitForScreen(shown, XServer::kStartMs))) ADD_FAILURE() << "the desk did not show";
    return pid;
  }

  // The centre of a control of the main window, on the screen.
  static QPoint CentreOf(const char* name) {
    for (const auto& row : pd::backgroundWindow::Rows()) {
      if (row.name == name) return kOrigin + QPoint(row.left + row.width / 2, row.top + row.height / 2);
    }
    ADD_FAILURE() << "no row " << name;
    return {};
  }

  void MoveTo(QPoint p) { x_.Xdotool({"mousemove", std::to_string(p.x()), std::to_string(p.y())}); }

  const char* exe_ = nullptr;
  testing_support::ScratchDir scratch_;
  XServer x_;
};

TEST_F(MainWindowOnScreen, EachLauncherShowsItsPage) {
  const auto pages = PagesWithProbes();
  pid_t program = StartProgram(false);
  ASSERT_GT(program, 0);
  for (const auto& p : pages) {
    SCOPED_TRACE(p.launcher);
    ASSERT_FALSE(p.probes.empty()) << "no point tells page " << p.page << " from home and the page before";
    const QPoint at = CentreOf(p.launcher);
    x_.Xdotool({"mousemove", std::to_string(at.x()), std::to_string(at.y()), "click", "1"});
    auto shows = [&](const QImage& shot) {
      for (const Probe& probe : p.probes) {
        if (Distance(shot.pixel(kOrigin + probe.at), probe.colour) > 4) return false;
      }
      return true;
    };
    QImage shot = x_.WaitForScreen(shows);
    EXPECT_TRUE(shows(shot)) << "page " << p.page << " did not show";
  }
  EXPECT_TRUE(x_.Running(program));
}

TEST_F(MainWindowOnScreen, PointerOverALauncherAnimatesIt) {
  pid_t program = StartProgram(false);
  ASSERT_GT(program, 0);
  const QPoint centre = CentreOf("writeButCanvas");
  const QPoint away = kOrigin + QPoint(500, 700);
  MoveTo(away);
  const QImage rest = x_.WaitForScreen([](const QImage& s) { return testing_support::DeskShown(s); });
  auto differsFromRest = [&](const QImage& shot) {
    int changed = 0;
    for (int y = -50; y <= 50; y += 5) {
      for (int x = -95; x <= 95; x += 5) {
        changed += Distance(shot.pixel(centre + QPoint(x, y)), rest.pixel(centre + QPoint(x, y))) > 60;
      }
    }
    return changed > 20;
  };
  // The animation lasts under a second, and on a loaded machine a screenshot can take a good
  // part of that: each entry of the pointer starts it again, until a frame is seen.
  bool animated = false;
  for (int entry = 0; entry < 6 && !animated; ++entry) {
    MoveTo(away);
    MoveTo(centre);
    animated = differsFromRest(x_.WaitForScreen(differsFromRest, 3000));
  }
  EXPECT_TRUE(animated) << "no frame changed";
  // Two cycles of seven frames, 50 ms apart: back at rest within a few seconds.
  MoveTo(away);
  QImage after = x_.WaitForScreen([&](const QImage& s) { return !differsFromRest(s); });
  EXPECT_FALSE(differsFromRest(after)) << "the animation did not come back to its first frame";
  EXPECT_TRUE(x_.Running(program));
}

TEST_F(MainWindowOnScreen, BigCursorFollowsTheMouse) {
  pid_t program = StartProgram(true);
  ASSERT_GT(program, 0);
  // The home page's flat inside: nothing but the overlay draws there.
  const QPoint spot = kOrigin + QPoint(120, 100);
  MoveTo(kOrigin + QPoint(600, 420));
  const QImage before = x_.WaitForScreen([&](const QImage& s) { return !s.isNull(); }, 1000);
  auto overlayAt = [&](const QImage& shot, QPoint p) {
    int changed = 0;
    for (int y = 0; y < 60; y += 3) {
      for (int x = 0; x < 45; x += 3)
        changed += Distance(shot.pixel(p + QPoint(x, y)), before.pixel(p + QPoint(x, y))) > 60;
    }
    return changed > 10;
  };
  EXPECT_FALSE(overlayAt(before, spot));
  MoveTo(spot);
  QImage shot = x_.WaitForScreen([&](const QImage& s) { return overlayAt(s, spot); });
  EXPECT_TRUE(overlayAt(shot, spot)) << "the big cursor did not come to the mouse";
  // The tip of the arrow is the overlay's top-left pixel, on the mouse point.
  EXPECT_GT(Distance(shot.pixel(spot + QPoint(1, 1)), before.pixel(spot + QPoint(1, 1))), 60);
  const QPoint next = spot + QPoint(200, 150);
  MoveTo(next);
  shot = x_.WaitForScreen([&](const QImage& s) { return overlayAt(s, next) && !overlayAt(s, spot); });
  EXPECT_TRUE(overlayAt(shot, next));
  EXPECT_FALSE(overlayAt(shot, spot)) << "the overlay stayed behind";
  EXPECT_TRUE(x_.Running(program));
}

TEST_F(MainWindowOnScreen, BigCursorLetsAnIdleDeskSleepAndWakesWithTheMouse) {
  pid_t program = StartProgram(true);
  ASSERT_GT(program, 0);
  const QPoint spot = kOrigin + QPoint(120, 100);
  MoveTo(kOrigin + QPoint(600, 420));
  const QImage before = x_.WaitForScreen([&](const QImage& s) { return !s.isNull(); }, 1000);
  auto overlayAt = [&](const QImage& shot, QPoint p) {
    int changed = 0;
    for (int y = 0; y < 60; y += 3) {
      for (int x = 0; x < 45; x += 3)
        changed += Distance(shot.pixel(p + QPoint(x, y)), before.pixel(p + QPoint(x, y))) > 60;
    }
    return changed > 10;
  };
  MoveTo(spot);
  ASSERT_TRUE(overlayAt(x_.WaitForScreen([&](const QImage& s) { return overlayAt(s, spot); }), spot));
  // The follower rests once the pointer has been still for 50 ticks, which the screenshots
  // waited for above outlast; the next motion wakes it and the overlay comes to the pointer.
  // (What an idle desk then costs is measured by bench/startup_bench, not by a test.)
  const QPoint next = spot + QPoint(300, 200);
  MoveTo(next);
  QImage shot = x_.WaitForScreen([&](const QImage& s) { return overlayAt(s, next) && !overlayAt(s, spot); });
  EXPECT_TRUE(overlayAt(shot, next)) << "the big cursor did not wake with the mouse";
  EXPECT_TRUE(x_.Running(program));
}

}  // namespace
