/*
 * Wraps another Graphics: each drawing call first widens the kept box by what it may touch,
 * clipped to the surface, then forwards to the inner graphics with this object's pen, colour and
 * text state copied over. Measuring and pixel-reading calls pass straight through and add nothing.
 * TakeBox hands the box out and starts an empty one.
 */
#include "painting/BoundsTrackingGraphics.h"

#include <algorithm>

#include "framework/Picture.h"

namespace pd {

// Emptiness is checked first because an empty box may hold any corners, such as the default
// {0,0,0,0}; uniting {5,5,10,10} with it stays {5,5,10,10} instead of growing to {0,0,10,10}.
BoundsTrackingGraphics::Box BoundsTrackingGraphics::Box::United(const Box& other) const {
  if (other.Empty()) return *this;
  if (Empty()) return other;
  return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
          std::max(bottom, other.bottom)};
}

BoundsTrackingGraphics::Box BoundsTrackingGraphics::TakeBox() {
  Box taken = box_;
  box_ = Box{};
  return taken;
}

void BoundsTrackingGraphics::AddBox(int64_t left, int64_t top, int64_t right, int64_t bottom) {
  // Works in int64 so sums like x + w cannot overflow int before clipping; on a 100x80 surface,
  // (-5, 70, 120, 90) becomes {0, 70, 100, 80}.
  Box clipped{static_cast<int>(std::max<int64_t>(left, 0)), static_cast<int>(std::max<int64_t>(top, 0)),
              static_cast<int>(std::clamp<int64_t>(right, 0, Width())),
              static_cast<int>(std::clamp<int64_t>(bottom, 0, Height()))};
  // A box wholly past the right or bottom edge comes out empty here, and United then drops it.
  clipped.left = std::min(clipped.left, Width());
  clipped.top = std::min(clipped.top, Height());
  box_ = box_.United(clipped);
}

// Callers set pen, colour and font on this object, so these eight fields are copied to the inner
// graphics before every forwarded call; no other field is copied.
fw::Graphics& BoundsTrackingGraphics::Inner() {
  inner_.ForeColor = ForeColor;
  inner_.PenWidth = PenWidth;
  inner_.PenHeight = PenHeight;
  inner_.TextFont = TextFont;
  inner_.TextSize = TextSize;
  inner_.Bold = Bold;
  inner_.Italic = Italic;
  inner_.Underline = Underline;
  return inner_;
}

void BoundsTrackingGraphics::AddShapeBox(int x, int y, int w, int h) {
  // A side of zero or less draws nothing, so it adds nothing; the far edge is summed in int64.
  if (w <= 0 || h <= 0) return;
  AddBox(x, y, int64_t(x) + w, int64_t(y) + h);
}

void BoundsTrackingGraphics::AddPolygonBox(const std::vector<int>& points, int penWidth, int penHeight) {
  if (points.size() < 3) return;
  // Reads x,y pairs from index 1 onward; index 0 is never read, and a trailing unpaired value is
  // ignored.
  int64_t left = points[1], right = points[1], top = points[2], bottom = points[2];
  for (size_t i = 1; i + 1 < points.size(); i += 2) {
    left = std::min<int64_t>(left, points[i]);
    right = std::max<int64_t>(right, points[i]);
    top = std::min<int64_t>(top, points[i + 1]);
    bottom = std::max<int64_t>(bottom, points[i + 1]);
  }
  const int64_t pw = std::max(penWidth, 0), ph = std::max(penHeight, 0);
  // One past the largest coordinate, widened by the pen on every side: for pairs (10,20),(30,5)
  // with pen 2x2 the box is (8, 3, 33, 23).
  AddBox(left - pw, top - ph, right + 1 + pw, bottom + 1 + ph);
}

void BoundsTrackingGraphics::DrawLine(int x1, int y1, int x2, int y2) {
  // A zero pen stamps no pixels; otherwise (10,10)-(4,20) with pen 3x3 gives the box (4, 10, 13,
  // 23).
  if (PenWidth > 0 && PenHeight > 0) {
    AddBox(std::min(x1, x2), std::min(y1, y2), int64_t(std::max(x1, x2)) + PenWidth,
           int64_t(std::max(y1, y2)) + PenHeight);
  }
  Inner().DrawLine(x1, y1, x2, y2);
}

void BoundsTrackingGraphics::DrawRect(int x, int y, int w, int h) {
  AddShapeBox(x, y, w, h);
  Inner().DrawRect(x, y, w, h);
}

void BoundsTrackingGraphics::FillRect(int x, int y, int w, int h) {
  AddShapeBox(x, y, w, h);
  Inner().FillRect(x, y, w, h);
}

void BoundsTrackingGraphics::DrawOval(int x, int y, int w, int h) {
  AddShapeBox(x, y, w, h);
  Inner().DrawOval(x, y, w, h);
}

void BoundsTrackingGraphics::FillOval(int x, int y, int w, int h) {
  AddShapeBox(x, y, w, h);
  Inner().FillOval(x, y, w, h);
}

void BoundsTrackingGraphics::DrawRoundRect(int x, int y, int w, int h, int ovalWidth, int ovalHeight) {
  AddShapeBox(x, y, w, h);
  Inner().DrawRoundRect(x, y, w, h, ovalWidth, ovalHeight);
}

void BoundsTrackingGraphics::FillRoundRect(int x, int y, int w, int h, int ovalWidth, int ovalHeight) {
  AddShapeBox(x, y, w, h);
  Inner().FillRoundRect(x, y, w, h, ovalWidth, ovalHeight);
}

void BoundsTrackingGraphics::DrawPolygon(const std::vector<int>& points) {
  AddPolygonBox(points, PenWidth, PenHeight);
  Inner().DrawPolygon(points);
}

void BoundsTrackingGraphics::FillPolygon(const std::vector<int>& points) {
  // A fill has no pen outline.
  AddPolygonBox(points, 0, 0);
  Inner().FillPolygon(points);
}

void BoundsTrackingGraphics::ClearRect(int x, int y, int w, int h) {
  AddShapeBox(x, y, w, h);
  Inner().ClearRect(x, y, w, h);
}

void BoundsTrackingGraphics::DrawPicture(const fw::PicturePtr& pic, int x, int y) {
  // A null picture adds no box but still goes to the inner call.
  if (pic != nullptr) AddShapeBox(x, y, pic->Width(), pic->Height());
  Inner().DrawPicture(pic, x, y);
}

void BoundsTrackingGraphics::DrawPicture(const fw::PicturePtr& pic, int x, int y, int w, int h, int sx,
                                         int sy, int sw, int sh) {
  if (pic != nullptr) AddShapeBox(x, y, w, h);
  Inner().DrawPicture(pic, x, y, w, h, sx, sy, sw, sh);
}

// Glyphs reach beyond any box cheaply known here: the whole surface counts as drawn.
void BoundsTrackingGraphics::DrawString(const fw::String& text, int x, int baseline, int wrapWidth) {
  AddBox(0, 0, Width(), Height());
  Inner().DrawString(text, x, baseline, wrapWidth);
}

int BoundsTrackingGraphics::StringWidth(const fw::String& text) {
  return Inner().StringWidth(text);
}

int BoundsTrackingGraphics::StringHeight(const fw::String& text, int wrapWidth) {
  return Inner().StringHeight(text, wrapWidth);
}

int BoundsTrackingGraphics::TextHeight() {
  return Inner().TextHeight();
}

int BoundsTrackingGraphics::TextAscent() {
  return Inner().TextAscent();
}

void BoundsTrackingGraphics::SetPixel(int x, int y, fw::Color c) {
  AddBox(x, y, int64_t(x) + 1, int64_t(y) + 1);
  Inner().SetPixel(x, y, c);
}

}  // namespace pd
