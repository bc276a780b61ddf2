// Turns the drawing primitives into horizontal pixel spans, by the framework's pixel
// model: integer coordinates, no antialiasing, pens inside their boxes. Free of any
// toolkit, so the rules can be tested on their own; ImageGraphics writes the spans.
//
// Every function reports only spans inside `clip`, and visits only the rows and steps
// that can reach it, so huge or far-away shapes cost no more than visible ones.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace fw {

class Rasterizer {
 public:
  // The pixels [x0, x1) x [y0, y1) that may be written.
  struct Clip {
    int64_t x0 = 0;
    int64_t y0 = 0;
    int64_t x1 = 0;
    int64_t y1 = 0;
  };
  // Receives the pixels [x0, x1) of row y; always inside the clip and never empty.
  // A span may be reported more than once (overlapping pen stamps).
  using SpanSink = std::function<void(int y, int x0, int x1)>;

  explicit Rasterizer(Clip clip) : clip_(clip) {}

  // Exactly [x, x + w) x [y, y + h).
  void FillRect(int64_t x, int64_t y, int64_t w, int64_t h, const SpanSink& sink) const;
  // The frame of that box drawn with a pw x ph pen inside it: sides pw wide, top and
  // bottom ph high.
  void FrameRect(int64_t x, int64_t y, int64_t w, int64_t h, int pw, int ph, const SpanSink& sink) const;

  // The pixels whose centres lie inside the ellipse inscribed in the box; symmetric
  // about both axes of the box. The frame is the part of the filled oval within pw
  // pixels (horizontally) or ph pixels (vertically) of its outside.
  void FillOval(int64_t x, int64_t y, int64_t w, int64_t h, const SpanSink& sink) const;
  void FrameOval(int64_t x, int64_t y, int64_t w, int64_t h, int pw, int ph, const SpanSink& sink) const;

  // A box whose corners are quarters of an ow x oh oval (clamped to the box); frames
  // as for ovals.
  void FillRoundRect(int64_t x, int64_t y, int64_t w, int64_t h, int64_t ow, int64_t oh,
                     const SpanSink& sink) const;
  void FrameRoundRect(int64_t x, int64_t y, int64_t w, int64_t h, int64_t ow, int64_t oh, int pw, int ph,
                      const SpanSink& sink) const;

  // The pixels of the line from (x1, y1) to (x2, y2) by Bresenham's rule, both end points
  // included; a pw x ph rectangle is stamped with its top-left corner on each of them.
  // The pixels do not depend on the direction the line is given in.
  void Line(int64_t x1, int64_t y1, int64_t x2, int64_t y2, int pw, int ph, const SpanSink& sink) const;

  // Points as the framework passes them: element 0 unused, then x1, y1, x2, y2, ...
  // A trailing odd element is ignored. The fill uses the even-odd rule and takes the
  // pixels whose centres lie inside; fewer than three points fill nothing.
  void FillPolygon(const std::vector<int>& points, const SpanSink& sink) const;
  // The closed outline: a line from each point to the next and from the last to the first.
  void FramePolygon(const std::vector<int>& points, int pw, int ph, const SpanSink& sink) const;

 private:
  // A shape that is convex along rows and columns, given by the span of each of its rows
  // relative to its box (left and right pixel, inclusive; left > right for an empty row).
  struct RowSpan {
    int64_t left;
    int64_t right;
  };
  using RowSpanFn = std::function<RowSpan(int64_t row)>;

  void FillShape(int64_t x, int64_t y, int64_t w, int64_t h, const RowSpanFn& rows,
                 const SpanSink& sink) const;
  void FrameShape(int64_t x, int64_t y, int64_t w, int64_t h, int pw, int ph, const RowSpanFn& rows,
                  const SpanSink& sink) const;
  // Reports [x0, x1) of row y, clipped.
  void Emit(int64_t y, int64_t x0, int64_t x1, const SpanSink& sink) const;

  static RowSpan OvalRow(int64_t w, int64_t h, int64_t row);

  Clip clip_;
};

}  // namespace fw
