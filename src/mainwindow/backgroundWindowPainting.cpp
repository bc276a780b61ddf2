// The painting page (page 2): the tool panel and eraser, the thickness slider and its preview
// circle, the colour swatch and its picker, the filled and unfilled samples, erase everything,
// and the picture library and camera buttons. The page keeps no state of its own: what it
// decides goes into DrawingCanvas1's CurrentTool, thickness, foreColor and Fill and into the
// pictures and borders of its own controls. No hint on this page speaks or changes the cursor.
#include "app/App.h"
#include "assets/Pictures.h"
#include "colorpicker/Dialog1.h"
#include "framework/Canvas.h"
#include "framework/Oval.h"
#include "framework/RoundRectangle.h"
#include "framework/Slider.h"
#include "framework/Text.h"
#include "layout/MemberLookup.h"
#include "mainwindow/backgroundWindow.h"
#include "mainwindow/savePrintNotificationModule.h"
#include "painting/DrawingCanvas.h"
#include "painting/ImageLibraryPreviewContainer.h"
#include "painting/vidWin1.h"
#include "platform/camera/VideoInputProbe.h"

namespace pd {
namespace {

constexpr fw::Color kRed(255, 0, 0);
constexpr fw::Color kBlack(0, 0, 0);
constexpr fw::Color kStartColour(0, 255, 0);

DrawingCanvas& Painting(const fw::Window& w) {
  return Member<DrawingCanvas>(w, "DrawingCanvas1");
}

// What the page shows for a tool: the tool panel's picture (the eraser marks the paintbrush),
// the eraser's picture, and whether the colour swatch shows (the eraser always paints white).
struct PaintToolLook {
  const char* tool;
  fw::PicturePtr (*panel)();
  fw::PicturePtr (*eraser)();
  bool swatch;
};

constexpr PaintToolLook kPaintToolLooks[] = {
    {"FRHD", paintToolsBrushDown, eraserUp, true},  {"LINE", paintToolsLineDown, eraserUp, true},
    {"OVAL", paintToolsOvalDown, eraserUp, true},   {"RECT", paintToolsRectDown, eraserUp, true},
    {"ERSE", paintToolsBrushDown, eraserDown, false},
};

// The inside of a swatch, all but its outermost ring of pixels.
void FillSwatch(fw::Canvas& swatch, fw::Color c) {
  fw::Graphics& g = swatch.GetGraphics();
  g.ForeColor = c;
  g.FillRect(1, 1, swatch.Width() - 2, swatch.Height() - 2);
}

}  // namespace

// ---- The tools. Every path that changes DrawingCanvas1's tool (the tool buttons and the
// painting launcher) goes through SelectPaintTool, which also shows that tool on the tool panel,
// the eraser and the colour swatch, so the buttons never show a tool other than the current one.

void backgroundWindow::SelectPaintTool(const char* tool) {
  Painting(*this).SetCurrentTool(tool);
  for (const PaintToolLook& look : kPaintToolLooks) {
    if (!fw::TextEquals(tool, look.tool)) continue;
    Member<fw::Canvas>(*this, "paintToolsCanvas").SetBackdrop(look.panel());
    Member<fw::Canvas>(*this, "paintEraserCanvas").SetBackdrop(look.eraser());
    Member<fw::RectControl>(*this, "paintColorChooseCanvas").SetVisible(look.swatch);
  }
}

bool backgroundWindow::paintFreehandBut_MouseDown(int, int) {
  SelectPaintTool("FRHD");
  return false;
}

bool backgroundWindow::paintLineBut_MouseDown(int, int) {
  SelectPaintTool("LINE");
  return false;
}

bool backgroundWindow::paintOvalBut_MouseDown(int, int) {
  SelectPaintTool("OVAL");
  return false;
}

bool backgroundWindow::paintRectBut_MouseDown(int, int) {
  SelectPaintTool("RECT");
  return false;
}

bool backgroundWindow::paintEraserCanvas_MouseDown(int, int) {
  SelectPaintTool("ERSE");
  return false;
}

// No confirmation and no way back.
bool backgroundWindow::paintClearBut_MouseDown(int, int) {
  DrawingCanvas& canvas = Painting(*this);
  canvas.Clear();
  canvas.Refresh(true);
  return false;
}

// ---- Line thickness: the circle grows right and down from its corner, value + 10 across.

void backgroundWindow::Slider1_Open() {
  Painting(*this).SetThickness(Member<fw::Slider>(*this, "Slider1").Value());
}

void backgroundWindow::Slider1_ValueChanged() {
  const int value = Member<fw::Slider>(*this, "Slider1").Value();
  auto& circle = Member<fw::Oval>(*this, "thicknessVariantCircle");
  circle.SetWidth(value + 10);
  circle.SetHeight(value + 10);
  Painting(*this).SetThickness(value);
}

// ---- The colour swatch. Open and MouseDrag draw through the swatch's own graphics, which
// keeps its colour; Paint draws the black edge and the painting colour and gives the filled
// sample that colour.

void backgroundWindow::paintColorChooseCanvas_Open() {
  auto& swatch = Member<fw::Canvas>(*this, "paintColorChooseCanvas");
  fw::Graphics& g = swatch.GetGraphics();
  g.ForeColor = kStartColour;
  g.FillRect(1, 1, swatch.Width() - 2, swatch.Height() - 2);
  Painting(*this).SetForeColor(g.ForeColor);
}

void backgroundWindow::paintColorChooseCanvas_Paint(fw::Graphics& g) {
  auto& swatch = Member<fw::Canvas>(*this, "paintColorChooseCanvas");
  g.ForeColor = kBlack;
  g.PenWidth = 1;
  g.PenHeight = 1;
  g.DrawRect(0, 0, swatch.Width() - 1, swatch.Height() - 1);
  g.ForeColor = Painting(*this).foreColor();
  g.FillRect(1, 1, swatch.Width() - 2, swatch.Height() - 2);
  Member<fw::RoundRectangle>(*this, "paintFilledRect").SetFillColor(g.ForeColor);
}

// A new picker each time; an earlier one is not closed here.
bool backgroundWindow::paintColorChooseCanvas_MouseDown(int, int) {
  colorPaintWin = Dialog1::Open({.paintButClicked = [this] { return paintButClicked; },
                                 .chosen = [this](fw::Color c) { Painting(*this).SetForeColor(c); }});
  return true;
}

// Dragging picks the swatch's own pixel under the mouse: the inside keeps the colour, the
// black edge gives black.
void backgroundWindow::paintColorChooseCanvas_MouseDrag(int x, int y) {
  auto& swatch = Member<fw::Canvas>(*this, "paintColorChooseCanvas");
  const fw::Color picked = swatch.GetGraphics().Pixel(x, y);
  Painting(*this).SetForeColor(picked);
  FillSwatch(swatch, picked);
}

void backgroundWindow::paintColorChooseCanvas_MouseUp(int, int) {}

// ---- Filled or unfilled shapes: the chosen sample has a 3-pixel red border, the other a
// 2-pixel black one; the one under the mouse shows red.

void backgroundWindow::paintFilledRect_Open() {
  Painting(*this).SetFill(true);
}

// Marks the chosen sample and sets DrawingCanvas1.Fill; the painting launcher, which chooses
// filled shapes, goes through here too, so the marks always follow Fill.
void backgroundWindow::SelectPaintFill(bool filled) {
  auto& chosen = Member<fw::RoundRectangle>(*this, filled ? "paintFilledRect" : "paintUnfilledRect");
  auto& other = Member<fw::RoundRectangle>(*this, filled ? "paintUnfilledRect" : "paintFilledRect");
  chosen.SetBorderWidth(3);
  chosen.SetBorderColor(kRed);
  other.SetBorderWidth(2);
  other.SetBorderColor(kBlack);
  Painting(*this).SetFill(filled);
}

bool backgroundWindow::paintUnfilledRect_MouseDown(int, int) {
  SelectPaintFill(false);
  return false;
}

bool backgroundWindow::paintFilledRect_MouseDown(int, int) {
  SelectPaintFill(true);
  return false;
}

void backgroundWindow::paintUnfilledRect_MouseEnter() {
  Member<fw::RoundRectangle>(*this, "paintUnfilledRect").SetBorderColor(kRed);
  SetHint("Don't Fill Shape");
}

void backgroundWindow::paintUnfilledRect_MouseExit() {
  if (Painting(*this).Fill()) Member<fw::RoundRectangle>(*this, "paintUnfilledRect").SetBorderColor(kBlack);
  SetHint("");
}

void backgroundWindow::paintFilledRect_MouseEnter() {
  Member<fw::RoundRectangle>(*this, "paintFilledRect").SetBorderColor(kRed);
  SetHint("Fill Shape");
}

void backgroundWindow::paintFilledRect_MouseExit() {
  if (!Painting(*this).Fill()) Member<fw::RoundRectangle>(*this, "paintFilledRect").SetBorderColor(kBlack);
  SetHint("");
}

// ---- The picture library and the camera.

bool backgroundWindow::paintGalleryButCanas_MouseDown(int, int) {
  ShowPage(ActivityPage::kPictureLibrary);
  Member<ImageLibraryPreviewContainer>(*this, "ImageLibraryPreviewContainer1").UpdateFirstTime();
  savePrintNotificationModule::HideSaveAndPrint();
  return true;
}

// Once, when the window is built: without a video input the camera button is not shown. A
// camera attached later does not bring it back.
// Shown only where a camera is found, enabled as the parents' setting says.
void backgroundWindow::paintCameraButCanvas_Open() {
  auto& button = Member<fw::RectControl>(*this, "paintCameraButCanvas");
  if (App* app = App::Instance()) button.SetEnabled(app->PDActivePreferences.cameraEnabled);
  if (pf::VideoInputProbe::Installed().InitVideo() == pf::VideoInputProbe::kNoVideoInput) button.SetVisible(false);
}

// The button is disabled while the parents have the camera switched off; the press checks
// their setting again all the same (and so does the window's accessor), so the camera never
// opens against it.
bool backgroundWindow::paintCameraButCanvas_MouseDown(int, int) {
  App* app = App::Instance();
  if (app == nullptr) throw fw::NilObjectException("no application");
  if (!app->PDActivePreferences.cameraEnabled) return false;
  if (vidWin1* camera = vidWin1::Get()) camera->Show();
  return true;
}

// ---- Hover hints.

void backgroundWindow::Slider1_MouseEnter() {
  SetHint("Line Thickness");
}
void backgroundWindow::Slider1_MouseExit() {
  SetHint("");
}
void backgroundWindow::paintColorChooseCanvas_MouseEnter() {
  SetHint("Paint Color");
}
void backgroundWindow::paintColorChooseCanvas_MouseExit() {
  SetHint("");
}
void backgroundWindow::paintFreehandBut_MouseEnter() {
  SetHint("Paintbrush");
}
void backgroundWindow::paintFreehandBut_MouseExit() {
  SetHint("");
}
void backgroundWindow::paintLineBut_MouseEnter() {
  SetHint("Line");
}
void backgroundWindow::paintLineBut_MouseExit() {
  SetHint("");
}
void backgroundWindow::paintOvalBut_MouseEnter() {
  SetHint("Oval");
}
void backgroundWindow::paintOvalBut_MouseExit() {
  SetHint("");
}
void backgroundWindow::paintRectBut_MouseEnter() {
  SetHint("Rectangle");
}
void backgroundWindow::paintRectBut_MouseExit() {
  SetHint("");
}
void backgroundWindow::paintClearBut_MouseEnter() {
  SetHint("Erase Everything");
}
void backgroundWindow::paintClearBut_MouseExit() {
  SetHint("");
}
void backgroundWindow::paintEraserCanvas_MouseEnter() {
  SetHint("Eraser");
}
void backgroundWindow::paintEraserCanvas_MouseExit() {
  SetHint("");
}

}  // namespace pd
