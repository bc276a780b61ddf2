// Cost of a drag step on the painting canvas, measured offscreen:
//   paint_bench [items]        (default 10000)
// It fills a painting with `items` items (freehand strokes, lines, ovals and rectangles with
// wide pens, about a quarter of them as large as the painting), then times drag steps of a new
// freehand stroke and of a new rectangle on top, and, for comparison, one redraw of every item
// as each drag step did before step-by-step drawing. Each drag step is the canvas's MouseDrag
// event: the item grows, `Buffer` is brought up to date and the changed part is copied to the
// canvas's drawing layer.
//
// The program runs with a private HOME and XDG folders in a temporary folder that it removes at
// the end: it never reads or writes the user's own folders.
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>

#include "framework/Runtime.h"
#include "framework/Window.h"
#include "painting/DrawingCanvas.h"
#include "platform/SystemServices.h"
#include "support/Clocks.h"
#include "support/PrivateHome.h"
#include "support/Timings.h"

using bench_support::Clock;
using bench_support::Ms;
using bench_support::Timings;

int main(int argc, char** argv) {
  const bench_support::PrivateHome home("paint_bench");
  home.UseInThisProcess();
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const int items = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10000;
  fw::Runtime runtime(argc, argv);
  // The real platform services, as the program installs them.
  pf::SystemServices::Install();

  fw::Window window;
  window.SetWidth(700);
  window.SetHeight(560);
  auto owned = std::make_unique<pd::DrawingCanvas>();
  pd::DrawingCanvas& canvas = *owned;
  window.AddControl("DrawingCanvas1", std::move(owned));
  canvas.SetLeft(43);
  canvas.SetTop(49);
  canvas.SetWidth(523);
  canvas.SetHeight(450);
  window.Construct();

  std::mt19937 random(20261212);
  auto in = [&random](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  const char* tools[] = {"FRHD", "LINE", "OVAL", "RECT"};
  const auto fillStart = Clock::now();
  for (int i = 0; i < items; ++i) {
    canvas.SetCurrentTool(tools[i % 4]);
    canvas.SetForeColor(fw::Color(in(0, 255), in(0, 255), in(0, 255)));
    canvas.SetThickness(in(1, 20));
    canvas.SetFill(in(0, 1) == 1);
    const bool large = i % 4 == 3;
    int x = in(0, 520), y = in(0, 447);
    canvas.Event_MouseDown(x, y);
    for (int d = 0; d < 10; ++d) {
      x += large ? in(-60, 60) : in(-8, 8);
      y += large ? in(-60, 60) : in(-8, 8);
      canvas.Event_MouseDrag(x, y);
    }
  }
  const double fillMs = Ms(Clock::now() - fillStart);
  std::printf("painting of %zu items made in %.0f ms (%d drag steps)\n", canvas.shapes().size(), fillMs,
              items * 10);

  // A long freehand stroke on top, 20 pixels wide.
  Timings freehand;
  canvas.SetCurrentTool("FRHD");
  canvas.SetThickness(20);
  canvas.Event_MouseDown(10, 10);
  for (int step = 0; step < 2000; ++step) {
    const int x = 10 + (step * 7) % 500, y = 10 + (step * 3) % 420;
    freehand.Time([&] { canvas.Event_MouseDrag(x, y); });
  }
  freehand.Print("freehand drag step (pen 20)");

  // A filled rectangle dragged across the whole painting and back.
  Timings rectangle;
  canvas.SetCurrentTool("RECT");
  canvas.SetFill(true);
  canvas.Event_MouseDown(2, 2);
  for (int step = 0; step < 1000; ++step) {
    const int reach = step % 500;
    rectangle.Time([&] { canvas.Event_MouseDrag(20 + reach, 20 + reach * 420 / 500); });
  }
  rectangle.Print("filled rectangle drag step (up to the whole painting)");

  // The first step of a shape, which keeps a copy of what lies under it.
  Timings firstStep;
  for (int n = 0; n < 200; ++n) {
    canvas.SetCurrentTool(n % 2 == 0 ? "OVAL" : "LINE");
    canvas.SetThickness(5);
    canvas.Event_MouseDown(100, 100);
    firstStep.Time([&] { canvas.Event_MouseDrag(300, 250); });
  }
  firstStep.Print("first drag step of an oval or line (copies what lies under it)");

  // For comparison: one redraw of every item, white first.
  Timings full;
  fw::PicturePtr scratch = fw::Picture::New(521, 448);
  for (int n = 0; n < 10; ++n) {
    full.Time([&] {
      fw::Graphics& g = scratch->GetGraphics();
      g.ForeColor = fw::Color(255, 255, 255);
      g.FillRect(0, 0, 523, 450);
      for (const auto& item : canvas.shapes()) item->DrawInto(g);
    });
  }
  char label[80];
  std::snprintf(label, sizeof label, "redraw of all %zu items (the old drag step)", canvas.shapes().size());
  full.Print(label);
  return 0;
}
