// The real program on its own X server: on the painting page a mouse drag made with xdotool
// leaves a stroke in the painting colour (green at start, 5 pixels wide) on the screen, one
// pixel right of and below the pointer's path, and nothing beside it; a rectangle dragged up
// and to the left shows the box the drag spans; and the eraser, chosen before the page is left,
// no longer shows pressed when the painting launcher brings the page back with the paintbrush.
#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QRect>
#include <vector>

#include "app/PDPreferences.h"
#include "support/DeskOnScreen.h"
#include "support/DeskSession.h"

namespace {

using testing_support::DeskSession;
using testing_support::PixelsAre;
using testing_support::SameColour;

// Where DrawingCanvas1 stands on the screen; its `Buffer` is shown from its (1, 1).
QPoint Canvas() {
  return DeskSession::ControlArea("DrawingCanvas1").topLeft();
}

// Where a painting position shows on the screen.
QPoint OnScreen(int x, int y) {
  return Canvas() + QPoint(1 + x, 1 + y);
}

TEST(PaintingOnScreen, DraggingThePointerPaintsAStroke) {
  DeskSession desk;
  pd::PDPreferences prefs;
  prefs.parentPassword = "secret";
  prefs.paintEnabled = true;
  ASSERT_TRUE(desk.Start(prefs));
  const QRgb white = qRgb(255, 255, 255), green = qRgb(0, 255, 0);

  // The painting launcher; the page shows when the empty painting is white all over.
  auto paintingShown = [&](const QImage& s) {
    return PixelsAre(s, {OnScreen(5, 5), OnScreen(260, 220), OnScreen(515, 440), OnScreen(150, 202)}, white);
  };
  ASSERT_TRUE(desk.OpenPage("paintButCanvas", paintingShown)) << "the painting page did not show";

  // Press at (100, 200) of the canvas, drag through (200, 200) to (300, 200), release.
  desk.Drag({Canvas() + QPoint(100, 200), Canvas() + QPoint(200, 200), Canvas() + QPoint(300, 200)});
  std::vector<QPoint> stroke;
  for (int px : {100, 150, 200, 250, 300, 304}) {
    for (int py : {200, 204}) stroke.push_back(OnScreen(px, py));
  }
  auto strokeShown = [&](const QImage& s) { return PixelsAre(s, stroke, green); };
  const QImage shot = desk.X().WaitForScreen(strokeShown);
  EXPECT_TRUE(strokeShown(shot)) << "no stroke on the screen";
  // The pen is 5 pixels: the rows just above and below the stroke stay white, as does the
  // painting left of the press.
  EXPECT_EQ(shot.pixel(OnScreen(200, 199)), white);
  EXPECT_EQ(shot.pixel(OnScreen(200, 205)), white);
  EXPECT_EQ(shot.pixel(OnScreen(99, 202)), white);
  EXPECT_TRUE(desk.ProgramRunning());
}

TEST(PaintingOnScreen, ARectangleDraggedUpAndLeftAndTheToolButtonsAfterComingBack) {
  DeskSession desk;
  pd::PDPreferences prefs;
  prefs.parentPassword = "secret";
  prefs.paintEnabled = true;
  prefs.musicEnabled = true;
  ASSERT_TRUE(desk.Start(prefs));
  const QRgb white = qRgb(255, 255, 255), green = qRgb(0, 255, 0);
  auto paintingShown = [&](const QImage& s) {
    return PixelsAre(s, {OnScreen(5, 5), OnScreen(100, 100), OnScreen(515, 440)}, white);
  };
  ASSERT_TRUE(desk.OpenPage("paintButCanvas", paintingShown)) << "the painting page did not show";

  // The rectangle tool (filled shapes at start), dragged from (400, 350) up and left to
  // (250, 200): the box from (250, 200) to (400, 350) is green, the same box below and right of
  // the press stays white.
  desk.Click(DeskSession::CentreOf("paintRectBut"));
  desk.Drag({Canvas() + QPoint(400, 350), Canvas() + QPoint(320, 270), Canvas() + QPoint(250, 200)});
  const std::vector<QPoint> inside = {OnScreen(255, 205), OnScreen(325, 275), OnScreen(395, 345)};
  auto boxShown = [&](const QImage& s) { return PixelsAre(s, inside, green); };
  QImage shot = desk.X().WaitForScreen(boxShown);
  EXPECT_TRUE(boxShown(shot)) << "no rectangle on the screen";
  EXPECT_TRUE(PixelsAre(shot, {OnScreen(245, 275), OnScreen(325, 195), OnScreen(450, 400)}, white));

  // The eraser, then another page, then back by the painting launcher: the eraser shows up
  // again and the colour swatch shows.
  const QRect eraser = DeskSession::ControlArea("paintEraserCanvas");
  const QImage eraserUp = desk.X().Screenshot().copy(eraser);
  desk.Click(DeskSession::CentreOf("paintEraserCanvas"));
  const QPoint swatch = DeskSession::ControlArea("paintColorChooseCanvas").topLeft() + QPoint(50, 20);
  auto eraserChosen = [&](const QImage& s) {
    return s.copy(eraser) != eraserUp && !SameColour(s.pixel(swatch), green);
  };
  shot = desk.X().WaitForScreen(eraserChosen);
  ASSERT_TRUE(eraserChosen(shot)) << "the eraser did not show pressed";
  // The music page shows once a point of its keyboard panel outside the keys is the panel's
  // own yellow.
  const QPoint musicPanel = DeskSession::ControlArea("KeyboardWindow1").topLeft() + QPoint(10, 150);
  desk.Click(DeskSession::CentreOf("musicButCanvas"));
  auto musicShown = [&](const QImage& s) { return PixelsAre(s, {musicPanel}, qRgb(255, 225, 0)); };
  ASSERT_TRUE(musicShown(desk.X().WaitForScreen(musicShown))) << "the music page did not show";
  ASSERT_TRUE(desk.OpenPage("paintButCanvas", paintingShown)) << "the painting page did not come back";
  auto brushShown = [&](const QImage& s) {
    return s.copy(eraser) == eraserUp && SameColour(s.pixel(swatch), green);
  };
  shot = desk.X().WaitForScreen(brushShown);
  EXPECT_TRUE(shot.copy(eraser) == eraserUp) << "the eraser still shows pressed";
  EXPECT_TRUE(SameColour(shot.pixel(swatch), green)) << "the colour swatch is hidden";
  EXPECT_TRUE(desk.ProgramRunning());
}

}  // namespace
