// The vector drawing canvas of the drawing page (`drawCanvas`) and the drawings drawer's
// off-screen renderer (`tempVectorCanvas`). Its shapes and state are a ShapeList (public data,
// as the original class had them; records reach the written ones through the class's property
// list, whose order fixes the record keys); the operations on them are ShapeGeometry and
// DrawingText, which the methods below forward to under the canvas's own names. Painting,
// hit testing and mouse editing come with the canvas work.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/Canvas.h"
#include "vector/DrawingText.h"
#include "vector/ShapeGeometry.h"
#include "vector/ShapeList.h"

namespace pd {

class SpiniVector : public fw::Canvas, public ShapeList {
 public:
  SpiniVector();

  static const fw::ClassInfo& Class();
  const fw::ClassInfo& GetClass() const override { return Class(); }

  // The shape operations (ShapeGeometry) on this canvas's shapes.
  ShapeGeometry Geometry() { return ShapeGeometry(*this); }

  // Numbers the tools and sets the next shape's start values.
  void Event_Open() override;
  // Raised with the index of the shape just selected.
  virtual void Event_SelChanged(int index) { RaiseEvent<void>("SelChanged", index); }

  // --- the drawing text and the clipboard ---
  std::string SaveToString() const { return DrawingText::Save(*this); }
  void LoadFromString(std::string_view text) { DrawingText::Load(*this, text); }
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
  // Turns the shape; the angle label for the lower left corner is ShapeGeometry::AngleLabel.
  bool RotateShape(int index, int cx, int cy, double angle) { return Geometry().RotateShape(index, cx, cy, angle); }
  void EditCurve(int index, int k, bool makeCurve, bool optionDown) {
    Geometry().EditCurve(index, k, makeCurve, optionDown);
  }
};

}  // namespace pd
