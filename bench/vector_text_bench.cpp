// Cost of saving and opening a large drawing: the drawing text of a drawing of `shapes` shapes
// (default DrawingText::kMaxShapes, the most a drawing file may hold) written by SaveToString and
// read back by LoadFromString, on the shape list
// alone (the canvas's rendering of the loaded drawing is not part of it):
//   vector_text_bench [shapes]
// The drawing mixes every kind the editor makes: lines, boxes, regular polygons and bursts
// with their data, click-built paths of up to 40 points and paths with curves. Each operation
// runs 21 times; the median, the fastest and the slowest run are printed, wall clock and the
// thread's processor time (which does not count waiting for a core on a busy machine).
// Last, the same drawing topped up with one stroke to both caps (DrawingText::kMaxShapes shapes,
// kMaxPoints points) is measured as the canvas measures it at every press that may add
// (DrawingText::Measure).
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "support/Summary.h"
#include "support/Timings.h"
#include "vector/DrawingText.h"
#include "vector/ShapeList.h"

namespace {

using bench_support::Summary;
using bench_support::Timings;

std::string Point(std::mt19937& random) {
  std::uniform_int_distribution<int> x(-20, 560), y(-20, 470);
  return std::to_string(x(random)) + "," + std::to_string(y(random));
}

void MakeDrawing(pd::ShapeList& s, int shapes) {
  std::mt19937 random(19);
  std::uniform_int_distribution<int> kind(1, 9), colour(0, 255), pen(1, 15), points(2, 40), sides(3, 99);
  for (int i = 0; i < shapes; ++i) {
    pd::ShapeRecord r;
    r.Type = kind(random);
    if (r.Type == 8) r.Type = 6;  // the freehand tool stores open paths
    if (r.Type == 5 || r.Type == 6) {
      r.Coord = Point(random);
      const int n = points(random);
      for (int p = 1; p < n; ++p) {
        // Every fifth path segment a curve: its start anchor marked, two control points after it.
        if (p % 5 == 0) r.Coord += ",*" + Point(random) + "," + Point(random) + "," + Point(random);
        else r.Coord += "," + Point(random);
      }
    } else {
      r.Coord = Point(random) + "," + Point(random);
    }
    if (r.Type == 7 || r.Type == 9) r.data = std::to_string(sides(random)) + ",-37.5";
    r.Clr = fw::Color(colour(random), colour(random), colour(random));
    r.fillClr = fw::Color(colour(random), colour(random), colour(random));
    r.Bord = pen(random);
    r.fill = i % 3 == 0;
    s.Append(r);
  }
}

void Time(const char* what, const std::function<void()>& run) {
  Timings t;
  for (int i = 0; i < 21; ++i) t.Time(run);
  const Summary wall(t.Wall()), cpu(t.Cpu());
  std::printf("%-34s median %7.2f ms (cpu %7.2f)  fastest %7.2f  slowest %7.2f ms\n", what, wall.Median(),
              cpu.Median(), wall.Min(), wall.Max());
}

}  // namespace

int main(int argc, char** argv) {
  const int shapes = argc > 1 ? std::atoi(argv[1]) : static_cast<int>(pd::DrawingText::kMaxShapes);
  pd::ShapeList drawing;
  MakeDrawing(drawing, shapes);
  const std::string text = pd::DrawingText::Save(drawing);
  std::printf("%d shapes, drawing text of %zu bytes\n", drawing.N(), text.size());
  if (const auto refusal = pd::DrawingText::Refusal(text)) {
    std::printf("LoadFromString refuses this text: %s\n", refusal->c_str());
    return 1;
  }

  std::string saved;
  Time("SaveToString", [&] { saved = pd::DrawingText::Save(drawing); });
  pd::ShapeList loaded;
  Time("LoadFromString (into a full list)", [&] { pd::DrawingText::Load(loaded, text); });
  Time("LoadFromString (into an empty list)", [&] {
    pd::ShapeList fresh;
    pd::DrawingText::Load(fresh, text);
  });
  if (saved != text || pd::DrawingText::Save(loaded) != text) {
    std::fprintf(stderr, "the drawing did not save back as it was\n");
    return 1;
  }

  pd::ShapeList full;
  MakeDrawing(full, static_cast<int>(pd::DrawingText::kMaxShapes) - 1);
  const size_t fields = pd::DrawingText::Measure(full).pointFields;
  if (fields < 2 * pd::DrawingText::kMaxPoints) {
    pd::ShapeRecord stroke;
    stroke.Type = 6;
    std::mt19937 random(23);
    stroke.Coord = Point(random);
    for (size_t p = 1; p < (2 * pd::DrawingText::kMaxPoints - fields) / 2; ++p) stroke.Coord += "," + Point(random);
    full.Append(stroke);
  }
  const pd::DrawingText::Use use = pd::DrawingText::Measure(full);
  std::printf("at the caps: %zu shapes, %zu points, text of %zu bytes (counted as at most %zu)\n", use.shapes,
              use.pointFields / 2, pd::DrawingText::Save(full).size(), use.bytes);
  if (!use.WithinCaps() || pd::DrawingText::Refusal(pd::DrawingText::Save(full))) {
    std::fprintf(stderr, "the drawing at the caps is not one the drawer opens\n");
    return 1;
  }
  size_t measured = 0;
  Time("Measure (a press at the caps)", [&] { measured += pd::DrawingText::Measure(full).shapes; });
  return measured > 0 ? 0 : 1;
}
