// Mouse editing of the vector canvas: selecting, moving, reshaping, drawing by dragging,
// click-built paths, freehand strokes, the curve tool, and rotation mode with its centre.
//
// A gesture sets DrawToScreen from its press to its release, so that DrawOneShape shows the
// shape being edited on the screen (over a copy of pic) without touching pic and mask; the
// release renders both once. Click-built paths draw their sides into pic themselves and leave
// DrawToScreen false, so a render made while one is under way (an erase button) still goes
// into pic and mask.
#include "vector/TextFields.h"
#include "vector/VectorCanvasEngine.h"
#include "vector/VectorNumbers.h"

namespace pd {
namespace {

using N = VectorNumbers;

constexpr int kOnScreenGrey = 128;
constexpr int kInMaskGrey = 254;

}  // namespace

bool VectorCanvasEngine::TakeRoom(const DrawingText::Use& more) {
  const DrawingText::Use after = use_ + more;
  if (!after.WithinCaps()) {
    DrawingFull();
    return false;
  }
  use_ = after;
  return true;
}

bool VectorCanvasEngine::AppendPoint(int index, int x, int y) {
  if (!IsShape(index)) return false;
  const std::string point = ',' + N::WriteInt(x) + ',' + N::WriteInt(y);
  if (!TakeRoom({0, 2, point.size()})) return false;
  Coord[static_cast<size_t>(index)] += point;
  return true;
}

void VectorCanvasEngine::SetTool(int tool) {
  const bool endsPath = connecting;
  ShapeList::SetTool(tool);
  if (endsPath) {
    DrawToScreen = false;
    // The path stays an open path of the points placed so far; it is painted into the mask
    // now, so it can be picked like any other shape.
    RenderAndRefresh();
  }
}

void VectorCanvasEngine::RotateShape(int index, int cx, int cy, double angle) {
  if (!ShapeGeometry(*this).RotateShape(index, cx, cy, angle) || screen_ == nullptr) return;
  Screen().DrawString(ShapeGeometry::AngleLabel(angle), 10, height_ - 14);
}

void VectorCanvasEngine::ShowCentreMark() {
  DrawRotationCenter(MaskG(), RotateX, RotateY, kInMaskGrey);
  DrawRotationCenter(Screen(), RotateX, RotateY, kOnScreenGrey);
}

void VectorCanvasEngine::ToggleRotateMode() {
  if (!pic || screen_ == nullptr) return;
  RotateMode = !RotateMode;
  if (!RotateMode) {
    RenderToPicture();
    RefreshInto(Screen());
    return;
  }
  if (!IsShape(curShape)) {
    RotateMode = false;
    return;
  }
  const int kind = Type[static_cast<size_t>(curShape)];
  // Boxes turn as paths; lines, regular polygons and bursts keep their kind.
  if (kind != ToolLine && kind != toolPolygon && kind != toolShapeBurst) ShapeGeometry(*this).ChangeToPoly(curShape);
  ShapeCenter = ShapeGeometry(*this).GetShapeCenter(curShape);
  const TextFields centre(ShapeCenter, ',');
  RotateX = N::ReadInt(centre[1]);
  RotateY = N::ReadInt(centre[2]);
  RefreshInto(Screen());
  ShowCentreMark();
  curTool = ToolArrow;
  if (kind == toolPolygon || kind == toolShapeBurst) {
    oDeg = N::Read(TextFields(data[static_cast<size_t>(curShape)], ',')[2]);
  }
}

// --- the press ---

bool VectorCanvasEngine::MouseDown(int x, int y, Keys keys) {
  if (!pic || screen_ == nullptr) return false;
  Screen().PenWidth = 1;
  Screen().PenHeight = 1;
  if (curTool == ToolArrow) return ArrowDown(x, y);
  use_ = DrawingText::Measure(*this);
  if (connecting) {
    PathClick(x, y, keys.shift);
    return false;
  }
  if (curTool == ToolFreehand) {
    const int kind = closeFreehand ? ToolPoly : toolOpenPoly;
    if (!TakeRoom(DrawingText::Measure(NewShape(kind, x, y)))) return false;
    tracing = true;
    curTool = kind;
    startX = x;
    startY = y;
    InitNewShape(x, y);
    curTool = ToolFreehand;
    curShape = N();
    return true;
  }
  if (curTool == toolAddCurve) {
    if (IsShape(curShape)) {
      const int k = GetLineSeg(curShape, x, y);
      ShapeGeometry geometry(*this);
      if (k < 0) geometry.EditCurve(curShape, -k, false, keys.option);
      // A curve takes two control points more: four fields, each at most an integer's text
      // and its comma, and the curve's mark.
      if (k > 0 && TakeRoom({0, 4, 4 * (DrawingText::kLongestInt + 1) + 1})) {
        geometry.EditCurve(curShape, k, true, keys.option);
      }
    }
    return false;
  }
  if (!TakeRoom(DrawingText::Measure(NewShape(curTool, x, y)))) return false;
  InitNewShape(x, y);
  PX = x;
  PY = y;
  curShape = N();
  if (curTool == ToolPoly || curTool == toolOpenPoly) {
    connecting = true;
    Type[static_cast<size_t>(curShape)] = toolOpenPoly;  // open until it is closed
    startX = x;
    startY = y;
  } else {
    Resizing = true;
    DrawToScreen = true;
  }
  return true;
}

bool VectorCanvasEngine::ArrowDown(int x, int y) {
  const int old = curShape;
  int code = GetShapeUnder(x, y);
  // In rotation mode the selection stays: only the centre mark counts.
  if (RotateMode && code != kCentreCode) code = old;
  const bool oldIsFigure =
      IsShape(old) && (Type[static_cast<size_t>(old)] == toolPolygon || Type[static_cast<size_t>(old)] == toolShapeBurst);

  if (code == kHandleCode) {
    if (!IsShape(old)) return false;  // a handle of no selection moves nothing
    curShape = old;
    SaveToUndo(curShape);
    PX = x;
    PY = y;
    DrawToScreen = true;
    Resizing = true;
    curHandle = GetHandleUnder(x, y);
    if (IsPath(curShape)) data[static_cast<size_t>(curShape)].clear();
    return true;
  }
  if (code == kCentreCode && !oldIsFigure) {
    // The selection is parked in curTool while the centre moves.
    curTool = old;
    curShape = kCentreCode;
    DrawToScreen = true;
    Dragging = true;
    if (IsShape(old) && IsPath(old)) data[static_cast<size_t>(old)].clear();
    return true;
  }
  if (code == kCentreCode) code = old;  // a regular polygon or burst turns about its own box

  if (!IsShape(code)) {
    curShape = 0;
    if (IsShape(old)) {
      // The handles go from the screen and, with a new render, from the mask: a later press
      // on where they were finds what lies there.
      RenderToPicture();
      Screen().DrawPicture(pic, 0, 0);
    }
    return false;
  }
  curShape = code;
  if (!RotateMode) {
    SaveToUndo(curShape);
    DrawShapeHandles(curShape);
    PX = x;
    PY = y;
    DrawToScreen = true;
    Dragging = true;
    ShapeSelected(curShape);
    return true;
  }
  // Rotation mode: the press starts a rotation about (RotateX, RotateY).
  SaveToUndo(curShape);
  PX = x;
  PY = y;
  Dragging = false;
  Resizing = false;
  if (RotateX == 0) {
    // No centre yet: the mark shows in the middle, where it can be dragged to a useful place.
    DrawRotationCenter(MaskG(), N::ToInt(width_ / 2.0), N::ToInt(height_ / 2.0), kInMaskGrey);
    DrawRotationCenter(Screen(), N::ToInt(width_ / 2.0), N::ToInt(height_ / 2.0), kOnScreenGrey);
    return false;
  }
  rotating = true;
  DrawToScreen = true;
  DrawRotationCenter(PicG(), RotateX, RotateY, kOnScreenGrey);
  PDeg = ShapeGeometry::GetAngle(RotateX, RotateY, x, y);
  if (IsPath(curShape)) data[static_cast<size_t>(curShape)].clear();
  return true;
}

void VectorCanvasEngine::PathClick(int x, int y, bool shift) {
  if (shift) ShapeGeometry::AdjustPoint(startX, startY, x, y);
  if (DoneConnecting(x, y)) {
    if (IsShape(curShape)) Type[static_cast<size_t>(curShape)] = curTool;
    PX = 0;
    PY = 0;
    Dragging = Resizing = rotating = connecting = DrawToScreen = false;
    RenderToPicture();
    RefreshInto(Screen());
    return;
  }
  if (!AppendPoint(curShape, x, y)) return;
  // The new side goes into pic in the shape's own colour and pen; the next pointer move
  // brings it to the screen.
  SetSettings(curShape);
  PicG().DrawLine(startX, startY, x, y);
  startX = x;
  startY = y;
}

// --- drags, release and moves ---

void VectorCanvasEngine::MouseDrag(int x, int y, Keys keys) {
  if (!pic || screen_ == nullptr || (x == PX && y == PY)) return;
  Screen().DrawPicture(pic, 0, 0);
  const bool box = IsShape(curShape) && IsBoxKind(Type[static_cast<size_t>(curShape)]);
  if (box) forceSquare = keys.shift;
  ShapeGeometry geometry(*this);
  if (Dragging) {
    if (curShape == kCentreCode) {
      RotateX = x;
      RotateY = y;
      DrawRotationCenter(Screen(), x, y, kOnScreenGrey);
    } else {
      geometry.OffSetShape(curShape, x - PX, y - PY);
      DrawOneShape(curShape);
    }
  } else if (Resizing) {
    if (box) {
      geometry.DoAdjustRect(x, y, curHandle, curShape);
      if (forceSquare) geometry.MakeSquare(curShape);
    } else {
      geometry.OffsetPoint(curShape, curHandle, x - PX, y - PY);
    }
    DrawOneShape(curShape);
  } else if (rotating) {
    if (IsShape(curShape)) {
      // The drag only shows the turn, always from the shape as it was at the press.
      const std::string kept = Coord[static_cast<size_t>(curShape)];
      RotateShape(curShape, RotateX, RotateY, ShapeGeometry::GetAngle(RotateX, RotateY, x, y) - PDeg);
      DrawOneShape(curShape);
      Coord[static_cast<size_t>(curShape)] = kept;
    }
  } else if (tracing) {
    TraceTo(x, y, keys.shift);
  }
  PX = x;
  PY = y;
}

void VectorCanvasEngine::TraceTo(int x, int y, bool shift) {
  if (shift) ShapeGeometry::AdjustPoint(startX, startY, x, y);
  if (!(ShapeGeometry::GetDist(x, y, startX, startY) > 6.0f) || !AppendPoint(curShape, x, y)) return;
  // The side in the stroke's own colour and pen, on the screen and into pic, as it will be
  // painted at the release.
  SetSettings(curShape);
  fw::Graphics& screen = Screen();
  screen.ForeColor = Clr[static_cast<size_t>(curShape)];
  screen.PenWidth = Bord[static_cast<size_t>(curShape)];
  screen.PenHeight = Bord[static_cast<size_t>(curShape)];
  screen.DrawLine(startX, startY, x, y);
  PicG().DrawLine(startX, startY, x, y);
  startX = x;
  startY = y;
}

void VectorCanvasEngine::MouseUp(int x, int y) {
  if (connecting || !pic || screen_ == nullptr) return;
  ShapeGeometry geometry(*this);
  const bool shape = IsShape(curShape);
  const int kind = shape ? Type[static_cast<size_t>(curShape)] : 0;
  if (rotating && shape) {
    RotateShape(curShape, RotateX, RotateY, ShapeGeometry::GetAngle(RotateX, RotateY, x, y) - PDeg);
    if (kind == toolPolygon || kind == toolShapeBurst) {
      oDeg = N::Read(TextFields(data[static_cast<size_t>(curShape)], ',')[2]);
    }
    if (IsBoxKind(kind)) geometry.EqualizeRect(curShape);
  }
  if (shape && IsBoxKind(kind) && Resizing) geometry.EqualizeRect(curShape);
  PX = 0;
  PY = 0;
  Dragging = Resizing = rotating = connecting = tracing = DrawToScreen = false;
  const bool centreMoved = curShape == kCentreCode;
  if (centreMoved) {
    curShape = curTool;
    curTool = ToolArrow;
  }
  RenderToPicture();
  RefreshInto(Screen());
  if (centreMoved || RotateMode) ShowCentreMark();
  GestureEnded(curShape);
}

void VectorCanvasEngine::MouseMove(int x, int y, Keys keys) {
  if (!connecting || !pic || screen_ == nullptr || !IsShape(curShape)) return;
  Screen().DrawPicture(pic, 0, 0);
  if (keys.shift) ShapeGeometry::AdjustPoint(startX, startY, x, y);
  fw::Graphics& screen = Screen();
  screen.ForeColor = Clr[static_cast<size_t>(curShape)];
  screen.PenWidth = 1;
  screen.PenHeight = 1;
  screen.DrawLine(startX, startY, x, y);
}

}  // namespace pd
