/*
 * Reads and rewrites the point lists and parameters of a ShapeList's shapes. A point list is
 * comma-separated text whose fields pair into x,y. A '*' on an x opens a curve of three points,
 * its anchor and two controls, which ends at the next anchor or, for the last curve, at the first.
 * Most edits parse with TextFields, compute in doubles and write a new list through ListWriter,
 * whose integers pass through Saturate. Some edits then render the drawing. Generators turn a box
 * and parameters into polygon or burst vertices. State is shared on the list through PX/PY,
 * gotoStr, BezHandle and crot.
 */
#include "vector/ShapeGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "vector/TextFields.h"
#include "vector/VectorNumbers.h"

namespace pd {
namespace {

using N = VectorNumbers;

// Degrees to radians, as the drawing code has always computed it.
double DegreeFactor() { return std::atan(1.0) / 45.0; }

// True when the field holds a '*' anywhere; the writers here put a curve's mark first.
bool HasMark(std::string_view field) { return field.find('*') != std::string_view::npos; }

// Drops the leading mark character; an empty field stays empty.
std::string_view WithoutFirst(std::string_view field) { return field.empty() ? field : field.substr(1); }

// Removes every '*', wherever it is in the field; used when a curve is made straight again.
std::string WithoutMarks(std::string_view field) {
  std::string plain;
  for (char c : field) {
    if (c != '*') plain += c;
  }
  return plain;
}

// Builds a point list field by field: each field followed by ",", the last "," dropped.
class ListWriter {
 public:
  void Field(std::string_view text) {
    out_ += text;
    out_ += ',';
  }
  // The 64-bit results of the edits below pass through Saturate before they become text.
  void Int(int64_t value) { Field(N::WriteInt(N::Saturate(value))); }
  void MarkedInt(bool mark, int64_t value) {
    if (mark) out_ += '*';
    Int(value);
  }
  // Drops the final ','; a writer with no fields gives the empty list. The text is moved out, so
  // each writer is used once.
  std::string Done() {
    if (!out_.empty()) out_.pop_back();
    return std::move(out_);
  }

 private:
  std::string out_;
};

}  // namespace

// --- angles and distances ---

double ShapeGeometry::GetAngle(int x1, int y1, int x2, int y2) {
  // Differences are taken in double, so extreme int coordinates cannot overflow.
  const double dx = static_cast<double>(x2) - x1;
  const double dy = static_cast<double>(y2) - y1;
  // Coinciding points have no direction; callers test for the NaN.
  if (dx == 0 && dy == 0) return std::numeric_limits<double>::quiet_NaN();
  // The arguments are (dx, dy), x first: 0 points along +y and the angle grows towards +x.
  // AdjustPoint, RotateShape and EditCurve therefore use sin for x and cos for y. Example: (0,0)
  // to (1,0) gives π/2.
  return std::atan2(dx, dy);
}

float ShapeGeometry::GetDist(int x1, int y1, int x2, int y2) {
  const double dx = static_cast<double>(x2) - x1;
  const double dy = static_cast<double>(y2) - y1;
  return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

int ShapeGeometry::Min4(int a, int b, int c, int d) { return std::min({a, b, c, d}); }
int ShapeGeometry::Max4(int a, int b, int c, int d) { return std::max({a, b, c, d}); }

// Snaps (x,y) to the nearest multiple of 45° around the anchor, keeping its distance. Example:
// anchor (0,0) and point (10,1) give an angle of about 84°. The nearest direction is 90°, so the
// point becomes (10,0).
void ShapeGeometry::AdjustPoint(int ax, int ay, int& x, int& y) {
  const double u = DegreeFactor();
  const double pi = std::atan(1.0) * 4;
  const double a = GetAngle(ax, ay, x, y);
  // The nearest of the eight directions, the earlier one on a tie; none for no direction
  // (the point is the anchor), which then stays where it is.
  double chosen = 0;
  // With a NaN angle every difference is NaN and no comparison succeeds. Chosen stays 0, and the
  // zero distance puts the point back on the anchor.
  double best = std::numeric_limits<double>::infinity();
  for (int degrees : {-180, -135, -90, -45, 0, 45, 90, 135}) {
    double difference = std::fabs(a - degrees * u);
    // Wraps a difference past π the short way round, so an angle near +π counts as close to -180°.
    if (difference > pi) difference = 2 * pi - difference;
    if (difference < best) {
      best = difference;
      chosen = degrees * u;
    }
  }
  const double d = GetDist(ax, ay, x, y);
  x = N::ToInt(ax + std::sin(chosen) * d);
  y = N::ToInt(ay + std::cos(chosen) * d);
}

// Converts radians to degrees, floored to one decimal. 1 rad gives 57.2 and -0.01 rad gives -0.6;
// NaN or infinite angles give the empty label.
std::string ShapeGeometry::AngleLabel(double angle) {
  if (!std::isfinite(angle)) return "";
  return N::WriteReal(std::floor(angle / DegreeFactor() * 10) / 10);
}

// --- moving and resizing ---

void ShapeGeometry::OffSetShape(int index, int dx, int dy) {
  // Moves every point by (dx,dy), controls included, keeping a leading mark on x. Values are
  // written with WriteReal, so unlike the other edits they are neither rounded nor saturated.
  if (!s_.IsShape(index)) return;
  std::string& coord = s_.Coord[static_cast<size_t>(index)];
  const TextFields fields(coord, ',');
  ListWriter out;
  for (int64_t k = 1; k <= fields.Count(); k += 2) {
    const std::string_view x = fields[k];
    if (HasMark(x)) {
      out.Field("*" + N::WriteReal(N::Read(WithoutFirst(x)) + dx));
    } else {
      out.Field(N::WriteReal(N::Read(x) + dx));
    }
    out.Field(N::WriteReal(N::Read(fields[k + 1]) + dy));
  }
  coord = out.Done();
}

void ShapeGeometry::OffsetPoint(int index, int point, int dx, int dy) {
  if (!s_.IsShape(index)) return;
  std::string& coord = s_.Coord[static_cast<size_t>(index)];
  const TextFields fields(coord, ',');
  // Point p's x is field 2p-1, so point 3 is fields 5 and 6. It is computed in 64 bits so a large
  // p cannot overflow.
  const int64_t xField = 2 * static_cast<int64_t>(point) - 1;
  if (point < 1 || xField > fields.Count()) return;  // no such point: the list stays
  const std::string_view x = fields[xField];
  const bool mark = HasMark(x);
  const int32_t newX = N::ToInt(N::Read(mark ? WithoutFirst(x) : x) + dx);
  const int32_t newY = N::ToInt(N::Read(fields[xField + 1]) + dy);
  ListWriter out;
  // Every other field is copied unchanged as text, so only the edited pair is rewritten as
  // numbers.
  for (int64_t k = 1; k <= fields.Count(); ++k) {
    if (k == xField) {
      out.MarkedInt(mark, newX);
    } else if (k == xField + 1) {
      out.Int(newY);
    } else {
      out.Field(fields[k]);
    }
  }
  coord = out.Done();
}

namespace {
struct Box {
  int32_t x1, y1, x2, y2;
};
// Reads the first two points as opposite box corners. Callers that write back through WriteBox
// drop any fields after the fourth.
Box ReadBox(std::string_view coord) {
  const TextFields f(coord, ',');
  return {N::ReadInt(f[1]), N::ReadInt(f[2]), N::ReadInt(f[3]), N::ReadInt(f[4])};
}
std::string WriteBox(int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
  ListWriter out;
  out.Int(x1);
  out.Int(y1);
  out.Int(x2);
  out.Int(y2);
  return out.Done();
}
}  // namespace

// Handle 1 sets x1,y1; handle 2 sets x2,y1; handle 3 sets x1,y2; handle 4 sets x2,y2. Any other
// handle changes nothing.
void ShapeGeometry::DoAdjustRect(int x, int y, int handle, int index) {
  if (!s_.IsShape(index) || handle < 1 || handle > 4) return;
  std::string& coord = s_.Coord[static_cast<size_t>(index)];
  Box b = ReadBox(coord);
  if (handle == 1 || handle == 3) b.x1 = x;
  if (handle == 2 || handle == 4) b.x2 = x;
  if (handle == 1 || handle == 2) b.y1 = y;
  if (handle == 3 || handle == 4) b.y2 = y;
  coord = WriteBox(b.x1, b.y1, b.x2, b.y2);
}

// Shrinks the longer side to the shorter one, keeping the corner opposite curHandle and each
// side's sign. Example: box 0,0,10,4 with handle 4 gives 0,0,4,4; with handle 1 it gives 6,0,10,4.
void ShapeGeometry::MakeSquare(int index) {
  if (!s_.IsShape(index)) return;
  std::string& coord = s_.Coord[static_cast<size_t>(index)];
  const Box b = ReadBox(coord);
  const double w = static_cast<double>(b.x2) - b.x1;
  const double h = static_cast<double>(b.y2) - b.y1;
  const int64_t sx = sgn(w);
  const int64_t sy = sgn(h);
  const int64_t side = N::ToInt(std::min(std::fabs(w), std::fabs(h)));
  int64_t x1 = b.x1, y1 = b.y1, x2 = b.x2, y2 = b.y2;
  const int handle = s_.curHandle;
  if (handle == 1 || handle == 3) {
    x1 = x2 - side * sx;
  } else {
    x2 = x1 + side * sx;
  }
  if (handle == 1 || handle == 2) {
    y1 = y2 - side * sy;
  } else {
    y2 = y1 + side * sy;
  }
  coord = WriteBox(x1, y1, x2, y2);
}

// Orders the corners so the first holds the smaller x and y: 10,8,2,3 becomes 2,3,10,8.
void ShapeGeometry::EqualizeRect(int index) {
  if (!s_.IsShape(index)) return;
  std::string& coord = s_.Coord[static_cast<size_t>(index)];
  const Box b = ReadBox(coord);
  coord = WriteBox(std::min(b.x1, b.x2), std::min(b.y1, b.y2), std::max(b.x1, b.x2), std::max(b.y1, b.y2));
}

// --- regular polygons and bursts ---

namespace {
// What both generators read from a shape.
struct Generator {
  int32_t x1, y1, w, h, n, s;
};
// Reads x1,y1 and the signed width and height to the second corner. The count comes from the first
// parameter, capped at kMaxCount. The start angle is the second parameter plus 90°, so a parameter
// of 0 puts a polygon's first vertex at (cx, cy+ry).
Generator ReadGenerator(const std::string& coord, const std::string& data) {
  const TextFields c(coord, ',');
  const TextFields d(data, ',');
  Generator g;
  g.x1 = N::ReadInt(c[1]);
  g.y1 = N::ReadInt(c[2]);
  g.w = N::ToInt(N::Read(c[3]) - g.x1);
  g.h = N::ToInt(N::Read(c[4]) - g.y1);
  g.n = std::min(N::ReadInt(d[1]), ShapeGeometry::kMaxCount);
  g.s = N::ToInt(N::Read(d[2]) + 90);
  return g;
}
}  // namespace

std::vector<RealPoint> ShapeGeometry::RegPolyVertices(int index) const {
  std::vector<RealPoint> vertices;
  if (!s_.IsShape(index)) return vertices;
  const auto i = static_cast<size_t>(index);
  const Generator g = ReadGenerator(s_.Coord[i], s_.data[i]);
  // A count below 1 (an empty, zero or negative parameter) gives no vertices, so the 360/n step is
  // never taken for n of 0.
  if (g.n < 1) return vertices;
  const double u = DegreeFactor();
  // Half sizes are rounded to whole pixels, so the centre is whole. The radii are their absolute
  // values, so a box drawn towards smaller x or y still gives positive radii.
  const int32_t hw = N::ToInt(g.w / 2.0);
  const int32_t hh = N::ToInt(g.h / 2.0);
  const double cx = static_cast<double>(g.x1) + hw;
  const double cy = static_cast<double>(g.y1) + hh;
  const double rx = std::fabs(static_cast<double>(hw));
  const double ry = std::fabs(static_cast<double>(hh));
  const double step = 360.0 / g.n;
  vertices.reserve(static_cast<size_t>(g.n));
  // Vertices go round in equal 360/n steps from the start angle: n=4 with start 90 gives 90, 180,
  // 270 and 360 degrees.
  for (int k = 0; k < g.n; ++k) {
    const double theta = (k * step + g.s) * u;
    vertices.push_back({cx + rx * std::cos(theta), cy + ry * std::sin(theta)});
  }
  return vertices;
}

std::vector<RealPoint> ShapeGeometry::BurstVertices(int index) const {
  std::vector<RealPoint> points;
  if (!s_.IsShape(index)) return points;
  const auto i = static_cast<size_t>(index);
  const Generator g = ReadGenerator(s_.Coord[i], s_.data[i]);
  if (g.n < 1) return points;
  const double u = DegreeFactor();
  // There are n outer points on the half-size ellipse alternating with n inner points on the
  // quarter-size one, 2n in all, half a step (180/n) apart. The centre and radii are rounded to
  // whole pixels.
  const double cx = N::ToInt(g.w / 2.0 + g.x1);
  const double cy = N::ToInt(g.h / 2.0 + g.y1);
  const double outerX = N::ToInt(std::fabs(g.w / 2.0));
  const double outerY = N::ToInt(std::fabs(g.h / 2.0));
  const double innerX = N::ToInt(std::fabs(g.w / 4.0));
  const double innerY = N::ToInt(std::fabs(g.h / 4.0));
  const double a = 180.0 / g.n;
  // The start is offset by half a step and rounded. Example: n=4 with start 90 gives a0=135, outer
  // points at 135, 225, 315 and 405, and inner points at 180, 270, 360 and 450.
  const int32_t a0 = N::ToInt(g.s + a);
  points.reserve(2 * static_cast<size_t>(g.n));
  for (int k = 0; k < g.n; ++k) {
    const double outer = (a0 + 2 * k * a) * u;
    const double inner = (a0 + (2 * k + 1) * a) * u;
    points.push_back({cx + outerX * std::cos(outer), cy + outerY * std::sin(outer)});
    points.push_back({cx + innerX * std::cos(inner), cy + innerY * std::sin(inner)});
  }
  return points;
}

// Scales generated vertices to whole screen points, flattened as x then y; it reads only ScaleX
// and ScaleY from the list.
std::vector<int32_t> ShapeGeometry::ScaledPolygon(const std::vector<RealPoint>& vertices) const {
  std::vector<int32_t> points;
  points.reserve(2 * vertices.size());
  for (const RealPoint& p : vertices) {
    points.push_back(N::ToInt(p.x * s_.ScaleX));
    points.push_back(N::ToInt(p.y * s_.ScaleY));
  }
  return points;
}

// Appends floored x,y pairs to gotoStr with no trailing comma. The early return keeps pop_back
// from removing a character that is not one of these commas.
void ShapeGeometry::AppendVertexText(const std::vector<RealPoint>& vertices) {
  if (vertices.empty()) return;
  for (const RealPoint& p : vertices) {
    s_.gotoStr += N::WriteInt(N::FloorInt(p.x));
    s_.gotoStr += ',';
    s_.gotoStr += N::WriteInt(N::FloorInt(p.y));
    s_.gotoStr += ',';
  }
  s_.gotoStr.pop_back();
}

// --- flipping ---

void ShapeGeometry::FlipAxis(int index, bool horizontal) {
  // Does no index check of its own; FlipShape makes it before calling.
  std::string& coord = s_.Coord[static_cast<size_t>(index)];
  const TextFields fields(coord, ',');
  const int64_t count = fields.Count();
  if (count == 0) return;  // no points, no axis
  // The axis is the mean of the x (or y) values of all points, controls included. The sum is
  // rounded into 32 bits after each addition.
  int32_t sum = 0;
  for (int64_t k = 1; k <= count; k += 2) {
    // A horizontal flip ignores any mark on x when summing.
    const double value = horizontal ? N::ReadUnmarked(fields[k]) : N::Read(fields[k + 1]);
    sum = N::ToInt(sum + value);
  }
  // Example: x values 0 and 10 in a four-field list give a sum of 10 and a mean of 5, so twiceAxis
  // is 10 and the x values become 10 and 0.
  const int64_t twiceAxis = 2 * static_cast<int64_t>(N::ToInt(sum / (count / 2.0)));
  ListWriter out;
  for (int64_t k = 1; k <= count; k += 2) {
    if (horizontal) {
      const std::string_view x = fields[k];
      const bool mark = HasMark(x);
      // Each value becomes 2·axis − value; the mark stays before x, and the other coordinate is
      // copied as text.
      out.MarkedInt(mark, twiceAxis - N::ReadInt(mark ? WithoutFirst(x) : x));
      out.Field(fields[k + 1]);
    } else {
      out.Field(fields[k]);
      out.Int(twiceAxis - N::ReadInt(fields[k + 1]));
    }
  }
  coord = out.Done();
}

void ShapeGeometry::FlipShape(int index, bool horizontal, bool vertical) {
  if (!s_.IsShape(index)) return;
  if (horizontal) FlipAxis(index, true);
  // Both flips finish before the single render below.
  if (vertical) FlipAxis(index, false);
  if (s_.IsPath(index)) s_.data[static_cast<size_t>(index)].clear();
  s_.RenderAndRefresh();
}

// --- curves ---

CurvePoints ShapeGeometry::GetBezierPoints(std::string_view list, int64_t field) const {
  return GetBezierPoints(TextFields(list, ','), field);
}

// Reads the curve starting at field: anchor, first control, second control and end, each scaled to
// the screen with marks ignored.
CurvePoints ShapeGeometry::GetBezierPoints(const TextFields& fields, int64_t field) const {
  auto x = [&](int64_t k) { return N::ToInt(N::ReadUnmarked(fields[k]) * s_.ScaleX); };
  auto y = [&](int64_t k) { return N::ToInt(N::ReadUnmarked(fields[k]) * s_.ScaleY); };
  CurvePoints c{x(field), y(field + 1), x(field + 2), y(field + 3), x(field + 4), y(field + 5), x(field + 6),
                y(field + 7)};
  // Example: in a 10-field list with a curve at field 5, fields 11 and 12 do not exist, so the end
  // is taken from fields 1 and 2.
  if (fields.Count() < field + 7) {  // the closing curve ends at the first anchor
    c.x4 = x(1);
    c.y4 = y(2);
  }
  return c;
}

// Appends the steps−1 interior points at t = 1/steps up to (steps−1)/steps, leaving both ends to
// the caller. A point equal to the last appended one (PX, PY, updated here) is skipped. Unless
// text is "n" or "N", each point is also added to text.
void ShapeGeometry::AddBezier(int steps, const CurvePoints& c, std::vector<int32_t>& points, std::string& text) {
  if (steps < 2) return;  // no interior points
  const bool wantText = !(text == "n" || text == "N");
  const double dt = 1.0 / steps;
  for (int i = 1; i < steps; ++i) {
    const double t = i * dt;
    const double r = 1 - t;
    auto at = [&](double p1, double p2, double p3, double p4) {
      // This is the cubic's Bernstein form: t=0.5 gives (p1 + 3p2 + 3p3 + p4)/8.
      return std::pow(t, 3) * p4 + (3 * std::pow(t, 2)) * r * p3 + (3 * t) * std::pow(r, 2) * p2 + std::pow(r, 3) * p1;
    };
    const int32_t x = N::FloorInt(at(c.x1, c.x2, c.x3, c.x4));
    const int32_t y = N::FloorInt(at(c.y1, c.y2, c.y3, c.y4));
    // A points vector holding only its placeholder counts as empty and receives nothing, though
    // the text still gets the point.
    const bool upperBoundZero = points.size() == 1;
    if (!upperBoundZero && (x != s_.PX || y != s_.PY)) {
      points.push_back(x);
      points.push_back(y);
      s_.PX = x;
      s_.PY = y;
    }
    if (wantText) {
      text += N::WriteInt(x);
      text += ',';
      text += N::WriteInt(y);
      text += ',';
    }
  }
}

// Flattens a shape's list into screen points, x then y, with each curve replaced by its anchor and
// its interior points. For the current shape while DrawToScreen is false, it also rebuilds
// BezHandle. It keeps element 0, then adds ten values per curve: the anchor's field number, the
// anchor, the first control, that field number plus 2, the end and the second control.
std::vector<int32_t> ShapeGeometry::PathPoints(int index) {
  std::vector<int32_t> points;
  if (!s_.IsShape(index)) return points;
  const bool handles = index == s_.curShape && !s_.DrawToScreen;
  if (handles) s_.BezHandle.resize(1);
  // The painters' point array has a placeholder at element 0, which AddBezier's upper-bound
  // test counts.
  points.push_back(0);
  const TextFields fields(s_.Coord[static_cast<size_t>(index)], ',');
  // AddBezier builds no text when given "n".
  std::string noText = "n";
  for (int64_t k = 1; k <= fields.Count();) {
    const std::string_view x = fields[k];
    if (!x.empty() && x.front() == '*') {
      const CurvePoints c = GetBezierPoints(fields, k);
      points.push_back(c.x1);
      points.push_back(c.y1);
      AddBezier(s_.ScreenAccuracy, c, points, noText);
      if (handles) {
        const auto tag = static_cast<int32_t>(k);
        s_.BezHandle.insert(s_.BezHandle.end(), {tag, c.x1, c.y1, c.x2, c.y2, tag + 2, c.x4, c.y4, c.x3, c.y3});
      }
      // A curve takes six fields; its end is read again as the next entry.
      k += 6;
    } else {
      points.push_back(N::ToInt(N::Read(x) * s_.ScaleX));
      points.push_back(N::ToInt(N::Read(fields[k + 1]) * s_.ScaleY));
      k += 2;
    }
  }
  // The placeholder is removed before returning, so the caller's points start at element 0.
  points.erase(points.begin());
  return points;
}

// Turns segment k, whose start anchor x is field 2k−1, into a curve or back into a straight
// segment. A new curve's controls sit popOutDist from each anchor, turned by popOutAngle from the
// chord direction: away from it without optionDown, towards it with optionDown. A popOutAngle of
// 90 puts them perpendicular to the chord.
void ShapeGeometry::EditCurve(int index, int k, bool makeCurve, bool optionDown) {
  if (!s_.IsShape(index) || !s_.IsPath(index)) return;
  std::string& coord = s_.Coord[static_cast<size_t>(index)];
  const TextFields f(coord, ',');
  const int64_t n = f.Count();
  const int64_t a = 2 * static_cast<int64_t>(k) - 1;  // the start anchor's x field
  // Only a segment of the list, and only the change the segment allows: a straight segment
  // becomes a curve, a curve becomes straight.
  if (k < 1 || a > n || HasMark(f[a]) == makeCurve) return;
  ListWriter out;
  for (int64_t j = 1; j < a; ++j) out.Field(f[j]);
  if (makeCurve) {
    const int32_t ax = N::ReadInt(f[a]);
    const int32_t ay = N::ReadInt(f[a + 1]);
    // The last segment ends at the first point, as in GetBezierPoints.
    const bool closing = n < a + 2;
    // Read unmarked, since the end anchor may itself start a curve.
    const int32_t bx = N::ReadUnmarkedInt(closing ? f[1] : f[a + 2]);
    const int32_t by = N::ReadInt(closing ? f[2] : f[a + 3]);
    const double u = DegreeFactor();
    const double direction = GetAngle(ax, ay, bx, by) / u;
    if (std::isnan(direction)) return;  // coinciding anchors: no side to put the curve on
    const double d = optionDown ? direction + s_.popOutAngle : direction - s_.popOutAngle;
    const double sx = std::sin(d * u) * s_.popOutDist;
    const double sy = std::cos(d * u) * s_.popOutDist;
    out.MarkedInt(true, ax);
    out.Int(ay);
    out.Int(N::FloorInt(ax + sx));
    out.Int(N::FloorInt(ay + sy));
    out.Int(N::FloorInt(bx + sx));
    out.Int(N::FloorInt(by + sy));
    for (int64_t j = a + 2; j <= n; ++j) out.Field(f[j]);
  } else {
    // Straightening keeps the anchor without its mark and drops the four control fields.
    out.Field(WithoutMarks(f[a]));
    out.Field(f[a + 1]);
    for (int64_t j = a + 6; j <= n; ++j) out.Field(f[j]);
  }
  coord = out.Done();
  s_.RenderAndRefresh();
}

// --- conversion, centre, rotation, bounds ---

void ShapeGeometry::ChangeToPoly(int index) {
  // Replaces polygons, bursts, rectangles, ovals and rounded rectangles with point lists of kind
  // ToolPoly, and lines with toolOpenPoly. Any other kind keeps its points and is only rendered
  // again.
  if (!s_.IsShape(index)) return;
  const auto i = static_cast<size_t>(index);
  const int kind = s_.Type[i];
  std::string& coord = s_.Coord[i];
  const TextFields f(coord, ',');
  if (kind == s_.toolPolygon || kind == s_.toolShapeBurst) {
    const std::vector<RealPoint> vertices = kind == s_.toolPolygon ? RegPolyVertices(index) : BurstVertices(index);
    // A count below 1 gives no points: the shape stays as it is rather than losing its box.
    if (!vertices.empty()) {
      // AppendVertexText writes into the shared gotoStr, which is emptied afterwards.
      s_.gotoString = true;
      AppendVertexText(vertices);
      coord = s_.gotoStr;
      s_.Type[i] = s_.ToolPoly;
      s_.gotoString = false;
      s_.gotoStr.clear();
    }
  } else if (kind == s_.ToolLine) {
    // A line's two points already form an open path, so only its kind changes.
    s_.Type[i] = s_.toolOpenPoly;
  } else if (kind == s_.ToolRect) {
    ListWriter out;
    // Rectangle x1,y1,x2,y2 becomes the corners (x1,y1), (x1,y2), (x2,y2) and (x2,y1).
    for (int field : {1, 2, 1, 4, 3, 4, 3, 2}) out.Field(f[field]);
    s_.Type[i] = s_.ToolPoly;
    coord = out.Done();
  } else if (kind == s_.ToolOval) {
    // The oval becomes two curves: left middle to right middle through controls above, then back
    // through controls below. The controls sit at the box's x edges, about 1.333 times the half
    // height from the middle line.
    const int32_t top = N::ReadInt(f[2]);
    const int32_t bottom = N::ReadInt(f[4]);
    const int64_t cy = N::ToInt((static_cast<double>(top) + bottom) / 2.0);
    const int64_t k = N::ToInt((static_cast<double>(cy) - top) * 1.333);
    ListWriter out;
    out.Field("*" + std::string(f[1]));
    out.Int(cy);
    out.Field(f[1]);
    out.Int(cy - k);
    out.Field(f[3]);
    out.Int(cy - k);
    out.Field("*" + std::string(f[3]));
    out.Int(cy);
    out.Field(f[3]);
    out.Int(cy + k);
    out.Field(f[1]);
    out.Int(cy + k);
    s_.Type[i] = s_.ToolPoly;
    coord = out.Done();
  } else if (kind == s_.ToolRoundRect) {
    const Box b = ReadBox(coord);
    const int64_t x1 = b.x1, y1 = b.y1, x2 = b.x2, y2 = b.y2;
    // The corner radius is a twelfth of width plus height: a 60×60 box gives r=10.
    const int64_t r = N::ToInt((std::fabs(static_cast<double>(x2 - x1)) + std::fabs(static_cast<double>(y2 - y1))) / 12.0);
    // Each side is a plain start point, then a marked point where the corner curve begins, then
    // the corner twice as both controls. The curve ends at the next side's start.
    const struct {
      int64_t x, y;
      bool mark;
    } pairs[] = {{x1 + r, y1, false},     {x2 - r, y1, true},      {x2, y1, false},     {x2, y1, false},
                 {x2 - 1, y1 + r, false}, {x2 - 1, y2 - r, true},  {x2, y2, false},     {x2, y2, false},
                 {x2 - r, y2 - 1, false}, {x1 + r, y2 - 1, true},  {x1, y2, false},     {x1, y2, false},
                 {x1, y2 - r, false},     {x1, y1 + r, true},      {x1, y1, false},     {x1, y1, false}};
    ListWriter out;
    for (const auto& p : pairs) {
      out.MarkedInt(p.mark, p.x);
      out.Int(p.y);
    }
    coord = out.Done();
    s_.Type[i] = s_.ToolPoly;
  }
  s_.RenderAndRefresh();
}

// For regular polygons, the centre is that of a square on the box's shorter side from x1,y1. For
// other shapes it is the mean of all points, controls included: (0,0),(10,20) gives "5,10".
std::string ShapeGeometry::GetShapeCenter(int index) const {
  if (!s_.IsShape(index)) return "0,0";
  const auto i = static_cast<size_t>(index);
  const TextFields f(s_.Coord[i], ',');
  if (s_.Type[i] == s_.toolPolygon) {
    const int32_t x1 = N::ReadInt(f[1]);
    const int32_t y1 = N::ReadInt(f[2]);
    const int32_t w = N::ToInt(std::fabs(N::Read(f[3]) - x1));
    const int32_t h = N::ToInt(std::fabs(N::Read(f[4]) - y1));
    const double side = std::min(w, h);
    return N::WriteReal(x1 + side / 2) + "," + N::WriteReal(y1 + side / 2);
  }
  const int64_t n = f.Count();
  if (n == 0) return "0,0";
  // The sums are rounded into 32 bits after each addition.
  int32_t sumX = 0, sumY = 0;
  for (int64_t k = 1; k <= n; k += 2) {
    sumX = N::ToInt(sumX + N::ReadUnmarked(f[k]));
    sumY = N::ToInt(sumY + N::ReadUnmarked(f[k + 1]));
  }
  return N::WriteReal(static_cast<double>(sumX) / n * 2) + "," + N::WriteReal(static_cast<double>(sumY) / n * 2);
}

// Turns a shape about (cx,cy) by angle radians. Polygons and bursts keep their box and get their
// start parameter set to oDeg minus the angle in degrees. Other shapes have each point turned and
// rounded, keeping marks. While crot is set, a further call answers false and turns nothing.
bool ShapeGeometry::RotateShape(int index, int cx, int cy, double angle) {
  if (s_.crot || !s_.IsShape(index)) return false;
  s_.crot = true;
  const auto i = static_cast<size_t>(index);
  // An angle that is not a number (the mouse on the centre itself) turns nothing.
  if (std::isfinite(angle)) {
    if (s_.Type[i] == s_.toolPolygon || s_.Type[i] == s_.toolShapeBurst) {
      const TextFields d(s_.data[i], ',');
      s_.data[i] = std::string(d[1]) + "," + N::WriteReal(s_.oDeg - angle / DegreeFactor());
    } else {
      const TextFields f(s_.Coord[i], ',');
      ListWriter out;
      for (int64_t k = 1; k <= f.Count(); k += 2) {
        int32_t x = N::ReadUnmarkedInt(f[k]);
        int32_t y = N::ReadUnmarkedInt(f[k + 1]);
        const double d = GetDist(cx, cy, x, y);
        if (d != 0) {  // a point on the centre has no direction and stays
          const double theta = GetAngle(cx, cy, x, y);
          // sin goes to x and cos to y, matching GetAngle's atan2(dx, dy).
          x = N::ToInt(std::sin(theta + angle) * d + cx);
          y = N::ToInt(std::cos(theta + angle) * d + cy);
        }
        out.MarkedInt(HasMark(f[k]), x);
        out.Int(y);
      }
      s_.Coord[i] = out.Done();
    }
  }
  s_.crot = false;
  return true;
}

// Gives the bounding box of every point of every shape, controls included. It starts at left and
// top 1000 and right and bottom 0, so points all beyond 1000 still give a left of 1000. An empty
// drawing leaves 1000,1000,0,0.
void ShapeGeometry::GetPicRect(int& left, int& top, int& right, int& bottom) const {
  left = 1000;
  top = 1000;
  right = 0;
  bottom = 0;
  for (int i = 1; i <= s_.N(); ++i) {
    const TextFields f(s_.Coord[static_cast<size_t>(i)], ',');
    for (int64_t k = 1; k <= f.Count(); k += 2) {
      const int32_t x = N::ReadUnmarkedInt(f[k]);
      const int32_t y = N::ReadUnmarkedInt(f[k + 1]);
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x);
      bottom = std::max(bottom, y);
    }
  }
}

}  // namespace pd
