// The drawing page (page 3): the tool grid, the number of sides, the unfilled and filled
// samples (with the hidden fill check box that holds the choice), the inside and outside
// colour swatches with the colour picker, the width slider and its sample, the two erase
// buttons and the pencil cursor over the canvas. What the page decides goes into drawCanvas's
// settings for the next shape and its tool; a shape already drawn is never changed here. A
// selection on the canvas shows that shape's colours and width and takes its colours and fill
// over for the next shape.
//
// Start state: unfilled (the unfilled sample chosen, the check box clear, newFill false),
// width 4 (the slider's value, also in newBord and the sample), inside colour blue and outside
// colour black, tool 0. The window's Open sets it, after every control has opened.
#include "assets/Cursors.h"
#include "assets/Pictures.h"
#include "colorpicker/Dialog1.h"
#include "framework/Canvas.h"
#include "framework/CheckBox.h"
#include "framework/EditField.h"
#include "framework/RoundRectangle.h"
#include "framework/Slider.h"
#include "framework/System.h"
#include "framework/Text.h"
#include "layout/MemberLookup.h"
#include "mainwindow/backgroundWindow.h"
#include "vector/SpiniVector.h"
#include "vector/ToolGrid.h"
#include "vector/VectorNumbers.h"

namespace pd {
namespace {

constexpr fw::Color kRed(255, 0, 0);
constexpr fw::Color kBlack(0, 0, 0);
constexpr fw::Color kBlue(0, 0, 255);

SpiniVector& Drawing(const fw::Window& w) {
  return Member<SpiniVector>(w, "drawCanvas");
}

// The chosen sample wears a 3-pixel red border, the other a 2-pixel black one.
void ChooseSample(const fw::Window& w, const char* chosen, const char* other) {
  auto& c = Member<fw::RoundRectangle>(w, chosen);
  auto& o = Member<fw::RoundRectangle>(w, other);
  c.SetBorderWidth(3);
  c.SetBorderColor(kRed);
  o.SetBorderWidth(2);
  o.SetBorderColor(kBlack);
}

// A swatch: a one-pixel black ring around its colour.
void PaintSwatch(fw::Graphics& g, const fw::Canvas& swatch, fw::Color c) {
  g.PenWidth = 1;
  g.PenHeight = 1;
  g.ForeColor = kBlack;
  g.DrawRect(0, 0, swatch.Width() - 1, swatch.Height() - 1);
  g.ForeColor = c;
  g.FillRect(1, 1, swatch.Width() - 2, swatch.Height() - 2);
}

// The inside of a swatch on its own layer, which lies over what its Paint draws.
void RefillSwatch(fw::Canvas& swatch, fw::Color c) {
  fw::Graphics& g = swatch.GetGraphics();
  g.ForeColor = c;
  g.FillRect(1, 1, swatch.Width() - 2, swatch.Height() - 2);
}

}  // namespace

// The samples' records already mark the unfilled one and the check box starts clear; the
// canvas's own Open (after the samples') reset its settings for the next shape.
void backgroundWindow::StartDrawingPage() {
  SpiniVector& canvas = Drawing(*this);
  bord = Member<fw::Slider>(*this, "Slider2").Value();
  canvas.newBord = bord;
  canvas.newFill = false;
  canvas.newFillClr = curFC;
  canvas.newClr = curBC;
}

// ---- The tool grid.

void backgroundWindow::drawToolbarCanvas_Paint(fw::Graphics& g) {
  g.DrawPicture(dToolbarUp(), 0, 0);
  const int tool = Drawing(*this).curTool;
  if (tool < 0) return;
  const int x = ToolGrid::CellLeft(tool), y = ToolGrid::CellTop(tool);
  g.DrawPicture(dToolsDown(), x, y, ToolGrid::kCell, ToolGrid::kCell, x, y, ToolGrid::kCell, ToolGrid::kCell);
}

bool backgroundWindow::drawToolbarCanvas_MouseDown(int x, int y) {
  const int tool = ToolGrid::ToolAt(x, y);
  if (tool >= 0 && tool < ToolGrid::kTools) {
    SpiniVector& canvas = Drawing(*this);
    canvas.SetTool(tool);
    // The number of sides matters only for regular polygons and bursts.
    const bool sides = tool == canvas.toolPolygon || tool == canvas.toolShapeBurst;
    auto& field = Member<fw::EditField>(*this, "EditField4");
    field.SetEnabled(sides);
    field.SetVisible(sides);
  }
  Member<fw::Canvas>(*this, "drawToolbarCanvas").Refresh(true);
  return false;
}

// Numbers of 2 or less (and texts without a number) are ignored; the field keeps its text.
void backgroundWindow::EditField4_TextChange() {
  const double v = fw::Val(Member<fw::EditField>(*this, "EditField4").Text());
  if (v > 2) Drawing(*this).newNumSides = VectorNumbers::ToInt(v);
}

// ---- Filled or unfilled.

void backgroundWindow::fillCheckbox_Open() {}

void backgroundWindow::fillCheckbox_Action() {
  Drawing(*this).newFill = Member<fw::CheckBox>(*this, "fillCheckbox").Value();
}

bool backgroundWindow::drawUnfilledRect_MouseDown(int, int) {
  ChooseSample(*this, "drawUnfilledRect", "drawFilledRect");
  Drawing(*this).newFill = false;
  Member<fw::CheckBox>(*this, "fillCheckbox").SetValue(false);
  return false;
}

bool backgroundWindow::drawFilledRect_MouseDown(int, int) {
  ChooseSample(*this, "drawFilledRect", "drawUnfilledRect");
  Drawing(*this).newFill = true;
  Member<fw::CheckBox>(*this, "fillCheckbox").SetValue(true);
  return false;
}

void backgroundWindow::drawUnfilledRect_Open() {}
// The page starts unfilled (StartDrawingPage): nothing to choose here.
void backgroundWindow::drawFilledRect_Open() {}

void backgroundWindow::drawUnfilledRect_MouseEnter() {
  Member<fw::RoundRectangle>(*this, "drawUnfilledRect").SetBorderColor(kRed);
  SetHint("Don't Fill Shape");
}

void backgroundWindow::drawUnfilledRect_MouseExit() {
  if (Member<fw::CheckBox>(*this, "fillCheckbox").Value()) {
    Member<fw::RoundRectangle>(*this, "drawUnfilledRect").SetBorderColor(kBlack);
  }
  SetHint("");
}

void backgroundWindow::drawFilledRect_MouseEnter() {
  Member<fw::RoundRectangle>(*this, "drawFilledRect").SetBorderColor(kRed);
  SetHint("Fill Shape");
}

void backgroundWindow::drawFilledRect_MouseExit() {
  if (!Member<fw::CheckBox>(*this, "fillCheckbox").Value()) {
    Member<fw::RoundRectangle>(*this, "drawFilledRect").SetBorderColor(kBlack);
  }
  SetHint("");
}

// ---- The colour swatches: each paint also makes its colour the next shape's.

void backgroundWindow::fillCanvas_Open() {
  curFC = kBlue;
}

void backgroundWindow::fillCanvas_Paint(fw::Graphics& g) {
  PaintSwatch(g, Member<fw::Canvas>(*this, "fillCanvas"), curFC);
  Drawing(*this).newFillClr = curFC;
  auto& filled = Member<fw::RoundRectangle>(*this, "drawFilledRect");
  if (filled.FillColor() != curFC) filled.SetFillColor(curFC);
}

void backgroundWindow::borderCanvas_Paint(fw::Graphics& g) {
  PaintSwatch(g, Member<fw::Canvas>(*this, "borderCanvas"), curBC);
  Drawing(*this).newClr = curBC;
}

bool backgroundWindow::fillCanvas_MouseDown(int, int) {
  paintButClicked = "Inside";
  colorPaintWin = Dialog1::Open({.paintButClicked = [this] { return paintButClicked; },
                                 .chosen =
                                     [this](fw::Color c) {
                                       curFC = c;
                                       Drawing(*this).newFillClr = c;
                                     }});
  return false;
}

bool backgroundWindow::borderCanvas_MouseDown(int, int) {
  paintButClicked = "Outside";
  colorPaintWin = Dialog1::Open({.paintButClicked = [this] { return paintButClicked; },
                                 .chosen =
                                     [this](fw::Color c) {
                                       curBC = c;
                                       Drawing(*this).newClr = c;
                                       Member<fw::Canvas>(*this, "Canvas21").Refresh(true);
                                     }});
  return false;
}

void backgroundWindow::fillCanvas_MouseDrag(int, int) {}
void backgroundWindow::fillCanvas_MouseUp(int, int) {}
void backgroundWindow::borderCanvas_MouseDrag(int, int) {}
void backgroundWindow::borderCanvas_MouseUp(int, int) {}

// ---- The line width and its sample: a band of the outline colour, `bord` pixels high.

void backgroundWindow::Slider2_ValueChanged() {
  bord = Member<fw::Slider>(*this, "Slider2").Value();
  Drawing(*this).newBord = bord;
  Member<fw::Canvas>(*this, "Canvas21").Refresh(true);
}

void backgroundWindow::Canvas21_Paint(fw::Graphics& g) {
  g.ForeColor = curBC;
  g.ClearRect(0, 0, 24, 18);
  g.PenWidth = 1;
  g.PenHeight = bord;
  const int y = VectorNumbers::ToInt(8 - bord / 2.0);
  g.DrawLine(0, y, 24, y);
}

// ---- Erasing: no confirmation and no way back.

bool backgroundWindow::drawClearCanvas_MouseDown(int, int) {
  Drawing(*this).ClearImage();
  return false;
}

bool backgroundWindow::drawClearSelCanvas_MouseDown(int, int) {
  SpiniVector& canvas = Drawing(*this);
  canvas.DeleteShape(canvas.curShape);
  return false;
}

// ---- A selection shows the shape's colours and width; its colours and fill go to the next
// shape, the width only shows (the slider keeps the next shape's width).

void backgroundWindow::drawCanvas_SelChanged(int index) {
  SpiniVector& canvas = Drawing(*this);
  if (!canvas.IsShape(index)) return;
  const auto i = static_cast<size_t>(index);
  curBC = canvas.Clr[i];
  Member<fw::CheckBox>(*this, "fillCheckbox").SetValue(canvas.fill[i]);
  curFC = canvas.fillClr[i];
  bord = canvas.Bord[i];
  RefreshColors();
}

void backgroundWindow::RefreshColors() {
  SpiniVector& canvas = Drawing(*this);
  RefillSwatch(Member<fw::Canvas>(*this, "borderCanvas"), curBC);
  canvas.newClr = curBC;
  RefillSwatch(Member<fw::Canvas>(*this, "fillCanvas"), curFC);
  canvas.newFillClr = curFC;
  Member<fw::Canvas>(*this, "Canvas21").Refresh(true);
}

// ---- The pencil over the canvas, and the hints.

void backgroundWindow::drawCanvas_MouseEnter() {
  SetMouseCursor(pencilcur());
  SetHint("Draw!");
}

// The canvas added nothing: the drawing holds as much as the drawer can open again. The hint
// line, where the child's eyes already look for what the page says, tells it until the mouse
// leaves the canvas.
void backgroundWindow::drawCanvas_DrawingFull() {
  SetHint("Your Drawing Is Full!");
}

void backgroundWindow::drawCanvas_MouseExit() {
  SetMouseCursor(fw::System::Cursors().StandardPointer());
  SetHint("");
}

void backgroundWindow::drawToolbarCanvas_MouseEnter() {
  SetHint("Choose a Tool");
}
void backgroundWindow::drawToolbarCanvas_MouseExit() {
  SetHint("");
}
void backgroundWindow::EditField4_MouseEnter() {
  SetHint("Number of Sides");
}
void backgroundWindow::EditField4_MouseExit() {
  SetHint("");
}
void backgroundWindow::fillCanvas_MouseEnter() {
  SetHint("Shape Color");
}
void backgroundWindow::fillCanvas_MouseExit() {
  SetHint("");
}
void backgroundWindow::borderCanvas_MouseEnter() {
  SetHint("Outline Color");
}
void backgroundWindow::borderCanvas_MouseExit() {
  SetHint("");
}
void backgroundWindow::drawClearSelCanvas_MouseEnter() {
  SetHint("Erase Shape Only");
}
void backgroundWindow::drawClearSelCanvas_MouseExit() {
  SetHint("");
}
void backgroundWindow::drawClearCanvas_MouseEnter() {
  SetHint("Erase Everything");
}
void backgroundWindow::drawClearCanvas_MouseExit() {
  SetHint("");
}

}  // namespace pd
