// The real program on its own X server: on the drawing page a rectangle dragged out with
// xdotool shows on the screen in the page's start pen (black, 4 pixels); a click picks it and a
// drag moves it, and the screen shows it at its new place and nothing where it was.
#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>

#include "app/PDPreferences.h"
#include "support/DeskOnScreen.h"
#include "support/DeskSession.h"

namespace {

using testing_support::DeskSession;
using testing_support::PixelsAre;

TEST(DrawingOnScreen, ARectangleDrawnWithTheMouseIsPickedAndMoved) {
  DeskSession desk;
  pd::PDPreferences prefs;
  prefs.parentPassword = "secret";
  prefs.drawEnabled = true;
  ASSERT_TRUE(desk.Start(prefs));

  const QPoint canvas = DeskSession::ControlArea("drawCanvas").topLeft();
  const QPoint grid = DeskSession::ControlArea("drawToolbarCanvas").topLeft();
  auto on = [&](int cx, int cy) { return canvas + QPoint(cx, cy); };
  const QRgb white = qRgb(255, 255, 255), black = qRgb(0, 0, 0);

  // The drawing launcher; the page shows when its inside swatch is blue and the canvas white.
  const QPoint swatch = DeskSession::CentreOf("fillCanvas");
  auto pageShown = [&](const QImage& s) {
    return PixelsAre(s, {swatch}, qRgb(0, 0, 255)) && PixelsAre(s, {on(100, 140), on(300, 240)}, white);
  };
  ASSERT_TRUE(desk.OpenPage("drawButCanvas", pageShown)) << "the drawing page did not show";

  // The rectangle tool (third cell), then a drag from (100, 100) to (200, 180) of the canvas.
  desk.Click(grid + QPoint(10, 60));
  desk.Drag({on(100, 100), on(150, 140), on(200, 180)});
  // The 4-pixel outline lies inside the box: x 100 to 103 on the left side.
  auto drawnAt = [&](int left, int top) {
    return [&, left, top](const QImage& s) {
      return PixelsAre(s, {on(left, top + 40), on(left + 3, top + 40)}, black) &&
             PixelsAre(s, {on(left + 4, top + 40), on(left + 50, top + 40)}, white);
    };
  };
  const auto firstPlace = drawnAt(100, 100);
  ASSERT_TRUE(firstPlace(desk.X().WaitForScreen(firstPlace)))
      << "no rectangle where it was dragged out";

  // The arrow (first cell), a click on the rectangle's left side, then a drag of 200 across and
  // 100 down.
  desk.Click(grid + QPoint(10, 10));
  desk.Click(on(101, 140));
  desk.Drag({on(101, 140), on(201, 190), on(301, 240)});
  const auto secondPlace = drawnAt(300, 200);
  auto moved = [&](const QImage& s) {
    return secondPlace(s) && PixelsAre(s, {on(100, 140), on(150, 100)}, white);
  };
  const QImage shot = desk.X().WaitForScreen(moved);
  EXPECT_TRUE(moved(shot)) << "the rectangle did not move: old place " << std::hex << shot.pixel(on(100, 140))
                           << ", new place " << shot.pixel(on(300, 240));
  EXPECT_TRUE(desk.ProgramRunning());
}

}  // namespace
