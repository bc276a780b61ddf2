// Hit testing, the selection handles, curve handles, the rotation-centre mark, refreshing the
// screen and the curve tool's segment search.
#include <cstdlib>

#include "vector/TextFields.h"
#include "vector/VectorCanvasEngine.h"
#include "vector/VectorNumbers.h"

namespace pd {
namespace {

using N = VectorNumbers;

constexpr fw::Color kBlack(0, 0, 0);
constexpr fw::Color kCurveHandleGrey(180, 180, 180);

// A '*' in an x field marks that anchor as a curve's start; the next two points are then its
// control points.
bool HasMark(std::string_view field) { return field.find('*') != std::string_view::npos; }

// A 5 x 5 handle square centred on (x, y).
void HandleSquare(fw::Graphics& g, int x, int y) {
  // Saturating keeps x - 2 and y - 2 from overflowing near the int minimum.
  g.FillRect(N::Saturate(static_cast<int64_t>(x) - 2), N::Saturate(static_cast<int64_t>(y) - 2), 5, 5);
}

}  // namespace

int VectorCanvasEngine::GetShapeUnder(int x, int y) const {
  if (!mask) return kNoShape;
  return static_cast<int>(mask->GetGraphics().Pixel(x, y).Hex());
}

void VectorCanvasEngine::DrawShapeHandles(int index) {
  if (!IsShape(index) || !pic || screen_ == nullptr) return;
  const auto i = static_cast<size_t>(index);
  fw::Graphics& screen = Screen();
  screen.ForeColor = kBlack;
  PicG().ForeColor = kBlack;
  MaskG().ForeColor = MaskColour(kHandleCode);
  const TextFields f(Coord[i], ',');
  auto handle = [&](int x, int y) {
    HandleSquare(screen, x, y);
    HandleSquare(MaskG(), x, y);
  };
  // Box kinds get a square at each of the four corners, built from the two stored corners
  // whichever way round they lie.
  if (IsBoxKind(Type[i])) {
    const int32_t x1 = N::ReadInt(f[1]), y1 = N::ReadInt(f[2]), x2 = N::ReadInt(f[3]), y2 = N::ReadInt(f[4]);
    handle(x1, y1);
    handle(x2, y1);
    handle(x1, y2);
    handle(x2, y2);
    return;
  }
  // Anchors only: the two control points after a curve's start anchor get no square.
  int skip = 0;
  for (int64_t k = 1; k <= f.Count(); k += 2) {
    if (skip > 0) {
      --skip;
      continue;
    }
    // Only the x field can carry the mark, so only x is read unmarked.
    handle(N::ReadUnmarkedInt(f[k]), N::ReadInt(f[k + 1]));
    // A marked anchor skips the next two points: in a list of points 1*, 2, 3, 4, only points 1
    // and 4 get squares.
    if (HasMark(f[k])) skip = 2;
  }
}

int VectorCanvasEngine::GetHandleUnder(int x, int y) const {
  if (!IsShape(curShape)) return 0;
  const auto i = static_cast<size_t>(curShape);
  const TextFields f(Coord[i], ',');
  if (IsBoxKind(Type[i])) {
    const int64_t x1 = N::ReadInt(f[1]), y1 = N::ReadInt(f[2]), x2 = N::ReadInt(f[3]), y2 = N::ReadInt(f[4]);
    // The centre splits the plane into 1 top-left, 2 top-right, 3 bottom-left and 4 bottom-right.
    // For the box 0,0,10,10, a press at (8,2) gives 1 + 0 + 1 = 2. A press outside the box also
    // gets a number.
    const int32_t cx = N::ToInt((x1 + x2) / 2.0);
    const int32_t cy = N::ToInt((y1 + y2) / 2.0);
    return 1 + (y > cy ? 2 : 0) + (x > cx ? 1 : 0);
  }
  for (int64_t k = 1; k <= f.Count(); k += 2) {
    const int64_t px = N::ReadUnmarkedInt(f[k]);
    const int64_t py = N::ReadUnmarkedInt(f[k + 1]);
    // A distance below 3 means within 2 pixels. (k + 1) / 2 turns the x field's position into the
    // point number, so fields 5 and 6 are point 3. Control points are counted as well.
    if (std::llabs(x - px) < 3 && std::llabs(y - py) < 3) return static_cast<int>((k + 1) / 2);
  }
  return 0;
}

void VectorCanvasEngine::DrawBezHandle(int ax, int ay, int cx, int cy) {
  if (screen_ == nullptr || !mask) return;
  fw::Graphics& screen = Screen();
  screen.ForeColor = kCurveHandleGrey;
  screen.PenWidth = 1;
  screen.PenHeight = 1;
  screen.DrawLine(ax, ay, cx, cy);
  // A filled diamond of 13 pixels, every pixel at most 2 from the control point counted along
  // the axes: one short row each of 1, 3, 5, 3 and 1 pixels.
  for (int dy = -2; dy <= 2; ++dy) {
    // Row dy = 0 gets half 2 and spans 5 pixels; rows dy = ±2 get half 0 and a single pixel.
    const int half = 2 - std::abs(dy);
    const int y = N::Saturate(static_cast<int64_t>(cy) + dy);
    screen.DrawLine(N::Saturate(static_cast<int64_t>(cx) - half), y, N::Saturate(static_cast<int64_t>(cx) + half), y);
  }
  MaskG().ForeColor = MaskColour(kHandleCode);
  // The 6 x 6 disc in the handle code reaches past the drawn diamond, so a press slightly off the
  // diamond still reads as a handle.
  MaskG().FillOval(cx - 3, cy - 3, 6, 6);
}

void VectorCanvasEngine::DrawRotationCenter(fw::Graphics& g, int x, int y, int grey) {
  // The mask is recognised by its graphics' address. The thicker pen there widens the area a press
  // reads as the centre code.
  const int pen = mask && &g == &mask->GetGraphics() ? 4 : 1;
  g.PenWidth = pen;
  g.PenHeight = pen;
  g.ForeColor = fw::Color(grey, grey, grey);
  // A centre pixel, a 7 x 7 circle around it and four ticks from 4 to 6 pixels out along the axes.
  g.SetPixel(x, y, g.ForeColor);
  g.DrawOval(x - 3, y - 3, 7, 7);
  g.DrawLine(x - 4, y, x - 6, y);
  g.DrawLine(x + 4, y, x + 6, y);
  g.DrawLine(x, y + 4, x, y + 6);
  g.DrawLine(x, y - 4, x, y - 6);
  // Whatever g held before, it is left with a black 1 x 1 pen.
  g.ForeColor = kBlack;
  g.PenWidth = 1;
  g.PenHeight = 1;
}

void VectorCanvasEngine::RefreshInto(fw::Graphics& g) {
  if (BlockRefresh || !pic) return;
  g.DrawPicture(pic, 0, 0);
  if (IsShape(curShape)) {
    DrawShapeHandles(curShape);
    // BezHandle holds groups of five from element 1. The first of each group is not read here; the
    // next four are the anchor x, y and the control x, y.
    for (size_t j = 1; j + 4 < BezHandle.size(); j += 5) {
      DrawBezHandle(BezHandle[j + 1], BezHandle[j + 2], BezHandle[j + 3], BezHandle[j + 4]);
    }
  }
  // On screen the mark is grey 128. The mask's copy in grey 254 (kCentreCode) is drawn by
  // RenderAndShow.
  if (RotateMode && screen_ != nullptr) DrawRotationCenter(Screen(), RotateX, RotateY, 128);
}

int VectorCanvasEngine::GetLineSeg(int index, int x, int y) {
  if (!IsShape(index) || width_ <= 0 || height_ <= 0) return 0;
  // Pixels outside the picture read black, which would look like a hit.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  if (!scratch_) scratch_ = fw::Picture::New(width_, height_, 32);
  if (!scratch_) return 0;
  fw::Graphics& g = scratch_->GetGraphics();
  // The scratch picture is cleared on every call, so only this shape's strokes can hit.
  g.ClearRect(0, 0, width_, height_);
  g.ForeColor = kBlack;
  g.PenWidth = 5;
  g.PenHeight = 5;
  auto hit = [&] { return g.Pixel(x, y) == kBlack; };

  const auto i = static_cast<size_t>(index);
  const TextFields f(Coord[i], ',');
  const int64_t n = f.Count();
  // An open path's last anchor starts no segment.
  const int64_t lastStart = Type[i] == toolOpenPoly ? n - 2 : n;
  ShapeGeometry geometry(*this);
  std::vector<int32_t> curve;
  std::string noText = "n";
  for (int64_t k = 1; k <= lastStart; k += 2) {
    if (HasMark(f[k])) {
      const CurvePoints c = geometry.GetBezierPoints(f, k);
      // The polyline runs from the start anchor through the points AddBezier adds at
      // ScreenAccuracy to the end anchor.
      curve.assign({c.x1, c.y1});
      geometry.AddBezier(ScreenAccuracy, c, curve, noText);
      curve.push_back(c.x4);
      curve.push_back(c.y4);
      // Each piece starts 2 pixels up and left of its start point and ends on its end point.
      int px = N::Saturate(static_cast<int64_t>(curve[0]) - 2), py = N::Saturate(static_cast<int64_t>(curve[1]) - 2);
      for (size_t j = 2; j + 1 < curve.size(); j += 2) {
        g.DrawLine(px, py, curve[j], curve[j + 1]);
        px = N::Saturate(static_cast<int64_t>(curve[j]) - 2);
        py = N::Saturate(static_cast<int64_t>(curve[j + 1]) - 2);
      }
      // A curved hit answers the negated number of the curve's start anchor.
      if (hit()) return -static_cast<int>((k + 1) / 2);
      // Together with the loop's own step this moves k by 6, past both control points to the end
      // anchor, which starts the next segment.
      k += 4;
    } else {
      // A closed shape's last anchor joins back to point 1. With three points (n = 6), k = 5 gives
      // 6 < 7 and so ends at f[1], f[2].
      const bool last = n < k + 2;
      const std::string_view ex = last ? f[1] : f[k + 2];
      const std::string_view ey = last ? f[2] : f[k + 3];
      // Both ends get the same 2-pixel shift up and left as the curve pieces. The end's x is read
      // unmarked because the next anchor, or point 1, may carry a mark.
      g.DrawLine(N::ToInt(N::Read(f[k]) - 2), N::ToInt(N::Read(f[k + 1]) - 2), N::ToInt(N::ReadUnmarked(ex) - 2),
                 N::ToInt(N::Read(ey) - 2));
      if (hit()) return static_cast<int>((k + 1) / 2);
    }
  }
  return 0;
}

}  // namespace pd
