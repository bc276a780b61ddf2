// The pictures, the painters, the full render and scaled pictures of the vector canvas.
#include "vector/VectorCanvasEngine.h"

#include <algorithm>
#include <cmath>

#include "framework/PictureHalving.h"
#include "framework/PictureOnFirstUse.h"
#include "vector/TextFields.h"
#include "vector/VectorNumbers.h"

namespace pd {
namespace {

using N = VectorNumbers;

constexpr fw::Color kWhite(255, 255, 255);
constexpr fw::Color kBlack(0, 0, 0);

enum BoxFigure { kRectFigure, kOvalFigure, kRoundRectFigure };

}  // namespace

VectorCanvasEngine::VectorCanvasEngine() {
  SetRenderer([this] { RenderAndShow(); });
}

void VectorCanvasEngine::SetUpPictures(int width, int height, fw::Graphics& screen) {
  width_ = width;
  height_ = height;
  screen_ = &screen;
  ScreenTarget = &screen;
  // Both are made when first used: a canvas on a page not shown yet, or the drawer's renderer
  // before its first drawing, holds no pixels.
  pic = fw::NewPictureDrawnOnFirstUse(width, height, 32);
  // The mask starts black (no shape anywhere), filled once; black is also a new graphics'
  // drawing colour, which a black fill would have left.
  mask = fw::NewPictureFilledOnFirstUse(width, height, 32, kBlack);
}

fw::Color VectorCanvasEngine::MaskColour(int code) {
  if (code < 0 || code > kHandleCode) code = kNoShape;
  return fw::Color::FromHex(static_cast<uint32_t>(code));
}

void VectorCanvasEngine::RenderAndShow() {
  RenderToPicture();
  if (screen_ == nullptr || !pic) return;
  RefreshInto(*screen_);
  // A render in rotation mode keeps the centre mark where presses find it.
  if (RotateMode) DrawRotationCenter(MaskG(), RotateX, RotateY, 254);
}

// --- pens ---

void VectorCanvasEngine::SetSettings(int index) {
  if (!IsShape(index) || !pic) return;
  const auto i = static_cast<size_t>(index);
  fw::Graphics& p = PicG();
  p.PenWidth = Bord[i];
  p.PenHeight = Bord[i];
  p.ForeColor = Clr[i];
  fw::Graphics& m = MaskG();
  const int32_t maskPen = N::Saturate(static_cast<int64_t>(Bord[i]) + 2);
  m.PenWidth = maskPen;
  m.PenHeight = maskPen;
  m.ForeColor = MaskColour(index <= kMaxPickableShape ? index : kNoShape);
  if (ScreenTarget == nullptr) return;
  if (DrawToScreen && !OnOwnScreen()) {
    ScreenTarget->PenWidth = N::ToInt(std::ceil(Bord[i] * ScaleX));
    ScreenTarget->PenHeight = N::ToInt(std::ceil(Bord[i] * ScaleY));
  }
  ScreenTarget->ForeColor = Clr[i];
}

// One figure (fill, then frame) on the targets of the current mode: pic and mask in their own
// colours, or the screen target, which is filled only when it is not the screen itself.
template <class Fill, class Frame>
void VectorCanvasEngine::PaintFigure(int index, bool filled, Fill inside, Frame outline) {
  const auto i = static_cast<size_t>(index);
  SetSettings(index);
  if (!DrawToScreen) {
    if (filled) {
      PicG().ForeColor = fillClr[i];
      inside(PicG());
      SetSettings(index);
      inside(MaskG());
    }
    outline(PicG());
    outline(MaskG());
    return;
  }
  if (ScreenTarget == nullptr) return;
  if (filled && !OnOwnScreen()) {
    ScreenTarget->ForeColor = fillClr[i];
    inside(*ScreenTarget);
    SetSettings(index);
  }
  outline(*ScreenTarget);
}

// --- the painters ---

void VectorCanvasEngine::PaintBox(int index, int figure) {
  if (!IsShape(index) || !pic) return;
  const auto i = static_cast<size_t>(index);
  const TextFields f(Coord[i], ',');
  // The box between the two corners, whichever way round they lie: while a corner is dragged
  // past the opposite one (and in a drawing file never tidied) x2 < x1 or y2 < y1, and the
  // framework's primitives draw nothing for a negative side.
  const double x1 = N::Read(f[1]), y1 = N::Read(f[2]), x2 = N::Read(f[3]), y2 = N::Read(f[4]);
  const int32_t left = N::ToInt(std::min(x1, x2) * ScaleX);
  const int32_t top = N::ToInt(std::min(y1, y2) * ScaleY);
  const int32_t width = N::ToInt(std::max(x1, x2) * ScaleX - left);
  const int32_t height = N::ToInt(std::max(y1, y2) * ScaleY - top);
  const int32_t corner = N::ToInt((std::fabs(static_cast<double>(width)) + std::fabs(static_cast<double>(height))) / 12.0);
  auto inside = [&](fw::Graphics& g) {
    if (figure == kRectFigure) g.FillRect(left, top, width, height);
    if (figure == kOvalFigure) g.FillOval(left, top, width, height);
    if (figure == kRoundRectFigure) g.FillRoundRect(left, top, width, height, corner, corner);
  };
  auto outline = [&](fw::Graphics& g) {
    if (figure == kRectFigure) g.DrawRect(left, top, width, height);
    if (figure == kOvalFigure) g.DrawOval(left, top, width, height);
    if (figure == kRoundRectFigure) g.DrawRoundRect(left, top, width, height, corner, corner);
  };
  PaintFigure(index, fill[i], inside, outline);
}

void VectorCanvasEngine::DrawRect(int index) { PaintBox(index, kRectFigure); }
void VectorCanvasEngine::DrawOval(int index) { PaintBox(index, kOvalFigure); }
void VectorCanvasEngine::DrawRoundRect(int index) { PaintBox(index, kRoundRectFigure); }

void VectorCanvasEngine::DrawLine(int index) {
  if (!IsShape(index) || !pic) return;
  const TextFields f(Coord[static_cast<size_t>(index)], ',');
  const int32_t x1 = N::ToInt(N::Read(f[1]) * ScaleX);
  const int32_t y1 = N::ToInt(N::Read(f[2]) * ScaleY);
  const int32_t x2 = N::ToInt(N::Read(f[3]) * ScaleX);
  const int32_t y2 = N::ToInt(N::Read(f[4]) * ScaleY);
  PaintFigure(index, false, [](fw::Graphics&) {}, [&](fw::Graphics& g) { g.DrawLine(x1, y1, x2, y2); });
}

void VectorCanvasEngine::PaintPolygon(int index, const std::vector<int>& points, bool filled) {
  if (points.size() < 2) return;  // no point: nothing to paint
  // The framework's point arrays keep element 0 free.
  std::vector<int> polygon;
  polygon.reserve(points.size() + 1);
  polygon.push_back(0);
  polygon.insert(polygon.end(), points.begin(), points.end());
  PaintFigure(
      index, filled, [&](fw::Graphics& g) { g.FillPolygon(polygon); }, [&](fw::Graphics& g) { g.DrawPolygon(polygon); });
}

void VectorCanvasEngine::DrawPoly(int index) {
  if (!IsShape(index) || !pic) return;
  const std::vector<int32_t> points = ShapeGeometry(*this).PathPoints(index);
  PaintPolygon(index, points, fill[static_cast<size_t>(index)]);
}

void VectorCanvasEngine::DrawFreehand(int index) {
  if (!IsShape(index) || !pic) return;
  const std::vector<int32_t> points = ShapeGeometry(*this).PathPoints(index);
  if (points.size() < 2) return;
  // Separate lines from point to point, the first of length 0; never closed, never filled.
  PaintFigure(index, false, [](fw::Graphics&) {}, [&](fw::Graphics& g) {
    int px = points[0], py = points[1];
    for (size_t k = 0; k + 1 < points.size(); k += 2) {
      g.DrawLine(px, py, points[k], points[k + 1]);
      px = points[k];
      py = points[k + 1];
    }
  });
}

void VectorCanvasEngine::DrawRegPoly(int index) {
  if (!IsShape(index) || !pic) return;
  ShapeGeometry geometry(*this);
  if (gotoString) {
    geometry.AppendVertexText(geometry.RegPolyVertices(index));
    return;
  }
  PaintPolygon(index, geometry.ScaledPolygon(geometry.RegPolyVertices(index)), fill[static_cast<size_t>(index)]);
}

void VectorCanvasEngine::DrawShapeBurst(int index) {
  if (!IsShape(index) || !pic) return;
  ShapeGeometry geometry(*this);
  if (gotoString) {
    geometry.AppendVertexText(geometry.BurstVertices(index));
    return;
  }
  PaintPolygon(index, geometry.ScaledPolygon(geometry.BurstVertices(index)), fill[static_cast<size_t>(index)]);
}

void VectorCanvasEngine::DrawOneShape(int index) {
  if (!IsShape(index)) return;
  const int kind = Type[static_cast<size_t>(index)];
  // The order in which kinds are tried, as the renderer has always tried them.
  if (kind == ToolRect) {
    DrawRect(index);
  } else if (kind == ToolOval) {
    DrawOval(index);
  } else if (kind == ToolPoly) {
    DrawPoly(index);
  } else if (kind == ToolRoundRect) {
    DrawRoundRect(index);
  } else if (kind == toolOpenPoly) {
    DrawFreehand(index);
  } else if (kind == ToolLine) {
    DrawLine(index);
  } else if (kind == toolPolygon) {
    DrawRegPoly(index);
  } else if (kind == toolShapeBurst) {
    DrawShapeBurst(index);
  }
}

void VectorCanvasEngine::RenderToPicture() {
  BezHandle.resize(1);
  if (BlockRefresh || !pic || !mask) return;
  // A picture not made yet is made white (the mask black) by its first use: the first render
  // after set-up does not fill it a second time.
  const bool picFresh = !fw::PictureIsDrawn(*pic), maskFresh = !fw::PictureIsDrawn(*mask);
  PicG().ForeColor = kWhite;
  if (!picFresh) PicG().FillRect(0, 0, pic->Width(), pic->Height());
  MaskG().ForeColor = kBlack;
  if (!maskFresh) MaskG().FillRect(0, 0, pic->Width(), pic->Height());
  for (int i = 1; i <= N(); ++i) DrawOneShape(i);
}

// --- scaled pictures ---

fw::PicturePtr VectorCanvasEngine::GetScaledPicture(int width, int height, int depth, bool smooth) {
  fw::PicturePtr result = fw::Picture::New(width, height, depth);
  if (!result) return nullptr;
  if (width_ <= 0 || height_ <= 0) return result;  // never set up: an empty (white) drawing
  fw::PicturePtr target = smooth ? fw::Picture::New(2 * width, 2 * height, depth) : result;
  const int factor = target != result ? 2 : 1;  // a double size that cannot be made: unsmoothed
  if (!target) target = result;
  ScaleX = static_cast<double>(width) / width_ * factor;
  ScaleY = static_cast<double>(height) / height_ * factor;
  DrawToScreen = true;
  ScreenTarget = &target->GetGraphics();
  // Only the shapes are painted: pic, mask and BezHandle stay as the last render left them, so
  // the canvas needs no render of its own afterwards.
  for (int i = 1; i <= N(); ++i) DrawOneShape(i);
  ScreenTarget = screen_;
  ScaleX = 1.0;
  ScaleY = 1.0;
  DrawToScreen = false;
  if (target != result) result = fw::HalvedPicture(target, width, height, depth);
  return result;
}

}  // namespace pd
