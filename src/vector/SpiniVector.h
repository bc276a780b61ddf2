// The vector drawing canvas of the drawing page (`drawCanvas`) and the drawings drawer's
// off-screen renderer (`tempVectorCanvas`), as the main window needs it so far: the interaction,
// undo and next-shape state that the window's records set, the tool numbers and start values
// that its Open sets, and the SelChanged event the window binds. The vector drawing issue gives
// it its shapes, mouse handling, drawing and text format.
//
// Like the original class, its state is public data; records reach it through the class's
// property list, whose order fixes the record keys.
#pragma once

#include "framework/Canvas.h"

namespace pd {

class SpiniVector : public fw::Canvas {
 public:
  static const fw::ClassInfo& Class();
  const fw::ClassInfo& GetClass() const override { return Class(); }

  // Tool numbers, set by Open; they are also the cells of the drawing page's tool grid.
  int ToolArrow = 0, ToolLine = 0, ToolRect = 0, ToolOval = 0, ToolRoundRect = 0, ToolPoly = 0;
  int toolOpenPoly = 0, toolPolygon = 0, ToolFreehand = 0, toolShapeBurst = 0, toolAddCurve = 0;
  int curTool = 0;   // the arrow until a tool is chosen
  int curShape = 0;  // the selected shape

  // What the next shape gets.
  bool newFill = false;
  fw::Color newClr, newFillClr;
  int newBord = 0, newRndWdt = 0, newRndHgt = 0, newNumSides = 0;

  // Interaction state.
  bool Dragging = false, Resizing = false, DrawToScreen = false, rotating = false, RotateMode = false;
  bool connecting = false, BlockRefresh = false, tracing = false, closeFreehand = false;
  bool forceSquare = false, gotoString = false, crot = false;

  // Undo state.
  bool undoFill = false;
  fw::Color undoClr, undoFillClr;

  // Numbers the tools and sets the next shape's start values.
  void Event_Open() override;
  // Raised with the index of the shape just selected.
  virtual void Event_SelChanged(int index) { RaiseEvent<void>("SelChanged", index); }
};

}  // namespace pd
