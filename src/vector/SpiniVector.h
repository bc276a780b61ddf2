// The vector drawing canvas of the drawing page (`drawCanvas`) and the drawings drawer's
// off-screen renderer (`tempVectorCanvas`). Its shapes and state are a ShapeList (public data;
// records reach the written ones through the class's property list, whose order fixes the
// record keys); the operations on them are ShapeGeometry and DrawingText, which the methods
// below forward to under the canvas's own names. Painting, hit testing and the gestures are
// VectorCanvasEngine's: the control gives it its own persistent graphics as the screen, the
// mouse events and the keys, and raises SelChanged, ShapeChanged and DrawingFull for it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/Canvas.h"
#include "vector/DrawingText.h"
#include "vector/ShapeGeometry.h"
#include "vector/ShapeList.h"
#include "vector/VectorCanvasEngine.h"

namespace pd {

class SpiniVector : public fw::Canvas, public VectorCanvasEngine {
 public:
  SpiniVector();

  static const fw::ClassInfo& Class();
  const fw::ClassInfo& GetClass() const override { return Class(); }

  // The shape operations (ShapeGeometry) on this canvas's shapes.
  ShapeGeometry Geometry() { return ShapeGeometry(*this); }

  // Numbers the tools, sets the next shape's start values and makes pic and mask.
  void Event_Open() override;
  // Raised with the index of the shape an arrow press selected.
  virtual void Event_SelChanged(int index) { RaiseEvent<void>("SelChanged", index); }
  // Raised with the selection at the end of every release.
  virtual void Event_ShapeChanged(int index) { RaiseEvent<void>("ShapeChanged", index); }
  // Raised when a gesture adds nothing because the drawing is full (VectorCanvasEngine).
  virtual void Event_DrawingFull() { RaiseEvent<void>("DrawingFull"); }

  // pic only: the handles and marks are on the persistent layer above, so a paint never draws
  // there and never asks for another paint. The system clipboard is left alone.
  void Event_Paint(fw::Graphics& g) override;
  bool Event_MouseDown(int x, int y) override;
  void Event_MouseDrag(int x, int y) override;
  void Event_MouseUp(int x, int y) override;
  void Event_MouseMove(int x, int y) override;

  // --- the drawing text and the clipboard ---
  std::string SaveToString() const { return DrawingText::Save(*this); }
  // False, with the drawing as it was, for a text the caps of DrawingText refuse.
  bool LoadFromString(std::string_view text) { return DrawingText::Load(*this, text); }
  // Puts the selected shape on the system clipboard as text; nothing without a selection.
  void CopySelection();
  // Adds the shape on the system clipboard, 5 pixels right and down, when there is one.
  void DropClipboard();
  void GetPicRect(int& left, int& top, int& right, int& bottom) { Geometry().GetPicRect(left, top, right, bottom); }

  // --- geometry, under the canvas's names ---
  void OffSetShape(int index, int dx, int dy) { Geometry().OffSetShape(index, dx, dy); }
  void OffsetPoint(int index, int point, int dx, int dy) { Geometry().OffsetPoint(index, point, dx, dy); }
  void DoAdjustRect(int x, int y, int handle, int index) { Geometry().DoAdjustRect(x, y, handle, index); }
  void MakeSquare(int index) { Geometry().MakeSquare(index); }
  void EqualizeRect(int index) { Geometry().EqualizeRect(index); }
  void AdjustPoint(int ax, int ay, int& x, int& y) { ShapeGeometry::AdjustPoint(ax, ay, x, y); }
  double GetAngle(int x1, int y1, int x2, int y2) { return ShapeGeometry::GetAngle(x1, y1, x2, y2); }
  float GetDist(int x1, int y1, int x2, int y2) { return ShapeGeometry::GetDist(x1, y1, x2, y2); }
  void FlipShape(int index, bool horizontal, bool vertical) { Geometry().FlipShape(index, horizontal, vertical); }
  void ChangeToPoly(int index) { Geometry().ChangeToPoly(index); }
  std::string GetShapeCenter(int index) { return Geometry().GetShapeCenter(index); }
  void EditCurve(int index, int k, bool makeCurve, bool optionDown) {
    Geometry().EditCurve(index, k, makeCurve, optionDown);
  }

 protected:
  bool HandlesMouse() const override { return true; }
  void ShapeSelected(int index) override { Event_SelChanged(index); }
  void GestureEnded(int index) override { Event_ShapeChanged(index); }
  void DrawingFull() override { Event_DrawingFull(); }
};

}  // namespace pd
