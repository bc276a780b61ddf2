// The program on its own X server: it starts with a settings file, shows its main window
// centred in front of the black full-screen backdrop, keeps the keyboard and cannot be left
// through the window manager or the keyboard; SIGTERM ends it cleanly.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QElapsedTimer>
#include <QRect>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <string>

#include "app/PreferencesFile.h"
#include "support/DeskOnScreen.h"
#include "support/ScratchDir.h"
#include "support/XServer.h"

namespace {

namespace fs = std::filesystem;
using testing_support::DeskShown;
using testing_support::FocusRingAround;
using testing_support::PixelsOfColour;
using testing_support::XServer;

// The 1024 x 768 window centred on 1280 x 1024.
const QRect kWindow(128, 128, 1024, 768);

class Desk : public testing::Test {
 protected:
  void SetUp() override {
    exe_ = std::getenv("PIPPADOON_EXE");
    ASSERT_NE(exe_, nullptr);
    pd::PDPreferences prefs;
    prefs.parentPassword = "secret";
    prefs.writeEnabled = prefs.paintEnabled = true;
    prefs.UseStandardSecurity = true;
    prefs.UseEnhancedSecurity = true;
    scratch_.Write("home/.config/" + pd::PreferencesFile::kFileName, pd::PreferencesFile::Format(prefs));
    fs::create_directories(scratch_ / "home/Documents");
    ASSERT_TRUE(x_.Start(1280, 1024));
  }

  pid_t StartProgram() {
    return x_.StartProgram(exe_, {},
                           {{"HOME", scratch_ / "home"}, {"XDG_CONFIG_HOME", scratch_ / "home/.config"}});
  }

  // The program runs, its desk fills the screen with the main window in front, one of its
  // windows is active (when a window manager runs) and it holds the keyboard. Empty when all
  // holds, else what does not.
  std::string NotLocked(pid_t program, bool withWindowManager) const {
    if (!x_.Running(program)) return "the program has ended";
    if (!DeskShown(x_.Screenshot())) return "the desk does not show";
    auto windows = x_.WindowsNamed("Pippadoon");
    bool fullScreen = false;
    bool mainWindow = false;
    for (const auto& w : windows) {
      fullScreen |= w.x == 0 && w.y == 0 && w.width == 1280 && w.height == 1024;
      mainWindow |= w.x == kWindow.x() && w.y == kWindow.y() && w.width == 1024 && w.height == 768;
    }
    if (!fullScreen) return "no full-screen window";
    if (!mainWindow) return "no main window at its place";
    if (withWindowManager) {
      const uint32_t active = x_.ActiveWindow();
      bool ours = false;
      for (const auto& w : windows) ours |= w.id == active;
      if (!ours) return "active window " + std::to_string(active) + " is not the program's";
    }
    if (x_.TryGrabKeyboard() != 1) return "another client could take the keyboard";
    return {};
  }

  // Waits until the desk is locked (it may still be coming up).
  void ExpectLocked(pid_t program, bool withWindowManager) {
    std::string why;
    XServer::WaitFor([&] { return (why = NotLocked(program, withWindowManager)).empty(); }, XServer::kStartMs);
    EXPECT_EQ(why, "");
  }

  // The desk stays locked, looked at again and again for `ms`: an attempt that gets out is
  // seen also when it takes effect a little later. A moment of less than a second in which the
  // screen is being restacked (the window manager and the program answering the attempt) is
  // no way out; the desk must be whole again at the end.
  void ExpectStaysLocked(pid_t program, bool withWindowManager, int ms) {
    std::string why;
    QElapsedTimer unlocked;
    XServer::WaitFor([&] {
      why = NotLocked(program, withWindowManager);
      if (why.empty()) {
        unlocked.invalidate();
      } else if (!unlocked.isValid()) {
        unlocked.start();
      }
      return !x_.Running(program) || (unlocked.isValid() && unlocked.elapsed() > 1000);
    }, ms);
    if (!why.empty()) ExpectLocked(program, withWindowManager);
    EXPECT_FALSE(unlocked.isValid() && unlocked.elapsed() > 1000) << why;
  }

  uint32_t MainWindowId() const {
    for (const auto& w : x_.WindowsNamed("Pippadoon")) {
      if (w.width == 1024 && w.height == 768) return w.id;
    }
    return 0;
  }

  const char* exe_ = nullptr;
  testing_support::ScratchDir scratch_;
  XServer x_;
};

TEST_F(Desk, ShowsTheMainWindowCentredInFrontOfTheBackdrop) {
  pid_t program = StartProgram();
  ASSERT_GT(program, 0);
  QImage shot = x_.WaitForScreen(DeskShown, XServer::kStartMs);
  ASSERT_TRUE(DeskShown(shot));
  if (const char* dir = std::getenv("PIPPADOON_BINARY_DIR"))
    shot.save(QString(dir) + "/e2e-started-desk.png");
  ExpectLocked(program, false);
}

// What only some runs need is loaded when first needed, so a start maps none of it: the
// network stack (dictionary, updates), printing, the camera, speech and the synthesizer.
TEST_F(Desk, StartsWithoutTheLibrariesOnlySomeActivitiesNeed) {
  pid_t program = StartProgram();
  ASSERT_GT(program, 0);
  ASSERT_TRUE(DeskShown(x_.WaitForScreen(DeskShown, XServer::kStartMs)));
  std::ifstream maps("/proc/" + std::to_string(program) + "/maps");
  ASSERT_TRUE(maps.is_open());
  const std::string mapped((std::istreambuf_iterator<char>(maps)), std::istreambuf_iterator<char>());
  ASSERT_NE(mapped.find("libQt6Widgets"), std::string::npos) << "the program's own maps";
  for (const char* library : {"libQt6Network", "libQt6PrintSupport", "libQt6Multimedia", "pippadoon-network",
                              "pippadoon-print", "pippadoon-camera", "libespeak-ng", "libfluidsynth"}) {
    EXPECT_EQ(mapped.find(library), std::string::npos) << library;
  }
}

// A kill in the middle of a save leaves the writer's hidden temporary file: the next start
// takes those away beside the settings, the camera's settings and in the kinds' folders, and
// leaves the settings themselves and every other file.
TEST_F(Desk, StartRemovesTheLeftoversOfInterruptedSaves) {
  const std::string config = "home/.config/";
  const std::string write = "home/Documents/Pippadoon/Write/";
  const std::string leftovers[] = {
      config + "." + pd::PreferencesFile::kFileName + ".Ab12Cd",
      config + ".PippadoonAVPrefs.x9Y8z7",
      write + ".org.pippadoon.desktop.new.Q1w2E3",
  };
  const std::string kept[] = {config + ".other-program.Ab12Cd", write + "Story"};
  for (const std::string& name : leftovers) scratch_.Write(name, "half");
  for (const std::string& name : kept) scratch_.Write(name, "keep");
  const std::string settings =
      testing_support::ScratchDir::Read(scratch_ / (config + pd::PreferencesFile::kFileName));
  pid_t program = StartProgram();
  ASSERT_GT(program, 0);
  ASSERT_TRUE(DeskShown(x_.WaitForScreen(DeskShown, XServer::kStartMs)));
  for (const std::string& name : leftovers) EXPECT_FALSE(fs::exists(scratch_.Path() / name)) << name;
  for (const std::string& name : kept)
    EXPECT_EQ(testing_support::ScratchDir::Read(scratch_ / name), "keep") << name;
  EXPECT_EQ(testing_support::ScratchDir::Read(scratch_ / (config + pd::PreferencesFile::kFileName)),
            settings);
}

TEST_F(Desk, NoShortcutOrCloseRequestGetsOut) {
  ASSERT_TRUE(x_.StartWindowManager());
  pid_t program = StartProgram();
  ASSERT_GT(program, 0);
  ASSERT_TRUE(DeskShown(x_.WaitForScreen(DeskShown, XServer::kStartMs)));
  ExpectLocked(program, true);

  struct Attempt {
    const char* name;
    std::function<void()> run;
  };
  const Attempt attempts[] = {
      {"Alt+F4",
       [&] {
         x_.Xdotool({"key", "alt+F4"});
       }},
      {"Alt+Tab",
       [&] {
         x_.Xdotool({"key", "alt+Tab"});
       }},
      {"Ctrl+Q",
       [&] {
         x_.Xdotool({"key", "ctrl+q"});
       }},
      {"Ctrl+W",
       [&] {
         x_.Xdotool({"key", "ctrl+w"});
       }},
      {"Escape",
       [&] {
         x_.Xdotool({"key", "Escape"});
       }},
      {"Super",
       [&] {
         x_.Xdotool({"key", "super"});
       }},
      {"Ctrl+Alt+BackSpace",
       [&] {
         x_.Xdotool({"key", "ctrl+alt+BackSpace"});
       }},
      {"window manager close of the main window", [&] { x_.RequestClose(MainWindowId()); }},
      {"window manager close of every window",
       [&] {
         for (const auto& w : x_.WindowsNamed("Pippadoon")) x_.RequestClose(w.id);
       }},
      {"a click on the backdrop",
       [&] {
         x_.Xdotool({"mousemove", "20", "20", "click", "1"});
       }},
      {"a second client grabbing the keyboard", [&] { EXPECT_NE(x_.TryGrabKeyboard(), 0); }},
  };
  for (const Attempt& a : attempts) {
    SCOPED_TRACE(a.name);
    a.run();
    ExpectStaysLocked(program, true, 1500);
  }

  // SIGTERM: the ordinary quit road, exit status 0.
  int status = x_.StopProgram(program, XServer::kStepMs);
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(Desk, TakesTheKeyboardOnceAnotherClientGivesItBack) {
  ASSERT_TRUE(x_.StartWindowManager());
  ASSERT_TRUE(x_.HoldKeyboard());
  pid_t program = StartProgram();
  ASSERT_GT(program, 0);
  ASSERT_TRUE(DeskShown(x_.WaitForScreen(DeskShown, XServer::kStartMs)));
  EXPECT_TRUE(x_.Running(program));
  x_.ReleaseKeyboard();
  EXPECT_TRUE(XServer::WaitFor([&] { return x_.TryGrabKeyboard() == 1; })) << "the program took no keyboard";
  ExpectLocked(program, true);
}

// A menu (here a field's own, opened with the menu key) gives the keyboard grab back as it
// closes, and the desk takes the grab again at once: the field keeps the keyboard as before
// the menu, in a window that stays active, with its focus frame and its caret blinking.
TEST_F(Desk, AFieldKeepsTheKeyboardAfterAMenuCloses) {
  ASSERT_TRUE(x_.StartWindowManager());
  pid_t program = StartProgram();
  ASSERT_GT(program, 0);
  ExpectLocked(program, true);
  const QRect field(kWindow.topLeft() + testing_support::kQuitPanel + QPoint(251, 59), QSize(161, 22));
  const QPoint parents = kWindow.topLeft() + testing_support::kParentsButton;
  x_.Xdotool({"mousemove", std::to_string(parents.x()), std::to_string(parents.y()), "click", "1",
              "mousemove", "5", "5"});
  ASSERT_TRUE(
      FocusRingAround(x_.WaitForScreen([&](const QImage& s) { return FocusRingAround(s, field); }), field))
      << "the parents' button did not open the quit panel with the keyboard in its field";
  // The menu, white, covers the panel below the field.
  const QRect below(field.topLeft() + QPoint(20, 40), QSize(200, 100));
  auto menuShown = [&](const QImage& s) {
    return PixelsOfColour(s, below, qRgb(255, 255, 255)) > below.width() * below.height() * 9 / 10;
  };
  x_.Xdotool({"key", "Menu"});
  ASSERT_TRUE(menuShown(x_.WaitForScreen(menuShown))) << "the menu key opened no menu";
  x_.Xdotool({"key", "Escape"});
  // The caret of the empty field (black inside it) blinks only while its window is active: two
  // blinks with the menu gone and the focus frame there all along outlast the moment the
  // toolkit waits for a lost focus to come back before it counts the program inactive.
  const QRect inside = field.adjusted(3, 3, -3, -3);
  int changes = 0;
  bool caretWas = false;
  const bool blinks = XServer::WaitFor([&] {
    const QImage s = x_.Screenshot();
    if (s.isNull() || menuShown(s) || !FocusRingAround(s, field)) {
      changes = 0;
      return false;
    }
    const bool caret = PixelsOfColour(s, inside, qRgb(0, 0, 0)) > 5;
    changes += caret != caretWas;
    caretWas = caret;
    return changes >= 4;
  });
  EXPECT_TRUE(blinks) << "the field lost its caret or its focus frame after the menu closed";
  EXPECT_EQ(x_.TryGrabKeyboard(), 1) << "the desk did not take the keyboard back";
}

}  // namespace
