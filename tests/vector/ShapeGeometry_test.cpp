// The shape geometry against the worked examples of the drawing editor (tables per operation),
// and the damaged values a drawing file may hold: none of them may divide by zero, turn a
// not-a-number into an integer, overflow, loop without bound or corrupt a point list.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "VectorFixture.h"
#include "vector/ShapeGeometry.h"
#include "vector/VectorNumbers.h"

namespace {

using vectortest::CountingList;
using vectortest::Made;
// Four times atan(1) gives π to double precision, so the expected angles below need no M_PI, which
// standard C++ does not guarantee.
const double kPi = std::atan(1.0) * 4;

// The coordinate list of the generated vertices as painters take them (scale 1).
std::vector<int32_t> Painted(const std::vector<pd::RealPoint>& vertices) {
  // A fresh list is used only so that ScaledPolygon has a scale to read; with its default scale
  // the painted integers are the generated vertices turned to integers, as the polygon and burst
  // tables list them.
  pd::ShapeList s;
  return pd::ShapeGeometry(s).ScaledPolygon(vertices);
}

// Each case moves shape 1 by (dx, dy), then checks three things: the coordinate text, that the
// data field is untouched, and that OffSetShape itself never triggers a render.
TEST(ShapeGeometry, OffSetShapeMovesEveryPairAndKeepsCurveMarksAndData) {
  struct Case {
    const char* coord;
    int dx, dy;
    const char* moved;
  };
  // In the first case every pair moves by (5, −5) and the leading curve mark stays in front of the
  // first x. An empty list stays empty.
  const Case cases[] = {
      {"*10,40,30,10,80,10,100,40", 5, -5, "*15,35,35,5,85,5,105,35"},
      {"10,20,30,40", 0, 0, "10,20,30,40"},
      {"1.5,2,abc", 1, 1, "2.5,3,1,1"},  // a fraction is kept, a non-number reads 0, a missing y is dy
      {"", 5, 5, ""},
      {"1e400,0", 5, 0, ""},  // filled in below: saturated, never "inf"
  };
  for (const Case& c : cases) {
    // Shapes handed to CountingList are stored from index 1 on, which is why every call below
    // addresses index 1.
    CountingList s({{9, c.coord, "5,30"}});
    pd::ShapeGeometry(s).OffSetShape(1, c.dx, c.dy);
    // 1e400 lies beyond the double range. The expected text is therefore checked by reading it
    // back as the largest double and by the absence of an exponent letter, not by an exact string.
    if (std::string(c.coord) == "1e400,0") {
      EXPECT_EQ(pd::VectorNumbers::Read(s.Coord[1]), std::numeric_limits<double>::max());
      EXPECT_EQ(s.Coord[1].find_first_of("eE"), std::string::npos) << s.Coord[1];
    } else {
      EXPECT_EQ(s.Coord[1], c.moved) << c.coord;
    }
    EXPECT_EQ(s.data[1], "5,30");
    EXPECT_EQ(s.renders, 0);
  }
}

// Point is a 1-based pair number. Point 0, a point past the last pair and a hugely negative point
// all leave the text as it was.
TEST(ShapeGeometry, OffsetPointMovesOnePairOnly) {
  struct Case {
    const char* coord;
    int point, dx, dy;
    const char* moved;
  };
  // The "60.5" case expects 61, i.e. 60 + 1. Here the moved value drops its fraction, whereas
  // OffSetShape keeps 1.5 + 1 = 2.5.
  const Case cases[] = {
      {"10,10,60,60", 2, 3, 4, "10,10,63,64"},
      {"*10,40,30,10,80,10,100,40", 1, 3, 4, "*13,44,30,10,80,10,100,40"},
      {"*10,50,10,75,100,75,100,50,100,100", 2, 0, 20, "*10,50,10,95,100,75,100,50,100,100"},
      {"10,10,60,60", 0, 3, 4, "10,10,60,60"},
      {"10,10,60,60", 3, 3, 4, "10,10,60,60"},
      {"10,10,60.5", 2, 1, 1, "10,10,61"},  // an x without its y: only the x is there to move
      {"10,10,60,60", -2147483647, 1, 1, "10,10,60,60"},
  };
  for (const Case& c : cases) {
    CountingList s({{5, c.coord, ""}});
    pd::ShapeGeometry(s).OffsetPoint(1, c.point, c.dx, c.dy);
    EXPECT_EQ(s.Coord[1], c.moved) << c.coord << " point " << c.point;
  }
}

// Handles 1 to 4 are the corners in the order (x1,y1), (x2,y1), (x1,y2), (x2,y2). The expectations
// show that handle 2 writes x2 and y1, and handle 3 writes x1 and y2. Any other handle number
// leaves the box alone.
TEST(ShapeGeometry, CornerDragsSquaresAndOrdering) {
  struct Case {
    const char* name;
    const char* coord;
    int x, y, handle;
    bool square;
    const char* adjusted;
    const char* equalized;
  };
  // For the square cases, the smaller side, with its sign, moves the dragged corner. For
  // "0,20,50,30" the sides are 50 and 10, so corner 1 goes to 50 − 10 = 40. At the limits, a dx of
  // −2147483648 is taken with magnitude 2147483647, giving −2147483647 instead of an overflowed
  // negation.
  const Case cases[] = {
      {"corner 1", "10,10,50,30", 5, 7, 1, false, "5,7,50,30", "5,7,50,30"},
      {"corner 4 past corner 1", "10,10,50,30", 0, 0, 4, false, "10,10,0,0", "0,0,10,10"},
      {"corner 2", "10,10,50,30", 60, 0, 2, false, "10,0,60,30", "10,0,60,30"},
      {"corner 3", "10,10,50,30", 0, 40, 3, false, "0,10,50,40", "0,10,50,40"},
      {"no such handle", "10,10,50,30", 0, 40, 5, false, "10,10,50,30", "10,10,50,30"},
      {"square, corner 4", "10,10,50,30", 70, 90, 4, true, "10,10,70,70", "10,10,70,70"},
      {"square, corner 1", "10,10,50,30", 0, 20, 1, true, "40,20,50,30", "40,20,50,30"},
      {"square beyond corner 1", "50,50,60,60", 20, 40, 4, true, "50,50,40,40", "40,40,50,50"},
      {"square, corner 2", "10,10,50,30", 80, 0, 2, true, "10,0,40,30", "10,0,40,30"},
      {"square, corner 3", "10,10,50,30", 0, 100, 3, true, "0,10,50,60", "0,10,50,60"},
      {"square at the integer limits", "0,0,1,1", -2147483647 - 1, 2147483647, 4, true, "0,0,-2147483647,2147483647",
       "-2147483647,0,0,2147483647"},
  };
  for (const Case& c : cases) {
    CountingList s({{2, c.coord, ""}});
    // The list's current handle is set to match the handle passed to DoAdjustRect.
    s.curHandle = c.handle;
    pd::ShapeGeometry g(s);
    g.DoAdjustRect(c.x, c.y, c.handle, 1);
    // MakeSquare runs right after the drag and before EqualizeRect, so the first expectation still
    // shows the corners in dragged order.
    if (c.square) g.MakeSquare(1);
    EXPECT_EQ(s.Coord[1], c.adjusted) << c.name;
    // EqualizeRect swaps coordinates so that the first pair holds the smaller x and y. For
    // example, "10,10,0,0" becomes "0,0,10,10".
    g.EqualizeRect(1);
    EXPECT_EQ(s.Coord[1], c.equalized) << c.name;
  }
  // sgn counts zero as positive.
  EXPECT_EQ(pd::ShapeGeometry::sgn(0), 1);
  EXPECT_EQ(pd::ShapeGeometry::sgn(-0.5), -1);
  EXPECT_EQ(pd::ShapeGeometry::Min4(3, -1, 7, 2), -1);
  EXPECT_EQ(pd::ShapeGeometry::Max4(3, -1, 7, 2), 7);
}

TEST(ShapeGeometry, AnglesRunFromStraightDownTowardsTheRight) {
  struct Case {
    int x2, y2;
    double angle;
  };
  // Every expected angle equals atan2(dx, dy): 0 points to +y, π/2 points to +x, and ±π points to
  // −y.
  const Case cases[] = {{0, 10, 0}, {10, 0, kPi / 2}, {-10, 0, -kPi / 2}, {0, -10, kPi}, {10, 10, kPi / 4}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(pd::ShapeGeometry::GetAngle(0, 0, c.x2, c.y2), c.angle);
  // Coinciding points give NaN rather than the 0 that atan2(0, 0) would give, so callers see an
  // undefined direction.
  EXPECT_TRUE(std::isnan(pd::ShapeGeometry::GetAngle(5, 5, 5, 5)));
  EXPECT_FLOAT_EQ(pd::ShapeGeometry::GetDist(0, 0, 3, 4), 5.0f);
  // The span from INT_MIN to INT_MAX is 4294967295, so the distance must be computed without
  // 32-bit overflow. The result is a float.
  EXPECT_FLOAT_EQ(pd::ShapeGeometry::GetDist(-2147483647 - 1, 0, 2147483647, 0), 4294967295.0f);
}

TEST(ShapeGeometry, ShiftTurnsAPointOntoTheNearestMultipleOf45Degrees) {
  struct Case {
    int ax, ay, x, y;
    int ex, ey;  // where the point ends
  };
  // The point keeps its distance from the anchor and is laid along the nearest 45-degree
  // direction; each coordinate is then truncated. In the last case the distance is about 100.5
  // along −180 degrees, so y becomes 100 − 100.5 = −0.5, which truncates to 0.
  const Case cases[] = {
      {0, 0, 100, 10, 100, 0},    // about 100.5 laid along 90 degrees
      {0, 0, 10, -100, 0, -100},  // straight up (-180)
      {0, 0, 70, 70, 69, 69},     // on the diagonal; truncation takes 69.99… to 69
      {0, 0, -30, 2, -30, 0},     // left
      {0, 0, -50, 49, -49, 49},   // down-left
      {0, 0, -3, -3, -2, -2},     // up-left: -2.99… truncated toward zero
      {7, 9, 7, 9, 7, 9},         // the anchor itself stays
      // Truncation works on the coordinates, not on the offsets: sin(-180°) is a hair below 0.
      {100, 100, 110, 0, 99, 0},
  };
  // AdjustPoint writes through x and y, so copies of the case values are passed.
  for (const Case& c : cases) {
    int x = c.x, y = c.y;
    pd::ShapeGeometry::AdjustPoint(c.ax, c.ay, x, y);
    EXPECT_EQ(x, c.ex) << c.x << "," << c.y;
    EXPECT_EQ(y, c.ey) << c.x << "," << c.y;
  }
}

// The data field is "count,rotation". Vertices start at 90 degrees, which is straight down at the
// box's bottom middle, and step by 360/count. With count 4 the angles are 90, 180, 270 and 360;
// cos 270° is a hair below 0, so 50 + 50·cos 270° becomes 49. A rotation of 12.7 starts at 102
// degrees, where 50 + 50·cos 102° ≈ 39.6 paints as 39.
TEST(ShapeGeometry, RegularPolygonVerticesByTheWorkedExamples) {
  struct Case {
    const char* coord;
    const char* data;
    std::vector<int32_t> painted;
  };
  const Case cases[] = {
      {"0,0,100,100", "4,0", {50, 100, 0, 50, 49, 0, 100, 49}},
      {"0,0,100,100", "1,0", {50, 100}},
      {"0,0,100,100", "2,0", {50, 100, 49, 0}},
      {"50,0,9,100", "1,0", {30, 100}},  // w = -41: centre x 50 + int(-20.5) = 30
      {"9,0,50,100", "1,0", {29, 100}},
      {"0,0,100,0", "4,0", {50, 0, 0, 0, 49, 0, 100, 0}},  // zero height: one line
      {"0,0,100,100", "4,12.7", {39, 98, 1, 39, 60, 1, 98, 60}},  // rotation 12.7 starts at 102 degrees
  };
  for (const Case& c : cases) {
    CountingList s({{7, c.coord, c.data}});
    EXPECT_EQ(Painted(pd::ShapeGeometry(s).RegPolyVertices(1)), c.painted) << c.coord << " " << c.data;
  }
}

TEST(ShapeGeometry, BurstPointsByTheWorkedExamples) {
  // Three bursts in one list: a 100 by 100 box with count 5, and the same 41-wide box given in
  // both corner orders with count 2.
  CountingList s({{9, "0,0,100,100", "5,0"}, {9, "50,0,9,100", "2,0"}, {9, "9,0,50,100", "2,0"}});
  pd::ShapeGeometry g(s);
  // Count 5 gives ten points that alternate outer radius 50 and inner radius 25. They start at 90
  // + 360/10 = 126 degrees, so the first is 50 + 50·cos 126° ≈ 20.6 → 20. The last, at 90 degrees
  // on the inner radius, is (50, 75).
  EXPECT_EQ(Painted(g.BurstVertices(1)),
            (std::vector<int32_t>{20, 90, 26, 57, 2, 34, 35, 29, 49, 0, 64, 29, 97, 34, 73, 57, 79, 90, 50, 75}));
  // The centre adds the half as a real before truncating: int(-20.5 + 50) = 29 in either corner
  // order. Count 2 puts the outer points at 180 and 360 degrees, on the centre's row.
  for (int index : {2, 3}) {
    // For this box the expected offsets show an outer horizontal radius of 20 and an inner
    // vertical radius of 25 about the centre 29.
    const std::vector<pd::RealPoint> p = g.BurstVertices(index);
    ASSERT_EQ(p.size(), 4u);
    EXPECT_NEAR(p[0].x, 29 - 20, 1e-9) << index;
    EXPECT_NEAR(p[2].x, 29 + 20, 1e-9) << index;
    EXPECT_NEAR(p[1].y, 50 - 25, 1e-9) << index;
    EXPECT_NEAR(p[3].y, 50 + 25, 1e-9) << index;
  }
  // Count 7 starts at 90 + 25.714… truncated: 115 degrees.
  CountingList seven({{9, "0,0,200,200", "7,0"}});
  const std::vector<pd::RealPoint> points = pd::ShapeGeometry(seven).BurstVertices(1);
  // Count 7 gives 14 points: 7 outer and 7 inner.
  ASSERT_EQ(points.size(), 14u);
  EXPECT_NEAR(points[0].x, 100 + 100 * std::cos(115 * kPi / 180), 1e-9);
  EXPECT_NEAR(points[0].y, 100 + 100 * std::sin(115 * kPi / 180), 1e-9);
}

TEST(ShapeGeometry, RotationOfTheGeneratorsTruncatesTowardZero) {
  // -95.5 gives the start angle int(-5.5) = -5, not -6: the first vertex of a polygon lies at -5 degrees.
  CountingList s({{7, "0,0,2000,2000", "1,-95.5"}});
  // With count 1 there is a single vertex, at 90 + int(−95.5) = −5 degrees, on radius 1000 about
  // (1000, 1000).
  const std::vector<pd::RealPoint> v = pd::ShapeGeometry(s).RegPolyVertices(1);
  ASSERT_EQ(v.size(), 1u);
  EXPECT_NEAR(v[0].x, 1000 + 1000 * std::cos(-5 * kPi / 180), 1e-9);
  EXPECT_NEAR(v[0].y, 1000 + 1000 * std::sin(-5 * kPi / 180), 1e-9);
}

TEST(ShapeGeometry, DamagedCountsAndValuesDrawAndConvertNothingOrALimitedFigure) {
  struct Case {
    int kind;
    const char* coord;
    const char* data;
    size_t points;  // vertices generated
  };
  // A count of 0, a negative count, INT_MIN, empty data or NaN generates nothing. A 1e400 count is
  // capped at 360 vertices, and a burst count of 99999999 is capped at 720 points. Infinite box
  // corners and an empty box still give finite points.
  const Case cases[] = {
      {7, "0,0,100,100", "0,0", 0},          {9, "0,0,100,100", "0,0", 0},
      {7, "0,0,100,100", "-3,0", 0},         {9, "0,0,100,100", "-2147483648,0", 0},
      {7, "0,0,100,100", "", 0},             {7, "0,0,100,100", "nan,nan", 0},
      {7, "0,0,100,100", "1e400,1e400", 360}, {9, "0,0,100,100", "99999999,0", 720},
      {7, "1e400,-1e400,-1e400,1e400", "5,1e400", 5}, {9, "", "3,0", 6},
  };
  for (const Case& c : cases) {
    CountingList s({{c.kind, c.coord, c.data}});
    pd::ShapeGeometry g(s);
    // Only kinds 7 and 9 appear in the table; kind 7 takes the polygon generator and kind 9 the
    // burst generator.
    const std::vector<pd::RealPoint> v = c.kind == 7 ? g.RegPolyVertices(1) : g.BurstVertices(1);
    EXPECT_EQ(v.size(), c.points) << c.coord << " / " << c.data;
    for (const pd::RealPoint& p : v) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << c.data;
    // Conversion must follow the same limits as generation. When nothing was generated the shape
    // keeps its kind and coordinates; otherwise it becomes kind 5.
    g.ChangeToPoly(1);
    if (c.points == 0) {
      EXPECT_EQ(s.Type[1], c.kind) << "no points: the shape keeps its box";
      EXPECT_EQ(s.Coord[1], c.coord);
    } else {
      EXPECT_EQ(s.Type[1], 5);
    }
    // ChangeToPoly leaves the text buffer and its flag untouched; only AppendVertexText writes
    // there.
    EXPECT_EQ(s.gotoStr, "");
    EXPECT_FALSE(s.gotoString);
  }
}

TEST(ShapeGeometry, TextModeAppendsFlooredVerticesToWhatIsThere) {
  CountingList s({{7, "0,0,100,100", "4,0"}, {7, "0,0,100,100", "0,0"}});
  pd::ShapeGeometry g(s);
  g.AppendVertexText(g.RegPolyVertices(1));
  // Vertices are joined by commas with no trailing separator.
  EXPECT_EQ(s.gotoStr, "50,100,0,50,49,0,100,49");
  g.AppendVertexText(g.RegPolyVertices(1));
  // A second call appends directly onto the previous text with no comma between, giving
  // "…100,4950,100…".
  EXPECT_EQ(s.gotoStr, "50,100,0,50,49,0,100,4950,100,0,50,49,0,100,49");
  g.AppendVertexText(g.RegPolyVertices(2));
  EXPECT_EQ(s.gotoStr, "50,100,0,50,49,0,100,4950,100,0,50,49,0,100,49") << "no vertices, no text";
  // Floor, not truncation, for a vertex left of the origin.
  CountingList left({{7, "-10,-10,10,10", "2,90"}});
  pd::ShapeGeometry(left).AppendVertexText(pd::ShapeGeometry(left).RegPolyVertices(1));
  // With "2,90" the angles are 180 and 360 degrees. The second y is 10·sin 360°, just below 0, so
  // flooring gives −1 where truncation would give 0.
  EXPECT_EQ(left.gotoStr, "-10,0,10,-1") << "sin(360°) is a hair below 0";
}

TEST(ShapeGeometry, FlipMirrorsAboutTheMeanOfThePoints) {
  struct Case {
    int kind;
    const char* coord;
    const char* data;
    bool h, v;
    const char* flipped;
    const char* dataAfter;
  };
  // Each coordinate is mirrored as 2·axis − value, where the axis is the integer mean of that
  // coordinate. For the path the xs average 54, so 10 becomes 98; the ys average 12, so 80 becomes
  // −56. In "10,20,51,80" the mean 30.5 becomes 30, so 51 mirrors to 9. The data field is cleared
  // for every kind in the table except 7. In the first limit case, −1/2 gives axis 0; in the
  // second, the saturated sum 2147483647 gives axis 1073741823, and 2·1073741823 − 2147483647 =
  // −1.
  const Case cases[] = {
      {1, "10,10,50,30", "", true, false, "50,10,10,30", ""},
      {1, "10,10,50,30", "", false, true, "10,30,50,10", ""},
      {1, "10,10,50,30", "", true, true, "50,30,10,10", ""},
      {5, "*10,10,30,-20,80,-20,100,10,50,80", "x", true, false, "*98,10,78,-20,28,-20,8,10,58,80", ""},
      {5, "*10,10,30,-20,80,-20,100,10,50,80", "x", false, true, "*10,14,30,44,80,44,100,14,50,-56", ""},
      {2, "10,20,51,80", "", true, false, "50,20,9,80", ""},
      {7, "0,0,100,100", "5,30", true, false, "100,0,0,100", "5,30"},
      {6, "1,2,3,4", "junk", false, false, "1,2,3,4", ""},
      {5, "12.7,3,20,4", "", true, false, "20,3,12,4", ""},   // 12.7 reads 12: axis 16
      {5, "12.7,3,20,4", "", false, true, "12.7,3,20,2", ""},  // axis int(7 / 2) = 3
      {5, "", "junk", true, true, "", ""},  // no points, no axis: nothing to mirror
      {5, "5", "", true, false, "15,", ""},  // one field: axis 5 / (1 / 2) = 10; the missing y stays empty
      {2, "2147483647,0,-2147483648,0", "", true, false, "-2147483647,0,2147483647,0", ""},
      {2, "2147483647,0,2147483647,0", "", true, false, "-1,0,-1,0", ""},  // the running sum saturates
  };
  for (const Case& c : cases) {
    CountingList s({{c.kind, c.coord, c.data}});
    pd::ShapeGeometry(s).FlipShape(1, c.h, c.v);
    EXPECT_EQ(s.Coord[1], c.flipped) << c.coord << (c.h ? " h" : "") << (c.v ? " v" : "");
    EXPECT_EQ(s.data[1], c.dataAfter) << c.coord;
    // FlipShape renders once per call, even when neither direction is chosen and only the data
    // changes.
    EXPECT_EQ(s.renders, 1);
  }
  CountingList s({{1, "10,10,50,30", ""}});
  // Index 0, a negative index and an index past the last shape neither change the text nor render.
  for (int index : {0, -1, 2}) pd::ShapeGeometry(s).FlipShape(index, true, true);
  EXPECT_EQ(s.Coord[1], "10,10,50,30");
  EXPECT_EQ(s.renders, 0);
}

TEST(ShapeGeometry, BezierPointsAreReadScaledAndTheClosingCurveEndsAtTheFirstAnchor) {
  pd::ShapeList s;
  pd::ShapeGeometry g(s);
  // The second argument is the pair number of the marked anchor. The result is that anchor, its
  // two control points and the next anchor. Marked pair 3 is the last pair, so its end wraps to
  // the first anchor (0,0).
  EXPECT_EQ(g.GetBezierPoints("*10,10,30,-20,80,-20,100,10,50,80", 1), (pd::CurvePoints{10, 10, 30, -20, 80, -20, 100, 10}));
  EXPECT_EQ(g.GetBezierPoints("0,0,*100,100,60,120,20,80", 3), (pd::CurvePoints{100, 100, 60, 120, 20, 80, 0, 0}));
  // Missing control pairs read as 0, and with no following pair the curve closes on its own
  // anchor.
  EXPECT_EQ(g.GetBezierPoints("*1,2", 1), (pd::CurvePoints{1, 2, 0, 0, 0, 0, 1, 2}));
  s.ScaleX = 0.5;
  s.ScaleY = 2.0;
  // The list's scales are applied and then truncated: 101 · 0.5 = 50.5 becomes 50.
  EXPECT_EQ(g.GetBezierPoints("*10,10,30,-20,80,-20,101,10", 1), (pd::CurvePoints{5, 20, 15, -40, 40, -40, 50, 20}));
}

TEST(ShapeGeometry, AddBezierAppendsTheInteriorPointsWithoutRepeats) {
  struct Case {
    const char* name;
    int steps;
    pd::CurvePoints curve;
    std::vector<int32_t> before;
    std::string text;
    std::vector<int32_t> appended;
    std::string textAfter;
    int px, py;
  };
  // At t = 0.25 this arch gives x = 3·0.0625·0.75·100 + 0.015625·100 = 15.625 → 15 and y =
  // 3·0.25·0.5625·100 + 3·0.0625·0.75·100 = 56.25 → 56.
  const pd::CurvePoints arch{0, 0, 0, 100, 100, 100, 100, 0};
  // Steps below 2 append nothing. Text starting with n or N is left as given. With the
  // single-element list {0}, no point is appended and PX/PY stay −1, yet the text still receives
  // all three points. When all points are equal, only one point is appended, and PX/PY follow the
  // last appended point.
  const Case cases[] = {
      {"four steps", 4, arch, {0, 0, 0}, "", {15, 56, 50, 75, 84, 56}, "15,56,50,75,84,56,", 84, 56},
      {"no text wanted", 4, arch, {0, 0, 0}, "n", {15, 56, 50, 75, 84, 56}, "n", 84, 56},
      {"no text wanted, capital", 4, arch, {0, 0, 0}, "N", {15, 56, 50, 75, 84, 56}, "N", 84, 56},
      {"upper bound 0 takes nothing", 4, arch, {0}, "", {}, "15,56,50,75,84,56,", -1, -1},
      {"all points equal", 20, {0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0}, "n", {0, 0}, "n", 0, 0},
      {"one step", 1, arch, {0, 0, 0}, "", {}, "", -1, -1},
      {"no steps", 0, arch, {0, 0, 0}, "", {}, "", -1, -1},
      {"negative steps", -5, arch, {0, 0, 0}, "", {}, "", -1, -1},
  };
  for (const Case& c : cases) {
    pd::ShapeList s;
    s.PX = -1;
    s.PY = -1;
    std::vector<int32_t> points = c.before;
    std::string text = c.text;
    pd::ShapeGeometry(s).AddBezier(c.steps, c.curve, points, text);
    // Only the part of the list after the prefilled values is compared, since AddBezier appends to
    // what is there.
    EXPECT_EQ(std::vector<int32_t>(points.begin() + static_cast<long>(c.before.size()), points.end()), c.appended) << c.name;
    EXPECT_EQ(text, c.textAfter) << c.name;
    EXPECT_EQ(s.PX, c.px) << c.name;
    EXPECT_EQ(s.PY, c.py) << c.name;
  }
  // Twenty steps: nineteen points, the tenth (50, 75); equal points give the text nineteen times.
  pd::ShapeList s;
  s.PX = s.PY = -1;
  std::vector<int32_t> points{0, 0, 0};
  std::string text;
  pd::ShapeGeometry(s).AddBezier(20, arch, points, text);
  // Twenty steps give nineteen interior points, i.e. 38 integers. The tenth is at t = 0.5, where y
  // = 2·3·0.5·0.25·100 = 75.
  ASSERT_EQ(points.size(), 3u + 38u);
  EXPECT_EQ(points[3 + 18], 50);
  EXPECT_EQ(points[3 + 19], 75);
  std::string zeros;
  std::vector<int32_t> single{0, 0, 0};
  s.PX = s.PY = -1;
  pd::ShapeGeometry(s).AddBezier(20, {0, 0, 0, 0, 0, 0, 0, 0}, single, zeros);
  // Nineteen equal points add a single pair to the list, while the text below still gets one
  // "0,0," per step.
  EXPECT_EQ(single.size(), 5u);
  std::string nineteen;
  for (int i = 0; i < 19; ++i) nineteen += "0,0,";
  EXPECT_EQ(zeros, nineteen);
}

TEST(ShapeGeometry, EditCurveMakesAndStraightensCurvesByTheWorkedExamples) {
  struct Case {
    const char* coord;
    int k;
    bool make, option;
    const char* edited;
  };
  // k counts stored pairs, control pairs included. In the curved list, pair 4 is (100,50), so the
  // fourth-to-last case curves the segment from there to (100,100). Making a curve on the last
  // pair wraps to the first anchor, and the option puts the controls on the other side.
  const Case cases[] = {
      {"10,50,100,50,100,100", 1, true, false, "*10,50,10,75,100,75,100,50,100,100"},
      {"10,50,100,50,100,100", 1, true, true, "*10,50,10,25,100,25,100,50,100,100"},
      {"10,50,100,50,100,100", 3, true, false, "10,50,100,50,*100,100,112,78,22,28"},
      {"10,50,100,50,100,100", 3, true, true, "10,50,100,50,*100,100,87,121,-3,71"},
      {"*10,50,10,75,100,75,100,50,100,100", 1, false, false, "10,50,100,50,100,100"},
      {"10,50,100,50,*100,100,112,78,22,28", 3, false, false, "10,50,100,50,100,100"},
      {"*10,50,10,75,100,75,100,50,100,100", 4, true, false, "*10,50,10,75,100,75,*100,50,75,50,75,100,100,100"},
      // Outside the precondition nothing changes: beyond the list, a curve made again, a
      // straight segment straightened, coinciding anchors (no direction).
      {"10,50,100,50,100,100", 4, true, false, "10,50,100,50,100,100"},
      {"10,50,100,50,100,100", 0, true, false, "10,50,100,50,100,100"},
      {"10,50,100,50,100,100", -2147483647 - 1, true, false, "10,50,100,50,100,100"},
      {"10,50,100,50,100,100", 2147483647, false, false, "10,50,100,50,100,100"},
      {"*10,50,10,75,100,75,100,50", 1, true, false, "*10,50,10,75,100,75,100,50"},
      {"10,50,100,50,100,100", 1, false, false, "10,50,100,50,100,100"},
      {"10,50,10,50,100,100", 1, true, false, "10,50,10,50,100,100"},
      {"10,50", 1, true, false, "10,50"},
      {"", 1, true, false, ""},
  };
  for (const Case& c : cases) {
    CountingList s({{5, c.coord, ""}});
    pd::ShapeGeometry(s).EditCurve(1, c.k, c.make, c.option);
    EXPECT_EQ(s.Coord[1], c.edited) << c.coord << " k " << c.k;
    // A render happens exactly when the coordinate text changed.
    EXPECT_EQ(s.renders, std::string(c.coord) == c.edited ? 0 : 1) << c.coord << " k " << c.k;
  }
  // Kind 6 also takes a curve, but kind 2 is left unchanged and not rendered.
  CountingList open({{6, "10,50,100,50", ""}});
  pd::ShapeGeometry(open).EditCurve(1, 1, true, false);
  EXPECT_EQ(open.Coord[1], "*10,50,10,75,100,75,100,50");
  CountingList rect({{2, "10,50,100,50", ""}});
  pd::ShapeGeometry(rect).EditCurve(1, 1, true, false);
  EXPECT_EQ(rect.Coord[1], "10,50,100,50");
  EXPECT_EQ(rect.renders, 0);
}

TEST(ShapeGeometry, PathPointsFlattenCurvesAndRebuildTheSelectedShapesHandles) {
  CountingList s({{5, "*10,50,10,75,100,75,100,50,100,100", ""}});
  s.curShape = 1;
  s.PX = s.PY = -1;
  pd::ShapeGeometry g(s);
  const std::vector<int32_t> points = g.PathPoints(1);
  // The start anchor, nineteen interior points (none repeated here), the two anchors after.
  ASSERT_EQ(points.size(), 2u + 38u + 4u);
  EXPECT_EQ(std::vector<int32_t>(points.begin(), points.begin() + 2), (std::vector<int32_t>{10, 50}));
  EXPECT_EQ(std::vector<int32_t>(points.end() - 4, points.end()), (std::vector<int32_t>{100, 50, 100, 100}));
  // Each handle group is a number followed by an anchor and its control point, after a leading 0.
  // The later case with no curves yields {0} alone.
  EXPECT_EQ(s.BezHandle, (std::vector<int32_t>{0, 1, 10, 50, 10, 75, 3, 100, 50, 100, 75}));

  // A live preview (DrawToScreen) leaves the handles; another shape does not touch them.
  s.DrawToScreen = true;
  // While DrawToScreen is set, flattening another coordinate text leaves the previous handles in
  // place.
  s.Coord[1] = "1,2,3,4";
  g.PathPoints(1);
  EXPECT_EQ(s.BezHandle.size(), 11u);
  s.DrawToScreen = false;
  EXPECT_EQ(g.PathPoints(1), (std::vector<int32_t>{1, 2, 3, 4}));
  EXPECT_EQ(s.BezHandle, (std::vector<int32_t>{0})) << "a path without curves has no handles";

  // The closing curve ends at the first anchor; its handle group names that anchor.
  s.Coord[1] = "0,0,*100,100,60,120,20,80";
  g.PathPoints(1);
  EXPECT_EQ(s.BezHandle, (std::vector<int32_t>{0, 3, 100, 100, 60, 120, 5, 0, 0, 20, 80}));
  // Scaled, as a preview or print draws it.
  s.ScaleX = 2;
  s.ScaleY = 0.5;
  EXPECT_EQ(g.PathPoints(1).front(), 0);
  s.Coord[1] = "10,10,21,21";
  // Coordinates are scaled and truncated: 21 · 2 = 42 and 21 · 0.5 = 10.5 → 10.
  EXPECT_EQ(g.PathPoints(1), (std::vector<int32_t>{20, 5, 42, 10}));
}

TEST(ShapeGeometry, ChangeToPolyTracesEveryKindAsAPath) {
  struct Case {
    int kind;
    const char* coord;
    const char* data;
    int kindAfter;
    const char* coordAfter;
  };
  // A kind-4 box gets corner radius int((w + h)/12). For "10,20,110,80" that is int(160/12) = 13,
  // giving 10 + 13 = 23 and 110 − 13 = 97. Kinds 7 and 9 become their painted vertex lists; kind 1
  // turns into kind 6 with the same text; kinds 5, 6 and 0 keep both kind and text.
  const Case cases[] = {
      {2, "10,20,110,80", "", 5, "10,20,10,80,110,80,110,20"},
      {3, "10,20,110,80", "", 5, "*10,50,10,11,110,11,*110,50,110,89,10,89"},
      {3, "0,0,100,60", "", 5, "*0,30,0,-9,100,-9,*100,30,100,69,0,69"},
      {3, "0,0,100,61", "", 5, "*0,30,0,-9,100,-9,*100,30,100,69,0,69"},
      {4, "10,20,110,80", "", 5,
       "23,20,*97,20,110,20,110,20,109,33,*109,67,110,80,110,80,97,79,*23,79,10,80,10,80,10,67,*10,33,10,20,10,20"},
      {4, "0,0,0,0", "", 5, "0,0,*0,0,0,0,0,0,-1,0,*-1,0,0,0,0,0,0,-1,*0,-1,0,0,0,0,0,0,*0,0,0,0,0,0"},
      {1, "5,5,60,40", "", 6, "5,5,60,40"},
      {7, "0,0,100,100", "4,0", 5, "50,100,0,50,49,0,100,49"},
      {9, "0,0,100,100", "5,0", 5, "20,90,26,57,2,34,35,29,49,0,64,29,97,34,73,57,79,90,50,75"},
      {5, "1,2,3,4", "", 5, "1,2,3,4"},
      {6, "1,2,3,4", "", 6, "1,2,3,4"},
      {0, "", "", 0, ""},
      {2, "1,2", "", 5, "1,2,1,,,,,2"},  // a damaged box still gives a list of the right length
      {4, "-2147483648,-2147483648,2147483647,2147483647", "", 5,
       // r = int((4294967295 + 4294967295) / 12) = 715827882; sums beyond 32 bits saturate
       "-1431655766,-2147483648,*1431655765,-2147483648,2147483647,-2147483648,2147483647,-2147483648,2147483646,"
       "-1431655766,*2147483646,1431655765,2147483647,2147483647,2147483647,2147483647,1431655765,2147483646,"
       "*-1431655766,2147483646,-2147483648,2147483647,-2147483648,2147483647,-2147483648,1431655765,"
       "*-2147483648,-1431655766,-2147483648,-2147483648,-2147483648,-2147483648"},
  };
  for (const Case& c : cases) {
    CountingList s({{c.kind, c.coord, c.data}});
    // Colour and fill are set beforehand so the test can check that conversion leaves them as they
    // were.
    s.Clr[1] = fw::Color(0, 0, 255);
    s.fill[1] = true;
    pd::ShapeGeometry(s).ChangeToPoly(1);
    EXPECT_EQ(s.Type[1], c.kindAfter) << c.kind << " " << c.coord;
    EXPECT_EQ(s.Coord[1], c.coordAfter) << c.kind << " " << c.coord;
    EXPECT_EQ(s.data[1], c.data) << "data is kept";
    EXPECT_EQ(s.Clr[1], fw::Color(0, 0, 255));
    EXPECT_TRUE(s.fill[1]);
    EXPECT_EQ(s.renders, 1) << "rendered also when nothing was converted";
  }
}

TEST(ShapeGeometry, ShapeCentreIsTheMeanOfThePointsOrTheRegularPolygonsSquare) {
  struct Case {
    int kind;
    const char* coord;
    const char* centre;
  };
  // The centre is the mean of all stored pairs, control pairs included, written with shortest
  // round-trip digits. Kind 7 instead yields a point offset from the first corner: "10,10,50,30"
  // gives 20,20, not the box mean 30,20. An empty list gives "0,0".
  const Case cases[] = {
      {2, "10,10,50,30", "30,20"},
      {5, "0,0,10,0,10,10", "6.666666666666667,3.3333333333333335"},
      {7, "10,10,50,30", "20,20"},
      {7, "50,30,10,10", "60,40"},
      {5, "*0,0,0,-20,40,-20,40,0", "20,-10"},
      {5, "", "0,0"},
      {0, "1,2,3", "2.6666666666666665,1.3333333333333333"},  // three fields: sums over the pairs / 3 · 2
  };
  for (const Case& c : cases) {
    CountingList s({{c.kind, c.coord, ""}});
    EXPECT_EQ(pd::ShapeGeometry(s).GetShapeCenter(1), c.centre) << c.coord;
  }
}

TEST(ShapeGeometry, RotationTurnsPointsOrTheStoredAngle) {
  struct Case {
    int kind;
    const char* coord;
    const char* data;
    int cx, cy;
    double angle;
    const char* coordAfter;
    const char* dataAfter;
  };
  // About the origin, (0,10) turned by π/2 goes to (10,0). About (20,0), turning (0,−20) by π
  // lands a hair short of (40,20), which truncates to 39,19. Kinds 7 and 9 keep their box and
  // subtract the turn in degrees from the stored rotation: 0 − 30 gives the "-29.999999999999996"
  // shown. A NaN angle changes nothing.
  const Case cases[] = {
      {1, "0,10,0,20", "", 0, 0, kPi / 2, "10,0,20,0", ""},
      {5, "*0,0,0,-20,40,-20,40,0", "", 20, 0, kPi, "*40,0,39,19,0,19,0,0", ""},
      {5, "5,7,9,11", "", 3, 3, 0, "5,7,9,11", ""},
      {5, "3,3,13,3", "", 3, 3, kPi / 2, "3,3,3,-7", ""},  // the point on the centre stays
      {5, "1,2,3", "", 0, 0, 0, "1,2,3,0", ""},            // a missing y reads 0
      {6, "5,7,9,11", "", 3, 3, std::nan(""), "5,7,9,11", ""},
      {7, "0,0,100,100", "6,0", 0, 0, kPi / 6, "0,0,100,100", "6,-29.999999999999996"},
      {9, "0,0,100,100", "5", 0, 0, -kPi / 3, "0,0,100,100", "5,59.99999999999999"},
      {7, "0,0,100,100", "6,0", 0, 0, std::nan(""), "0,0,100,100", "6,0"},
  };
  for (const Case& c : cases) {
    CountingList s({{c.kind, c.coord, c.data}});
    EXPECT_TRUE(pd::ShapeGeometry(s).RotateShape(1, c.cx, c.cy, c.angle));
    EXPECT_EQ(s.Coord[1], c.coordAfter) << c.coord << " by " << c.angle;
    EXPECT_EQ(s.data[1], c.dataAfter) << c.coord << " by " << c.angle;
    // Each call clears crot before returning.
    EXPECT_FALSE(s.crot);
  }
  // The stored angle always comes from oDeg: a second turn in the same rotation replaces the first.
  CountingList s({{7, "0,0,100,100", "6,0"}});
  pd::ShapeGeometry g(s);
  g.RotateShape(1, 0, 0, kPi / 6);
  g.RotateShape(1, 0, 0, kPi / 3);
  // The rotation part follows the "6," prefix and reads −60, not −90.
  EXPECT_NEAR(pd::VectorNumbers::Read(std::string(s.data[1]).substr(2)), -60, 1e-9);
  // A call while one runs changes nothing; no shape, no call.
  s.crot = true;
  // While crot is set the call returns false; the same happens for an index with no shape.
  EXPECT_FALSE(g.RotateShape(1, 0, 0, 1));
  s.crot = false;
  EXPECT_FALSE(g.RotateShape(2, 0, 0, 1));
  struct Label {
    double angle;
    const char* text;
  };
  // The labels match degrees floored to a tenth: 0.5 rad is 28.647°, giving "28.6", and −28.647°
  // gives "-28.7". NaN gives an empty label.
  const Label labels[] = {{0.5, "28.6"}, {-0.5, "-28.7"}, {0, "0"}, {kPi, "180"}, {std::nan(""), ""}};
  for (const Label& l : labels) EXPECT_EQ(pd::ShapeGeometry::AngleLabel(l.angle), l.text) << l.angle;
}

TEST(ShapeGeometry, PicRectBoundsEveryPointFromItsStartValues) {
  struct Case {
    std::vector<Made> shapes;
    std::vector<int> rect;
  };
  // The bounds start at left and top 1000 and right and bottom 0, and only widen, so a shape at x
  // 1200 leaves left at 1000. An empty list returns the start values. The 1e400 x clamps to
  // 2147483647.
  const Case cases[] = {
      {{{1, "10,20,300,200", ""}}, {10, 20, 300, 200}},
      {{{2, "1200,30,1300,90", ""}}, {1000, 30, 1300, 90}},
      {{{5, "*50,60,70,80,90,100", ""}}, {50, 60, 90, 100}},
      {{}, {1000, 1000, 0, 0}},
      {{{0, "", ""}}, {1000, 1000, 0, 0}},
      {{{1, "-5,-6,-7,-8", ""}, {2, "1e400,1,2,3", ""}}, {-7, -8, 2147483647, 3}},
  };
  for (const Case& c : cases) {
    CountingList s(c.shapes);
    int l, t, r, b;
    pd::ShapeGeometry(s).GetPicRect(l, t, r, b);
    EXPECT_EQ((std::vector<int>{l, t, r, b}), c.rect);
  }
}

TEST(ShapeGeometry, OperationsOnAMissingShapeChangeNothing) {
  CountingList s({{2, "10,10,50,30", "x"}});
  pd::ShapeGeometry g(s);
  // Index 0 is the unused slot; −1, 2 and INT_MAX are outside the list.
  for (int index : {0, -1, 2, 2147483647}) {
    g.OffSetShape(index, 1, 1);
    g.OffsetPoint(index, 1, 1, 1);
    g.DoAdjustRect(0, 0, 1, index);
    g.MakeSquare(index);
    g.EqualizeRect(index);
    g.ChangeToPoly(index);
    g.EditCurve(index, 1, true, false);
    EXPECT_TRUE(g.RegPolyVertices(index).empty());
    EXPECT_TRUE(g.BurstVertices(index).empty());
    EXPECT_TRUE(g.PathPoints(index).empty());
    EXPECT_EQ(g.GetShapeCenter(index), "0,0");
  }
  EXPECT_EQ(s.Coord[0], "");
  // The one stored shape must compare equal, field by field, to the record it was built from.
  EXPECT_EQ(s.Shape(1), (pd::ShapeRecord{2, "10,10,50,30", "x", {}, 1, {}, false}));
  EXPECT_EQ(s.renders, 0);
}

}  // namespace
