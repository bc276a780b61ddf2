/*
 * Keeps a drawing's shapes in seven parallel arrays and carries out the list edits on them: making
 * a shape from the pending settings, appending, deleting, duplicating, restacking, clearing and a
 * one-shape undo. Every insert or removal goes through Insert and Remove, which touch all seven
 * arrays at the same index, so the arrays always keep one length. Edits that change what is seen
 * end with RenderAndRefresh, and ClearImage sets BlockRefresh around its deletions so the picture
 * is rebuilt once. Deleting or moving shapes also adjusts curShape so the selection keeps naming
 * the same shape or becomes 0.
 */
#include "vector/ShapeList.h"

#include <cstdlib>
#include <utility>

#include "vector/TextFields.h"
#include "vector/VectorNumbers.h"

namespace pd {

// Each array starts with one element, the index-0 placeholder, so N() is 0 for an empty drawing.
ShapeList::ShapeList() : Coord(1), Type(1, 0), Clr(1), Bord(1, 0), fill(1, false), fillClr(1), data(1) {
  SetStartValues();
}

void ShapeList::SetStartValues() {
  ToolArrow = 0;
  ToolLine = 1;
  ToolRect = 2;
  ToolOval = 3;
  ToolRoundRect = 4;
  ToolPoly = 5;
  toolOpenPoly = 6;
  toolPolygon = 7;
  ToolFreehand = 8;
  toolShapeBurst = 9;
  toolAddCurve = 10;
  RotateMode = false;
  // By kind 0 to 10 this marks rectangle, oval and rounded rectangle (2 to 4), regular polygon (7)
  // and burst (9) as box kinds stored as two corners.
  shapeRect = {false, false, true, true, true, false, false, true, false, true, false};
  popOutAngle = 90;
  popOutDist = 25;
  newClr = fw::Color(0, 0, 0);
  newBord = 1;
  newRndWdt = 5;
  newRndHgt = 5;
  newFill = false;
  newNumSides = 5;
  ScaleX = 1.0;
  ScaleY = 1.0;
  ScreenAccuracy = 20;
  // Element 0 is added only when the list is empty, so calling this again does not grow BezHandle.
  if (BezHandle.empty()) BezHandle.push_back(0);
}

bool ShapeList::IsBoxKind(int kind) const {
  return kind >= 0 && kind < static_cast<int>(shapeRect.size()) && shapeRect[static_cast<size_t>(kind)];
}

ShapeRecord ShapeList::Shape(int index) const {
  const auto i = static_cast<size_t>(index);
  return ShapeRecord{Type[i], Coord[i], data[i], Clr[i], Bord[i], fillClr[i], fill[i]};
}

void ShapeList::Append(const ShapeRecord& shape) { Insert(N() + 1, shape); }

void ShapeList::Reserve(int count) {
  // One more than asked, for the placeholder: Reserve(10) makes room for 11 elements.
  const auto n = static_cast<size_t>(count) + 1;
  Coord.reserve(n);
  Type.reserve(n);
  Clr.reserve(n);
  Bord.reserve(n);
  fill.reserve(n);
  fillClr.reserve(n);
  data.reserve(n);
}

// The index must lie in 0 to N + 1 for the vector inserts; Append passes N + 1 to add at the end.
void ShapeList::Insert(int index, const ShapeRecord& shape) {
  const auto at = static_cast<std::ptrdiff_t>(index);
  Coord.insert(Coord.begin() + at, shape.Coord);
  Type.insert(Type.begin() + at, shape.Type);
  Clr.insert(Clr.begin() + at, shape.Clr);
  Bord.insert(Bord.begin() + at, shape.Bord);
  fill.insert(fill.begin() + at, shape.fill);
  fillClr.insert(fillClr.begin() + at, shape.fillClr);
  data.insert(data.begin() + at, shape.data);
}

void ShapeList::Remove(int index) {
  const auto at = static_cast<std::ptrdiff_t>(index);
  Coord.erase(Coord.begin() + at);
  Type.erase(Type.begin() + at);
  Clr.erase(Clr.begin() + at);
  Bord.erase(Bord.begin() + at);
  fill.erase(fill.begin() + at);
  fillClr.erase(fillClr.begin() + at);
  data.erase(data.begin() + at);
}

void ShapeList::RenderAndRefresh() {
  if (BlockRefresh) return;
  if (renderer_) renderer_();
}

ShapeRecord ShapeList::NewShape(int kind, int x, int y) const {
  ShapeRecord shape;
  const std::string point = VectorNumbers::WriteInt(x) + "," + VectorNumbers::WriteInt(y);
  // A press at (10, 20) with the rectangle tool gives Coord "10,20,10,20", a box of no size that
  // the drag then widens; a polygon with newNumSides 5 also gets data "5,0".
  if (IsBoxKind(kind)) {
    shape.Coord = point + "," + point;
    if (kind == toolPolygon || kind == toolShapeBurst) shape.data = VectorNumbers::WriteInt(newNumSides) + ",0";
  } else if (kind == ToolLine) {
    shape.Coord = point + "," + point;
  } else {
    // Every other kind starts from a single point that later presses or the drag extend.
    shape.Coord = point;
  }
  shape.Clr = newClr;
  shape.Bord = newBord;
  shape.fill = newFill;
  shape.fillClr = newFillClr;
  shape.Type = kind;
  return shape;
}

void ShapeList::InitNewShape(int x, int y) {
  Append(NewShape(curTool, x, y));
  // A line's drag moves its second point, handle 2; every other kind takes handle 4.
  curHandle = curTool == ToolLine && !IsBoxKind(curTool) ? 2 : 4;
}

void ShapeList::LeaveRotateMode() {
  RotateMode = false;
  RenderAndRefresh();
}

void ShapeList::SetTool(int tool) {
  if (RotateMode) LeaveRotateMode();
  connecting = false;
  curTool = tool;
}

bool ShapeList::DoneConnecting(int x, int y) const {
  if (!IsShape(curShape)) return false;
  const TextFields fields(Coord[static_cast<size_t>(curShape)], ',');
  const int64_t n = fields.Count();
  // Fields are counted from 1, so fields xField and xField + 1 are one point; "within 3 pixels" is
  // a difference below 4 on both axes.
  auto near = [&](int64_t xField) {
    const int64_t px = VectorNumbers::ReadInt(fields[xField]);
    const int64_t py = VectorNumbers::ReadInt(fields[xField + 1]);
    return std::llabs(x - px) < 4 && std::llabs(y - py) < 4;
  };
  // For "10,20,30,40" n is 4: near(1) tests (10, 20) and near(3) tests (30, 40), so a press at
  // (32, 38) ends the path.
  return near(1) || near(n - 1);
}

void ShapeList::Duplicate(int index) {
  if (!IsShape(index)) return;
  Append(Shape(index));
  RenderAndRefresh();
  // After Append the copy is shape N.
  if (IsPath(N())) data[static_cast<size_t>(N())].clear();
}

void ShapeList::DeleteShape(int index) {
  if (!IsShape(index)) return;
  Remove(index);
  if (curShape == index) {
    // The shape a path or stroke was being added to is gone: the next press must not add
    // points to whatever now holds its number.
    if (connecting || tracing) EndPathUnderWay();
    curShape = 0;
  }
  RenderAndRefresh();
}

void ShapeList::MoveShape(int from, int to) {
  if (to == from || !IsShape(from)) return;
  // A target of 0 becomes 1 and one past N becomes N.
  const int t = to > N() ? N() : (to < 1 ? 1 : to);
  const ShapeRecord shape = Shape(from);
  // The shape is removed before it is inserted, so t counts places in the list without it: moving
  // shape 2 to 5 among 6 shapes leaves it fifth.
  Remove(from);
  Insert(t, shape);
  // The selection follows the shape it named: the moved one goes to t, the ones between move
  // one place towards from's old place.
  if (curShape == from) {
    curShape = t;
  } else if (from < t && curShape > from && curShape <= t) {
    --curShape;
  } else if (t < from && curShape >= t && curShape < from) {
    ++curShape;
  }
  RenderAndRefresh();
}

void ShapeList::ClearImage() {
  EndPathUnderWay();
  BlockRefresh = true;
  // Deleting from the top down keeps the indexes still to be visited unchanged.
  for (int i = N(); i >= 1; --i) DeleteShape(i);
  BlockRefresh = false;
  RenderAndRefresh();
}

void ShapeList::SaveToUndo(int index) {
  if (!IsShape(index)) return;
  const auto i = static_cast<size_t>(index);
  // Only one shape can be undone; a later save replaces this record.
  undoNum = index;
  undoBord = Bord[i];
  undoCoord = Coord[i];
  undoData = data[i];
  undoFill = fill[i];
  undoClr = Clr[i];
  undoFillClr = fillClr[i];
}

void ShapeList::Undo() {
  if (!IsShape(undoNum)) return;
  const auto i = static_cast<size_t>(undoNum);
  // Swapping instead of copying leaves the current state in the undo record, so a second Undo
  // brings it back.
  std::swap(Bord[i], undoBord);
  std::swap(Clr[i], undoClr);
  std::swap(Coord[i], undoCoord);
  std::swap(data[i], undoData);
  // Elements of a vector<bool> are proxies, not bools, so fill is exchanged by hand through a
  // local.
  const bool filled = fill[i];
  fill[i] = undoFill;
  undoFill = filled;
  std::swap(fillClr[i], undoFillClr);
  RenderAndRefresh();
}

}  // namespace pd
