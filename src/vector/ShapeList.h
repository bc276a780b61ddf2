// The shapes of a vector drawing and the canvas state that the drawing operations share, as
// plain data without widgets: SpiniVector (the canvas) derives from it, ShapeGeometry and
// DrawingText work on it.
//
// A drawing is N shapes held in seven parallel arrays indexed 1 to N; element 0 of every array
// is a placeholder that is never drawn, saved, compared or removed. The index is the stacking
// order (N on top) and, on the canvas, the shape's grey in the hit-testing picture. Every
// operation that adds, removes or moves a shape changes all seven arrays alike.
//
// Operations that end with "render and refresh" call RenderAndRefresh(), which runs the
// renderer the owner installed (the canvas draws its picture and shows it), unless
// BlockRefresh is set.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/Types.h"

namespace pd {

// One shape's seven fields, for moving a whole shape in or out of the arrays.
struct ShapeRecord {
  int32_t Type = 0;
  std::string Coord;
  std::string data;
  fw::Color Clr;
  int32_t Bord = 0;
  fw::Color fillClr;
  bool fill = false;
  bool operator==(const ShapeRecord&) const = default;
};

class ShapeList {
 public:
  ShapeList();

  // --- the seven shape arrays (element 0 is the placeholder) ---
  std::vector<std::string> Coord;  // point list: "x,y,x,y…", "*" marks a curve's start anchor
  std::vector<int32_t> Type;       // kind: the number of the tool that made it
  std::vector<fw::Color> Clr;      // outline colour
  std::vector<int32_t> Bord;       // pen width
  std::vector<bool> fill;          // the inside is filled
  std::vector<fw::Color> fillClr;  // fill colour
  std::vector<std::string> data;   // "count,degrees" for regular polygons and bursts, else ""

  // --- tool numbers; they double as shape kinds ---
  int ToolArrow = 0, ToolLine = 1, ToolRect = 2, ToolOval = 3, ToolRoundRect = 4, ToolPoly = 5;
  int toolOpenPoly = 6, toolPolygon = 7, ToolFreehand = 8, toolShapeBurst = 9, toolAddCurve = 10;
  // True for the box kinds (two opposite corners x1,y1,x2,y2), indexed by kind 0 to 10.
  std::vector<bool> shapeRect;

  int curTool = 0;   // current tool (the selection's index while the rotation centre is dragged)
  int curShape = 0;  // selected shape, 0 for none
  int curHandle = 0;  // handle being dragged
  int PX = 0, PY = 0;  // previous drag position; AddBezier's last point
  int startX = 0, startY = 0;  // last point placed in a click-built path or freehand stroke

  // Gesture flags.
  bool Dragging = false, Resizing = false, DrawToScreen = false, rotating = false;
  bool connecting = false;  // a click-built path is under way (shape curShape)
  bool tracing = false;     // a freehand stroke is under way (shape curShape)
  bool forceSquare = false, BlockRefresh = false, closeFreehand = false;

  // Rotation.
  bool RotateMode = false;
  int RotateX = 0, RotateY = 0;
  double PDeg = 0;  // radians
  double oDeg = 0;  // degrees
  std::string ShapeCenter;
  bool crot = false;  // RotateShape is running

  // What the next shape gets.
  int newBord = 1, newNumSides = 5, newRndWdt = 5, newRndHgt = 5;
  fw::Color newClr, newFillClr;
  bool newFill = false;

  // One-level undo of one shape by index.
  std::string undoCoord, undoData;
  int undoNum = 0, undoBord = 0;
  bool undoFill = false;
  fw::Color undoClr, undoFillClr;

  // Painting at scale and curves.
  double ScaleX = 1.0, ScaleY = 1.0;
  int ScreenAccuracy = 20;  // steps per curve
  std::vector<int32_t> BezHandle;  // curve handles of the selected shape, groups of five after element 0
  int popOutAngle = 90, popOutDist = 25;

  // Text mode of the regular polygon and burst generators.
  bool gotoString = false;
  std::string gotoStr;

  // --- the list ---

  int N() const { return static_cast<int>(Coord.size()) - 1; }
  bool IsShape(int index) const { return index >= 1 && index <= N(); }
  // shapeRect of a kind; false for kinds outside the table.
  bool IsBoxKind(int kind) const;
  bool IsPath(int index) const { return Type[index] == ToolPoly || Type[index] == toolOpenPoly; }

  ShapeRecord Shape(int index) const;
  // Appends a shape as N + 1; nothing else changes.
  void Append(const ShapeRecord& shape);
  // Makes room for `count` shapes in all seven arrays.
  void Reserve(int count);

  // The tool numbers, shapeRect and the start values of the next shape, scales and curve
  // settings, as the canvas has them once it has opened.
  void SetStartValues();

  // The owner's "render and refresh"; nothing while BlockRefresh is set.
  void SetRenderer(std::function<void()> renderer) { renderer_ = std::move(renderer); }
  void RenderAndRefresh();

  // --- shape records, tools and stacking order ---

  // The shape of kind `kind` that a press at (x, y) starts, from the pending settings.
  ShapeRecord NewShape(int kind, int x, int y) const;
  // Appends NewShape(curTool, x, y) as shape N + 1 and takes the handle its drag moves.
  void InitNewShape(int x, int y);
  // Leaves rotation mode when it is on, ends a click-built path (it stays as built, an open
  // path) and takes the tool.
  void SetTool(int tool);
  // Whether a press at (x, y) ends the path curShape: within 3 pixels of its first or last point.
  bool DoneConnecting(int x, int y) const;
  // Appends a copy of shape index; a path's copy gets an empty data.
  void Duplicate(int index);
  // Removes shape index (1..N); deleting the selection clears it, deleting the shape under
  // construction ends the path or stroke.
  void DeleteShape(int index);
  // Moves shape from to stacking position to (clamped into 1..N); the selection stays on the
  // shape it named.
  void MoveShape(int from, int to);
  // Removes every shape and ends any path under way.
  void ClearImage();
  void SaveToUndo(int index);
  // Exchanges shape undoNum with the undo record.
  void Undo();

  // Leaves rotation mode (RotateMode false, render and refresh).
  void LeaveRotateMode();
  // Ends a click-built path or a freehand stroke under way without touching its points.
  void EndPathUnderWay() { connecting = false, tracing = false; }

 private:
  void Remove(int index);
  void Insert(int index, const ShapeRecord& shape);
  std::function<void()> renderer_;
};

}  // namespace pd
