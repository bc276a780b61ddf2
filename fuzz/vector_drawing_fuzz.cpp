// Fuzz target: a drawing file as it comes from the user's folder. The input's first eight bytes
// choose the arguments of the operations; the rest is the drawing text. The text is loaded and
// saved again, and the saved text must load and save to exactly itself. Then every geometry and
// list operation runs on the loaded shapes with the chosen arguments (ordinary values and the
// extremes of the integer range): none may crash, trip a sanitizer, hang, or leave the shape
// arrays out of step, and the drawing they leave must still save and load to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "vector/DrawingText.h"
#include "vector/ShapeGeometry.h"
#include "vector/ShapeList.h"

namespace {

constexpr int kMin = std::numeric_limits<int>::min();
constexpr int kMax = std::numeric_limits<int>::max();
// Shapes that the geometry runs on; enough to reach every path, few enough to stay fast.
constexpr int kShapesWorkedOn = 8;

void Check(bool condition) {
  if (!condition) std::abort();
}

void CheckInStep(const pd::ShapeList& s) {
  const size_t n = s.Coord.size();
  Check(n >= 1 && s.Type.size() == n && s.Clr.size() == n && s.Bord.size() == n && s.fill.size() == n &&
        s.fillClr.size() == n && s.data.size() == n);
  Check(s.Coord[0].empty() && s.data[0].empty());
  Check(s.curShape >= 0 && s.curShape <= s.N());
}

// Save, load, save: the second text equals the first.
void CheckStable(const pd::ShapeList& s) {
  const std::string saved = pd::DrawingText::Save(s);
  pd::ShapeList again;
  pd::DrawingText::Load(again, saved);
  Check(again.N() == s.N());
  Check(pd::DrawingText::Save(again) == saved);
}

// The arguments, each picked by one byte of the input.
struct Arguments {
  explicit Arguments(const uint8_t* b)
      : dx(Pick(b[0])), dy(Pick(b[1])), handle(b[2] % 7), k(Pick(b[3])), horizontal(b[4] & 1), vertical(b[4] & 2),
        option(b[4] & 4), makeCurve(b[4] & 8), angle(Angle(b[5])), centreX(Pick(b[6])), centreY(Pick(b[7])) {}
  static int Pick(uint8_t b) {
    static const int values[] = {0, 1, 2, 3, -1, -5, 7, 100, -100, 4000, kMin, kMax, kMin + 1, kMax - 1};
    return b < sizeof values / sizeof values[0] ? values[b] : static_cast<int8_t>(b);
  }
  static double Angle(uint8_t b) {
    static const double values[] = {0, 0.5, -3.14159, std::numeric_limits<double>::quiet_NaN(), 1e300, -1e308};
    return b < sizeof values / sizeof values[0] ? values[b] : b / 40.0;
  }
  int dx, dy, handle, k;
  bool horizontal, vertical, option, makeCurve;
  double angle;
  int centreX, centreY;
};

void RunGeometry(pd::ShapeList& s, int i, const Arguments& a) {
  pd::ShapeGeometry g(s);
  s.curShape = i;
  s.curHandle = a.handle;
  g.OffSetShape(i, a.dx, a.dy);
  g.OffsetPoint(i, a.k, a.dx, a.dy);
  g.DoAdjustRect(a.dx, a.dy, a.handle, i);
  g.MakeSquare(i);
  g.EqualizeRect(i);
  int x = a.dx, y = a.dy;
  pd::ShapeGeometry::AdjustPoint(a.centreX, a.centreY, x, y);
  // The generators run for the kinds that have them, as the painters call them.
  const int kind = s.Type[static_cast<size_t>(i)];
  if (kind == s.toolPolygon || kind == s.toolShapeBurst) {
    const std::vector<pd::RealPoint> vertices = kind == s.toolPolygon ? g.RegPolyVertices(i) : g.BurstVertices(i);
    Check(vertices.size() <= 2 * pd::ShapeGeometry::kMaxCount);
    g.ScaledPolygon(vertices);
    g.AppendVertexText(vertices);
    s.gotoStr.clear();
  }
  g.PathPoints(i);
  std::string text;
  std::vector<int32_t> points{0};
  g.AddBezier(s.ScreenAccuracy, g.GetBezierPoints(s.Coord[static_cast<size_t>(i)], a.k), points, text);
  g.EditCurve(i, a.k, a.makeCurve, a.option);
  g.GetShapeCenter(i);
  s.oDeg = a.angle;
  g.RotateShape(i, a.centreX, a.centreY, a.angle);
  s.oDeg = 0;
  pd::ShapeGeometry::AngleLabel(a.angle);
  g.FlipShape(i, a.horizontal, a.vertical);
  g.ChangeToPoly(i);
  s.ScaleX = a.dx / 3.0;
  s.ScaleY = a.dy / 7.0;
  g.PathPoints(i);
  s.ScaleX = s.ScaleY = 1.0;
  s.DoneConnecting(a.dx, a.dy);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  uint8_t choice[8] = {};
  const size_t chosen = size < sizeof choice ? size : sizeof choice;
  for (size_t j = 0; j < chosen; ++j) choice[j] = data[j];
  const Arguments args(choice);
  const std::string text(reinterpret_cast<const char*>(data) + chosen, size - chosen);

  pd::ShapeList s;
  pd::DrawingText::Load(s, text);
  CheckInStep(s);
  CheckStable(s);

  // The clipboard: a copy of a shape pastes back as one more shape; the raw text as at most one.
  if (s.N() >= 1) {
    const int before = s.N();
    Check(pd::DrawingText::Drop(s, pd::DrawingText::ClipboardText(s, 1)));
    Check(s.N() == before + 1);
  }
  const int before = s.N();
  pd::DrawingText::Drop(s, text);
  Check(s.N() <= before + 1);

  for (int i = 1; i <= s.N() && i <= kShapesWorkedOn; ++i) RunGeometry(s, i, args);
  int left, top, right, bottom;
  pd::ShapeGeometry(s).GetPicRect(left, top, right, bottom);
  CheckInStep(s);

  // The list operations.
  s.curShape = s.N();
  s.SaveToUndo(1);
  s.Duplicate(1);
  s.MoveShape(args.k, args.dx);
  s.Undo();
  s.DeleteShape(args.k);
  s.Undo();
  s.curTool = args.handle + 5;
  s.InitNewShape(args.dx, args.dy);
  s.SetTool(args.k);
  s.InitNewShape(args.dy, args.dx);
  CheckInStep(s);
  CheckStable(s);
  s.ClearImage();
  Check(s.N() == 0 && pd::DrawingText::Save(s).empty());
  return 0;
}
