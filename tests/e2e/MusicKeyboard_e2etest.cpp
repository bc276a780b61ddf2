// The real program on its own X server: on the music keyboard's page a computer key held down
// with xdotool starts its note once, however long the key is held, and the note ends within
// about one poll (100 ms) of the release. Notes are seen through the note player's debug line
// on stderr (PIPPADOON_DEBUG_NOTES=1), not through sound.
#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/PreferencesFile.h"
#include "mainwindow/backgroundWindow.h"
#include "support/ProgramRun.h"
#include "support/ScratchDir.h"
#include "support/XServer.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ProgramRun;
using testing_support::XServer;

// The main window, 1024 x 768, centred on the 1280 x 1024 screen.
const QPoint kOrigin(128, 128);
// A point of the keyboard panel (at 101, 272) outside the keys: the panel's own yellow.
const QPoint kPanelInside = kOrigin + QPoint(101 + 10, 272 + 150);

QPoint CentreOf(const char* name) {
  for (const auto& row : pd::backgroundWindow::Rows()) {
    if (row.name == name) return kOrigin + QPoint(row.left + row.width / 2, row.top + row.height / 2);
  }
  ADD_FAILURE() << "no row " << name;
  return {};
}

size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(MusicKeyboardOnScreen, AHeldKeyPlaysOnceAndEndsSoonAfterItsRelease) {
  const char* exe = std::getenv("PIPPADOON_EXE");
  ASSERT_NE(exe, nullptr);
  testing_support::ScratchDir scratch;
  fs::create_directories(scratch / "home/Documents");
  XServer x;
  ASSERT_TRUE(x.Start(1280, 1024));
  pd::PDPreferences prefs;
  prefs.parentPassword = "secret";
  prefs.musicEnabled = true;
  scratch.Write("home/.config/" + pd::PreferencesFile::kFileName, pd::PreferencesFile::Format(prefs));
  ProgramRun run;
  ASSERT_TRUE(run.Start(exe, {},
                        {{"HOME", scratch / "home"},
                         {"XDG_CONFIG_HOME", scratch / "home/.config"},
                         {"DISPLAY", x.DisplayName()},
                         {"QT_QPA_PLATFORM", "xcb"},
                         {"PIPPADOON_DEBUG_NOTES", "1"}},
                        scratch / "stderr"));
  const auto deskShown = [](const QImage& s) { return !s.isNull() && s.pixel(kOrigin + QPoint(512, 300)) != qRgb(0, 0, 0); };
  ASSERT_TRUE(deskShown(x.WaitForScreen(deskShown, XServer::kStartMs))) << "the desk did not show";

  const QPoint launcher = CentreOf("musicButCanvas");
  x.Xdotool({"mousemove", std::to_string(launcher.x()), std::to_string(launcher.y()), "click", "1"});
  const QImage shown =
      x.WaitForScreen([](const QImage& s) { return s.pixel(kPanelInside) == qRgb(255, 225, 0); });
  ASSERT_EQ(shown.pixel(kPanelInside), qRgb(255, 225, 0)) << "the music keyboard did not show";

  x.Xdotool({"keydown", "c"});
  ASSERT_TRUE(run.WaitForStderr("note 60 96", XServer::kStepMs)) << run.Stderr();
  // Held for more than the keyboard's repeat delay: still one note, not ended.
  const auto heldUntil = std::chrono::steady_clock::now() + std::chrono::milliseconds(800);
  XServer::WaitFor([&] { return std::chrono::steady_clock::now() >= heldUntil; }, 2000);
  EXPECT_EQ(Count(run.Stderr(), "note 60 96"), 1u) << run.Stderr();
  EXPECT_EQ(Count(run.Stderr(), "note 60 0"), 0u) << run.Stderr();

  x.Xdotool({"keyup", "c"});
  const auto released = std::chrono::steady_clock::now();
  ASSERT_TRUE(run.WaitForStderr("note 60 0", XServer::kStepMs)) << run.Stderr();
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - released).count();
  // One 100 ms poll, plus the time this test takes to see the line on a loaded machine.
  EXPECT_LT(ms, 400) << "the note ended " << ms << " ms after the release";
  RecordProperty("release_to_note_off_ms", static_cast<int>(ms));
  run.Signal(SIGTERM);
  run.WaitForExit(XServer::kStepMs);
}

}  // namespace
