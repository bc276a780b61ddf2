// The geometry of the shapes of a ShapeList: moving and resizing, the Shift constraints,
// regular polygons and bursts, flipping, curves (reading, flattening, editing), converting a
// shape to a path, the shape's centre, rotation and the drawing's bounds. It only reads and
// rewrites point lists (`Coord`) and parameters (`data`); drawing is the canvas's business:
// the painters take the vertices and polylines computed here.
//
// Numbers follow VectorNumbers. Whatever a loaded drawing holds, nothing here divides by zero,
// converts a not-a-number to an integer, overflows an integer or loops without bound:
// - a regular polygon or burst with a count below 1 has no vertices (nothing is drawn, nothing
//   converted); counts above kMaxCount are taken as kMaxCount;
// - a flip of an empty point list changes no point, a curve between coinciding anchors is not
//   made, a rotation by an angle that is not a number leaves the points as they are;
// - an index outside 1..N changes nothing.
// The texts of the drawing are never rewritten on loading; values are limited where they are
// used.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "vector/ShapeList.h"

namespace pd {

class TextFields;

struct RealPoint {
  double x = 0;
  double y = 0;
};

// The four points of a curve entry: start anchor, first and second control point, end anchor.
struct CurvePoints {
  int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0, x4 = 0, y4 = 0;
  bool operator==(const CurvePoints&) const = default;
};

class ShapeGeometry {
 public:
  explicit ShapeGeometry(ShapeList& shapes) : s_(shapes) {}

  // Most vertices a regular polygon, and most outer points a burst, is given: one per degree
  // (the editor makes 3 to 99; more could not be told apart on the canvas).
  static constexpr int kMaxCount = 360;

  // --- angles and distances ---

  // Direction from (x1, y1) to (x2, y2) in radians, 0 straight down, π/2 right, in (−π, π];
  // not a number for two equal points.
  static double GetAngle(int x1, int y1, int x2, int y2);
  // Straight-line distance in single precision.
  static float GetDist(int x1, int y1, int x2, int y2);
  static int sgn(double value) { return value >= 0 ? 1 : -1; }
  static int Min4(int a, int b, int c, int d);
  static int Max4(int a, int b, int c, int d);
  // Turns (x, y) about the anchor onto the nearest multiple of 45 degrees, keeping its distance.
  static void AdjustPoint(int ax, int ay, int& x, int& y);
  // The rotation label: degrees cut down to one decimal ("28.6"); "" for a non-finite angle.
  static std::string AngleLabel(double angle);

  // --- moving and resizing ---

  void OffSetShape(int index, int dx, int dy);
  void OffsetPoint(int index, int point, int dx, int dy);
  void DoAdjustRect(int x, int y, int handle, int index);
  void MakeSquare(int index);  // after DoAdjustRect, by curHandle
  void EqualizeRect(int index);

  // --- regular polygons and bursts (one generator for drawing and for text mode) ---

  std::vector<RealPoint> RegPolyVertices(int index) const;
  std::vector<RealPoint> BurstVertices(int index) const;
  // The vertices as painters take them: x, y pairs, each times ScaleX or ScaleY, as integers.
  std::vector<int32_t> ScaledPolygon(const std::vector<RealPoint>& vertices) const;
  // Text mode: appends the floored vertices to gotoStr as "x,y,x,y"; nothing for no vertices.
  void AppendVertexText(const std::vector<RealPoint>& vertices);

  // --- flipping ---

  void FlipShape(int index, bool horizontal, bool vertical);

  // --- curves ---

  // The curve entry that starts at field `field` of a point list (scaled by ScaleX, ScaleY);
  // with too few fields after it, the end anchor is the list's first point.
  CurvePoints GetBezierPoints(std::string_view list, int64_t field) const;
  CurvePoints GetBezierPoints(const TextFields& fields, int64_t field) const;
  // Appends the steps − 1 interior points of the curve to `points` (skipping a point equal to
  // PX, PY; nothing while points has upper bound 0) and, unless text is "n", to `text`.
  void AddBezier(int steps, const CurvePoints& curve, std::vector<int32_t>& points, std::string& text);
  // The polyline of a path as its painter draws it (x, y pairs, curves flattened, scaled).
  // For the selected shape drawn into the pictures (DrawToScreen false) BezHandle is rebuilt.
  std::vector<int32_t> PathPoints(int index);
  // Turns segment k (its start anchor's x is field 2k − 1) of a path into a curve or back; the
  // new control points lie popOutDist to the right of the segment, or to its left with Option.
  void EditCurve(int index, int k, bool makeCurve, bool optionDown);

  // --- conversion, centre, rotation, bounds ---

  void ChangeToPoly(int index);
  // "x,y" of the shape's centre (mean of its points; for a regular polygon the centre of the
  // square at its first corner); "0,0" for an empty point list.
  std::string GetShapeCenter(int index) const;
  // Turns the shape about (cx, cy) by `angle` radians (a regular polygon or burst through its
  // data, from oDeg). Answers false when it did not run (already running, or no such shape).
  bool RotateShape(int index, int cx, int cy, double angle);
  void GetPicRect(int& left, int& top, int& right, int& bottom) const;

 private:
  void FlipAxis(int index, bool horizontal);
  ShapeList& s_;
};

}  // namespace pd
