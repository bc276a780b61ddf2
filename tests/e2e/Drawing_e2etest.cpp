// The real program on its own X server: on the drawing page a rectangle dragged out with
// xdotool shows on the screen in the page's start pen (black, 4 pixels); a click picks it and a
// drag moves it, and the screen shows it at its new place and nothing where it was.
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

QPoint RowCorner(const char* name) {
  for (const auto& row : pd::backgroundWindow::Rows()) {
    if (row.name == name) return kOrigin + QPoint(row.left, row.top);
  }
  ADD_FAILURE() << "no row " << name;
  return {};
}

QPoint CentreOf(const char* name) {
  for (const auto& row : pd::backgroundWindow::Rows()) {
    if (row.name == name) return kOrigin + QPoint(row.left + row.width / 2, row.top + row.height / 2);
  }
  ADD_FAILURE() << "no row " << name;
  return {};
}

int Distance(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

std::string Num(int v) {
  return std::to_string(v);
}

TEST(DrawingOnScreen, ARectangleDrawnWithTheMouseIsPickedAndMoved) {
  const char* exe = std::getenv("PIPPADOON_EXE");
  ASSERT_NE(exe, nullptr);
  testing_support::ScratchDir scratch;
  fs::create_directories(scratch / "home/Documents");
  XServer x;
  ASSERT_TRUE(x.Start(1280, 1024));
  pd::PDPreferences prefs;
  prefs.parentPassword = "secret";
  prefs.drawEnabled = true;
  scratch.Write("home/.config/" + pd::PreferencesFile::kFileName, pd::PreferencesFile::Format(prefs));
  const pid_t program =
      x.StartProgram(exe, {}, {{"HOME", scratch / "home"}, {"XDG_CONFIG_HOME", scratch / "home/.config"}});
  ASSERT_GT(program, 0);
  x.WaitForScreen(
      [](const QImage& s) { return Distance(s.pixel(kOrigin + QPoint(512, 300)), qRgb(0, 0, 0)) > 30; },
      20000);

  const QPoint canvas = RowCorner("drawCanvas");
  const QPoint grid = RowCorner("drawToolbarCanvas");
  auto on = [&](int cx, int cy) { return canvas + QPoint(cx, cy); };
  const QRgb white = qRgb(255, 255, 255), black = qRgb(0, 0, 0);

  // The drawing launcher; the page shows when its inside swatch is blue and the canvas white.
  const QPoint launcher = CentreOf("drawButCanvas");
  x.Xdotool({"mousemove", Num(launcher.x()), Num(launcher.y()), "click", "1"});
  const QPoint swatch = CentreOf("fillCanvas");
  auto pageShown = [&](const QImage& s) {
    return s.pixel(swatch) == qRgb(0, 0, 255) && s.pixel(on(100, 140)) == white && s.pixel(on(300, 240)) == white;
  };
  ASSERT_TRUE(pageShown(x.WaitForScreen(pageShown, 10000))) << "the drawing page did not show";

  // The rectangle tool (third cell), then a drag from (100, 100) to (200, 180) of the canvas.
  const QPoint rectangleTool = grid + QPoint(10, 60);
  x.Xdotool({"mousemove", Num(rectangleTool.x()), Num(rectangleTool.y()), "click", "1"});
  x.Xdotool({"mousemove", Num(on(100, 100).x()), Num(on(100, 100).y()), "mousedown", "1", "mousemove",
             Num(on(150, 140).x()), Num(on(150, 140).y()), "mousemove", Num(on(200, 180).x()),
             Num(on(200, 180).y()), "mouseup", "1"});
  // The 4-pixel outline lies inside the box: x 100 to 103 on the left side.
  auto drawnAt = [&](int left, int top) {
    return [&, left, top](const QImage& s) {
      return s.pixel(on(left, top + 40)) == black && s.pixel(on(left + 3, top + 40)) == black &&
             s.pixel(on(left + 4, top + 40)) == white && s.pixel(on(left + 50, top + 40)) == white;
    };
  };
  const auto firstPlace = drawnAt(100, 100);
  ASSERT_TRUE(firstPlace(x.WaitForScreen(firstPlace, 10000))) << "no rectangle where it was dragged out";

  // The arrow (first cell), a click on the rectangle's left side, then a drag of 200 across and
  // 100 down.
  const QPoint arrowTool = grid + QPoint(10, 10);
  x.Xdotool({"mousemove", Num(arrowTool.x()), Num(arrowTool.y()), "click", "1"});
  x.Xdotool({"mousemove", Num(on(101, 140).x()), Num(on(101, 140).y()), "click", "1"});
  x.Xdotool({"mousemove", Num(on(101, 140).x()), Num(on(101, 140).y()), "mousedown", "1", "mousemove",
             Num(on(201, 190).x()), Num(on(201, 190).y()), "mousemove", Num(on(301, 240).x()),
             Num(on(301, 240).y()), "mouseup", "1"});
  const auto secondPlace = drawnAt(300, 200);
  auto moved = [&](const QImage& s) {
    return secondPlace(s) && s.pixel(on(100, 140)) == white && s.pixel(on(150, 100)) == white;
  };
  const QImage shot = x.WaitForScreen(moved, 10000);
  EXPECT_TRUE(moved(shot)) << "the rectangle did not move: old place "
                           << std::hex << shot.pixel(on(100, 140)) << ", new place " << shot.pixel(on(300, 240));
  EXPECT_TRUE(x.Running(program));
}

}  // namespace
