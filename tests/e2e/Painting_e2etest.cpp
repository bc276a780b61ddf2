// The real program on its own X server: on the painting page a mouse drag made with xdotool
// leaves a stroke in the painting colour (green at start, 5 pixels wide) on the screen, one
// pixel right of and below the pointer's path, and nothing beside it.
#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/PreferencesFile.h"
#include "mainwindow/backgroundWindow.h"
#include "support/ScratchDir.h"
#include "support/XServer.h"

namespace {

namespace fs = std::filesystem;
using testing_support::XServer;

// The main window, 1024 x 768, centred on the 1280 x 1024 screen.
const QPoint kOrigin(128, 128);
// DrawingCanvas1 on the main window; `Buffer` is shown from its (1, 1).
const QPoint kCanvas(43, 49);

int Distance(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// Where a painting position shows on the screen.
QPoint OnScreen(int x, int y) {
  return kOrigin + kCanvas + QPoint(1 + x, 1 + y);
}

QPoint CentreOf(const char* name) {
  for (const auto& row : pd::backgroundWindow::Rows()) {
    if (row.name == name) return kOrigin + QPoint(row.left + row.width / 2, row.top + row.height / 2);
  }
  ADD_FAILURE() << "no row " << name;
  return {};
}

std::string Num(int v) {
  return std::to_string(v);
}

TEST(PaintingOnScreen, DraggingThePointerPaintsAStroke) {
  const char* exe = std::getenv("PIPPADOON_EXE");
  ASSERT_NE(exe, nullptr);
  testing_support::ScratchDir scratch;
  fs::create_directories(scratch / "home/Documents");
  XServer x;
  ASSERT_TRUE(x.Start(1280, 1024));
  pd::PDPreferences prefs;
  prefs.parentPassword = "secret";
  prefs.paintEnabled = true;
  scratch.Write("home/.config/" + pd::PreferencesFile::kFileName, pd::PreferencesFile::Format(prefs));
  const pid_t program =
      x.StartProgram(exe, {}, {{"HOME", scratch / "home"}, {"XDG_CONFIG_HOME", scratch / "home/.config"}});
  ASSERT_GT(program, 0);
  x.WaitForScreen(
      [](const QImage& s) { return Distance(s.pixel(kOrigin + QPoint(512, 300)), qRgb(0, 0, 0)) > 30; },
      20000);

  // The painting launcher; the page shows when the empty painting is white all over.
  const QPoint launcher = CentreOf("paintButCanvas");
  x.Xdotool({"mousemove", Num(launcher.x()), Num(launcher.y()), "click", "1"});
  auto paintingShown = [](const QImage& s) {
    for (QPoint p : {OnScreen(5, 5), OnScreen(260, 220), OnScreen(515, 440), OnScreen(150, 202)}) {
      if (s.pixel(p) != qRgb(255, 255, 255)) return false;
    }
    return true;
  };
  ASSERT_TRUE(paintingShown(x.WaitForScreen(paintingShown, 10000))) << "the painting page did not show";

  // Press at (100, 200) of the painting, drag through (200, 200) to (300, 200), release.
  const QPoint from = kOrigin + kCanvas + QPoint(100, 200);
  const QPoint mid = kOrigin + kCanvas + QPoint(200, 200);
  const QPoint to = kOrigin + kCanvas + QPoint(300, 200);
  x.Xdotool({"mousemove", Num(from.x()), Num(from.y()), "mousedown", "1", "mousemove", Num(mid.x()),
             Num(mid.y()), "mousemove", Num(to.x()), Num(to.y()), "mouseup", "1"});
  const QRgb green = qRgb(0, 255, 0);
  auto strokeShown = [&](const QImage& s) {
    for (int px : {100, 150, 200, 250, 300, 304}) {
      for (int py : {200, 204}) {
        if (s.pixel(OnScreen(px, py)) != green) return false;
      }
    }
    return true;
  };
  const QImage shot = x.WaitForScreen(strokeShown, 10000);
  EXPECT_TRUE(strokeShown(shot)) << "no stroke on the screen";
  // The pen is 5 pixels: the rows just above and below the stroke stay white, as does the
  // painting left of the press.
  EXPECT_EQ(shot.pixel(OnScreen(200, 199)), qRgb(255, 255, 255));
  EXPECT_EQ(shot.pixel(OnScreen(200, 205)), qRgb(255, 255, 255));
  EXPECT_EQ(shot.pixel(OnScreen(99, 202)), qRgb(255, 255, 255));
  EXPECT_TRUE(x.Running(program));
}

}  // namespace
