#include "framework/Rasterizer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace fw {
namespace {

// Products of two coordinate differences overflow 64 bits for extreme coordinates.
using Wide = __int128;

// The smallest integer >= num / den, for den > 0.
int64_t CeilDiv(Wide num, Wide den) {
  Wide q = num / den;
  if (num % den > 0) ++q;
  return static_cast<int64_t>(q);
}

}  // namespace

void Rasterizer::Emit(int64_t y, int64_t x0, int64_t x1, const SpanSink& sink) const {
  if (y < clip_.y0 || y >= clip_.y1) return;
  x0 = std::max(x0, clip_.x0);
  x1 = std::min(x1, clip_.x1);
  if (x0 < x1) sink(static_cast<int>(y), static_cast<int>(x0), static_cast<int>(x1));
}

void Rasterizer::FillRect(int64_t x, int64_t y, int64_t w, int64_t h, const SpanSink& sink) const {
  if (w <= 0 || h <= 0) return;
  int64_t top = std::max(y, clip_.y0);
  int64_t bottom = std::min(y + h, clip_.y1);
  for (int64_t row = top; row < bottom; ++row) Emit(row, x, x + w, sink);
}

void Rasterizer::FillShape(int64_t x, int64_t y, int64_t w, int64_t h, const RowSpanFn& rows,
                           const SpanSink& sink) const {
  if (w <= 0 || h <= 0) return;
  int64_t first = std::max<int64_t>(0, clip_.y0 - y);
  int64_t last = std::min<int64_t>(h, clip_.y1 - y);
  for (int64_t j = first; j < last; ++j) {
    RowSpan s = rows(j);
    if (s.left <= s.right) Emit(y + j, x + s.left, x + s.right + 1, sink);
  }
}

// The frame is the shape minus its erosion by a cross whose arms reach pw pixels
// sideways and ph pixels up and down. Because the shape is convex along rows and
// columns, a pixel survives the erosion exactly when the four arm ends lie inside, so
// each row's inner part is the intersection of three row spans.
void Rasterizer::FrameShape(int64_t x, int64_t y, int64_t w, int64_t h, int pw, int ph, const RowSpanFn& rows,
                            const SpanSink& sink) const {
  if (w <= 0 || h <= 0 || pw <= 0 || ph <= 0) return;
  int64_t first = std::max<int64_t>(0, clip_.y0 - y);
  int64_t last = std::min<int64_t>(h, clip_.y1 - y);
  for (int64_t j = first; j < last; ++j) {
    RowSpan outer = rows(j);
    if (outer.left > outer.right) continue;
    int64_t innerLeft = outer.left + pw;
    int64_t innerRight = outer.right - pw;
    if (j - ph < 0 || j + ph >= h) {
      innerLeft = 1;
      innerRight = 0;
    } else {
      RowSpan above = rows(j - ph);
      RowSpan below = rows(j + ph);
      innerLeft = std::max({innerLeft, above.left, below.left});
      innerRight = std::min({innerRight, above.right, below.right});
    }
    if (innerLeft > innerRight) {
      Emit(y + j, x + outer.left, x + outer.right + 1, sink);
    } else {
      Emit(y + j, x + outer.left, x + innerLeft, sink);
      Emit(y + j, x + innerRight + 1, x + outer.right + 1, sink);
    }
  }
}

void Rasterizer::FrameRect(int64_t x, int64_t y, int64_t w, int64_t h, int pw, int ph,
                           const SpanSink& sink) const {
  FrameShape(
      x, y, w, h, pw, ph,
      [w](int64_t) {
        return RowSpan{0, w - 1};
      },
      sink);
}

// Row `row` of the oval inscribed in a w x h box: the pixels whose centres lie inside.
// The top half is computed and mirrored, and the right end mirrors the left, so the
// oval is exactly symmetric whatever the floating-point rounding.
Rasterizer::RowSpan Rasterizer::OvalRow(int64_t w, int64_t h, int64_t row) {
  int64_t jj = std::min(row, h - 1 - row);
  double ry = h / 2.0;
  double dy = (jj + 0.5 - ry) / ry;
  double t = std::max(0.0, 1.0 - dy * dy);
  double half = (w / 2.0) * std::sqrt(t);
  auto left = static_cast<int64_t>(std::ceil(w / 2.0 - half - 0.5));
  left = std::max<int64_t>(left, 0);
  return RowSpan{left, w - 1 - left};
}

void Rasterizer::FillOval(int64_t x, int64_t y, int64_t w, int64_t h, const SpanSink& sink) const {
  FillShape(
      x, y, w, h, [w, h](int64_t j) { return OvalRow(w, h, j); }, sink);
}

void Rasterizer::FrameOval(int64_t x, int64_t y, int64_t w, int64_t h, int pw, int ph,
                           const SpanSink& sink) const {
  FrameShape(
      x, y, w, h, pw, ph, [w, h](int64_t j) { return OvalRow(w, h, j); }, sink);
}

namespace {
// Clamps the corner oval to the box; a zero corner is a plain rectangle.
std::pair<int64_t, int64_t> CornerSize(int64_t w, int64_t h, int64_t ow, int64_t oh) {
  return {std::clamp<int64_t>(ow, 0, std::max<int64_t>(w, 0)),
          std::clamp<int64_t>(oh, 0, std::max<int64_t>(h, 0))};
}
}  // namespace

void Rasterizer::FillRoundRect(int64_t x, int64_t y, int64_t w, int64_t h, int64_t ow, int64_t oh,
                               const SpanSink& sink) const {
  // Plain names, not a structured binding: C++17 does not let a lambda capture those.
  const auto corner = CornerSize(w, h, ow, oh);
  const int64_t cw = corner.first;
  const int64_t ch = corner.second;
  auto rows = [w, h, cw, ch](int64_t j) {
    int64_t jj = std::min(j, h - 1 - j);
    int64_t left = (cw > 0 && ch > 0 && 2 * jj < ch) ? OvalRow(cw, ch, jj).left : 0;
    return RowSpan{left, w - 1 - left};
  };
  FillShape(x, y, w, h, rows, sink);
}

void Rasterizer::FrameRoundRect(int64_t x, int64_t y, int64_t w, int64_t h, int64_t ow, int64_t oh, int pw,
                                int ph, const SpanSink& sink) const {
  // Plain names, not a structured binding: C++17 does not let a lambda capture those.
  const auto corner = CornerSize(w, h, ow, oh);
  const int64_t cw = corner.first;
  const int64_t ch = corner.second;
  auto rows = [w, h, cw, ch](int64_t j) {
    int64_t jj = std::min(j, h - 1 - j);
    int64_t left = (cw > 0 && ch > 0 && 2 * jj < ch) ? OvalRow(cw, ch, jj).left : 0;
    return RowSpan{left, w - 1 - left};
  };
  FrameShape(x, y, w, h, pw, ph, rows, sink);
}

// The line's pixels come from a closed formula rather than an accumulated error, so the
// steps outside the clip can be skipped. Both directions start from the same end point,
// which makes a reversed line identical.
void Rasterizer::Line(int64_t x1, int64_t y1, int64_t x2, int64_t y2, int pw, int ph,
                      const SpanSink& sink) const {
  if (pw <= 0 || ph <= 0) return;
  int64_t dx = x2 - x1;
  int64_t dy = y2 - y1;
  bool steep = (dy < 0 ? -dy : dy) > (dx < 0 ? -dx : dx);
  // Walk along the major axis: u is the major coordinate, v the minor one.
  int64_t u1 = steep ? y1 : x1, v1 = steep ? x1 : y1;
  int64_t u2 = steep ? y2 : x2, v2 = steep ? x2 : y2;
  if (u2 < u1) {
    std::swap(u1, u2);
    std::swap(v1, v2);
  }
  int64_t n = u2 - u1;
  int64_t dv = v2 - v1;
  int64_t sign = dv < 0 ? -1 : 1;
  Wide adv = dv < 0 ? -Wide(dv) : Wide(dv);
  // Only steps whose pen stamp can reach the clip along the major axis.
  int64_t stampU = steep ? ph : pw;
  int64_t clipU0 = steep ? clip_.y0 : clip_.x0;
  int64_t clipU1 = steep ? clip_.y1 : clip_.x1;
  int64_t first = std::max<int64_t>(0, clipU0 - stampU + 1 - u1);
  int64_t last = std::min<int64_t>(n, clipU1 - 1 - u1);
  for (int64_t i = first; i <= last; ++i) {
    int64_t offset = n == 0 ? 0 : static_cast<int64_t>((2 * Wide(i) * adv + n) / (2 * Wide(n)));
    int64_t u = u1 + i;
    int64_t v = v1 + sign * offset;
    FillRect(steep ? v : u, steep ? u : v, pw, ph, sink);
  }
}

namespace {
struct Point {
  int64_t x;
  int64_t y;
};

std::vector<Point> PointsOf(const std::vector<int>& points) {
  std::vector<Point> result;
  for (size_t i = 1; i + 1 < points.size(); i += 2) result.push_back({points[i], points[i + 1]});
  return result;
}
}  // namespace

void Rasterizer::FillPolygon(const std::vector<int>& points, const SpanSink& sink) const {
  std::vector<Point> p = PointsOf(points);
  if (p.size() < 3) return;
  int64_t minY = p[0].y, maxY = p[0].y;
  for (const Point& q : p) {
    minY = std::min(minY, q.y);
    maxY = std::max(maxY, q.y);
  }
  std::vector<int64_t> crossings;
  for (int64_t j = std::max(minY, clip_.y0); j < std::min(maxY, clip_.y1); ++j) {
    crossings.clear();
    // The scan line runs through the pixel centres at j + 0.5; doubled, 2j + 1, it never
    // meets a vertex, so no vertex is counted twice.
    Wide yc2 = 2 * Wide(j) + 1;
    for (size_t k = 0; k < p.size(); ++k) {
      const Point& a = p[k];
      const Point& b = p[(k + 1) % p.size()];
      if ((2 * Wide(a.y) < yc2) == (2 * Wide(b.y) < yc2)) continue;
      // The first pixel whose centre is at or right of the crossing: ceil(xc - 0.5), with
      // xc - 0.5 = ((2 a.x - 1) D + (2j + 1 - 2 a.y) DX) / (2 D).
      Wide d = Wide(b.y) - a.y;
      Wide num = (2 * Wide(a.x) - 1) * d + (yc2 - 2 * Wide(a.y)) * (Wide(b.x) - a.x);
      Wide den = 2 * d;
      if (den < 0) {
        num = -num;
        den = -den;
      }
      crossings.push_back(CeilDiv(num, den));
    }
    std::sort(crossings.begin(), crossings.end());
    for (size_t k = 0; k + 1 < crossings.size(); k += 2) Emit(j, crossings[k], crossings[k + 1], sink);
  }
}

void Rasterizer::FramePolygon(const std::vector<int>& points, int pw, int ph, const SpanSink& sink) const {
  std::vector<Point> p = PointsOf(points);
  for (size_t k = 0; k < p.size(); ++k) {
    const Point& a = p[k];
    const Point& b = p[(k + 1) % p.size()];
    Line(a.x, a.y, b.x, b.y, pw, ph, sink);
  }
}

}  // namespace fw
