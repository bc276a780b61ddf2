// The real program on its own X server: on the painting page a mouse drag made with xdotool
// leaves a stroke in the painting colour (green at start, 5 pixels wide) on the screen, one
// pixel right of and below the pointer's path, and nothing beside it.
#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <vector>

#include "app/PDPreferences.h"
#include "support/DeskOnScreen.h"
#include "support/DeskSession.h"

namespace {

using testing_support::DeskSession;
using testing_support::PixelsAre;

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
  const QImage shot = desk.X().WaitForScreen(strokeShown, 10000);
  EXPECT_TRUE(strokeShown(shot)) << "no stroke on the screen";
  // The pen is 5 pixels: the rows just above and below the stroke stay white, as does the
  // painting left of the press.
  EXPECT_EQ(shot.pixel(OnScreen(200, 199)), white);
  EXPECT_EQ(shot.pixel(OnScreen(200, 205)), white);
  EXPECT_EQ(shot.pixel(OnScreen(99, 202)), white);
  EXPECT_TRUE(desk.ProgramRunning());
}

}  // namespace
