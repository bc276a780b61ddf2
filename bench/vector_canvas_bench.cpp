// Cost of the vector canvas's renders and drag steps, measured offscreen:
//   vector_canvas_bench [shapes]        (default 250)
// It puts `shapes` mixed shapes (rectangles, ovals, round rectangles, lines, closed paths with
// curves, freehand strokes of 40 points, regular polygons and bursts; pens 1 to 12, about half
// filled, sizes up to half the canvas) on a drawCanvas-sized SpiniVector (534 x 450), then times
//   - a full render into pic and mask (what every release and every change of the drawing does);
//   - one drag step of a selected shape in the middle of the list (the canvas's MouseDrag event:
//     pic copied onto the canvas's layer and the shape's outline drawn over it);
//   - the release after a drag (render and refresh);
//   - the drawings drawer's preview: GetScaledPicture(318, 237, 32, true).
//
// The program runs with a private HOME and XDG folders in a temporary folder that it removes at
// the end: it never reads or writes the user's own folders.
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>

#include "framework/Runtime.h"
#include "framework/Window.h"
#include "platform/SystemServices.h"
#include "support/PrivateHome.h"
#include "support/Timings.h"
#include "vector/SpiniVector.h"

namespace {

using bench_support::Timings;

std::string Pair(int x, int y) {
  return std::to_string(x) + "," + std::to_string(y);
}

}  // namespace

int main(int argc, char** argv) {
  const bench_support::PrivateHome home("vector_canvas_bench");
  home.UseInThisProcess();
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 250;
  fw::Runtime runtime(argc, argv);
  // The real platform services, as the program installs them.
  pf::SystemServices::Install();

  fw::Window window;
  window.SetWidth(720);
  window.SetHeight(520);
  auto owned = std::make_unique<pd::SpiniVector>();
  pd::SpiniVector& canvas = *owned;
  window.AddControl("drawCanvas", std::move(owned));
  canvas.SetLeft(168);
  canvas.SetTop(51);
  canvas.SetWidth(534);
  canvas.SetHeight(450);
  window.Construct();

  std::mt19937 random(20261213);
  auto in = [&random](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  for (int i = 0; i < count; ++i) {
    pd::ShapeRecord s;
    s.Type = 1 + i % 9;  // 1 line ... 9 burst; 8 (never stored) becomes a freehand stroke
    s.Clr = fw::Color(in(0, 255), in(0, 255), in(0, 255));
    s.fillClr = fw::Color(in(0, 255), in(0, 255), in(0, 255));
    s.Bord = in(1, 12);
    s.fill = in(0, 1) == 1;
    const int x = in(0, 500), y = in(0, 420), w = in(10, 267), h = in(10, 225);
    if (s.Type == 8) {
      s.Type = 6;
      int px = x, py = y;
      s.Coord = Pair(px, py);
      for (int k = 0; k < 39; ++k) {
        px += in(-12, 12);
        py += in(-12, 12);
        s.Coord += "," + Pair(px, py);
      }
    } else if (s.Type == 5 || s.Type == 6) {
      // Two curves and two straight sides.
      s.Coord = "*" + Pair(x, y) + "," + Pair(x + w / 3, y - h / 2) + "," + Pair(x + 2 * w / 3, y - h / 2) + ",*" +
                Pair(x + w, y) + "," + Pair(x + w, y + h / 2) + "," + Pair(x + w / 2, y + h) + "," +
                Pair(x + w / 2, y + h) + "," + Pair(x, y + h);
    } else {
      s.Coord = Pair(x, y) + "," + Pair(x + w, y + h);
      if (s.Type == 7 || s.Type == 9) s.data = std::to_string(in(3, 12)) + "," + std::to_string(in(0, 90));
    }
    canvas.Append(s);
  }
  std::printf("%d shapes on a %d x %d canvas\n", canvas.N(), canvas.Width(), canvas.Height());

  Timings render;
  for (int n = 0; n < 100; ++n) render.Time([&] { canvas.RenderToPicture(); });
  render.Print("full render into pic and mask");

  // Select the middle shape with a press on one of its pixels, then drag it around.
  const int middle = count / 2;
  canvas.curTool = canvas.ToolArrow;
  canvas.RenderToPicture();
  int px = -1, py = -1;
  for (int y = 0; y < 450 && px < 0; ++y) {
    for (int x = 0; x < 534; ++x) {
      if (canvas.GetShapeUnder(x, y) == middle) {
        px = x;
        py = y;
        break;
      }
    }
  }
  if (px < 0) {
    std::printf("shape %d is covered everywhere; nothing to drag\n", middle);
    return 1;
  }
  Timings drag;
  for (int round = 0; round < 5; ++round) {
    if (!canvas.Event_MouseDown(px, py)) return 1;
    for (int step = 1; step <= 200; ++step) {
      const int x = px + (step % 100) - 50, y = py + (step % 60) - 30;
      drag.Time([&] { canvas.Event_MouseDrag(x, y); });
    }
    // Back to where it was, so that every round drags the same shape from the same place.
    canvas.Event_MouseDrag(px, py);
    Timings release;
    release.Time([&] { canvas.Event_MouseUp(px, py); });
    if (round == 0) release.Print("release after a drag (render and refresh)");
  }
  char label[96];
  std::snprintf(label, sizeof label, "drag step of shape %d of %d", middle, count);
  drag.Print(label);

  Timings preview;
  for (int n = 0; n < 20; ++n) preview.Time([&] { canvas.GetScaledPicture(318, 237, 32, true); });
  preview.Print("drawer preview: GetScaledPicture(318, 237, 32, smooth)");
  return 0;
}
