// The bound event handlers of the main window and the table that binds them by name.
#include "layout/HandlerTable.h"
#include "mainwindow/backgroundWindow.h"

namespace pd {
namespace {

// Control and event name -> the method bound to it.
const HandlerTable<backgroundWindow>& Handlers() {
  // The table is a function-local static, so it is built once, on the first call to Handlers(),
  // and every later call shares that same object. Each PD_HANDLER entry pairs one control name and
  // one event name of backgroundWindow with the member of the matching `control_Event` name, so a
  // control gets only the events listed for it here.
  static const HandlerTable<backgroundWindow> table = {
      PD_HANDLER(backgroundWindow, magnifyGlassCanvas, MouseExit),
      PD_HANDLER(backgroundWindow, magnifyGlassCanvas, MouseEnter),
      PD_HANDLER(backgroundWindow, magnifyGlassCanvas, MouseDown),
      PD_HANDLER(backgroundWindow, clockDisplayText, MouseExit),
      PD_HANDLER(backgroundWindow, clockDisplayText, MouseDown),
      PD_HANDLER(backgroundWindow, clockDisplayText, MouseEnter),
      PD_HANDLER(backgroundWindow, clockDisplayText, Open),
      PD_HANDLER(backgroundWindow, clockTimer, Action),
      PD_HANDLER(backgroundWindow, dateDisplayText, MouseExit),
      PD_HANDLER(backgroundWindow, dateDisplayText, MouseEnter),
      PD_HANDLER(backgroundWindow, dateDisplayText, Open),
      PD_HANDLER(backgroundWindow, dateDisplayText, MouseDown),
      PD_HANDLER(backgroundWindow, calculatorBut, MouseExit),
      PD_HANDLER(backgroundWindow, calculatorBut, MouseEnter),
      PD_HANDLER(backgroundWindow, calculatorBut, MouseDown),
      PD_HANDLER(backgroundWindow, dictionaryBut, MouseExit),
      PD_HANDLER(backgroundWindow, dictionaryBut, MouseEnter),
      PD_HANDLER(backgroundWindow, dictionaryBut, MouseDown),
      PD_HANDLER(backgroundWindow, mainPanel, Open),
      PD_HANDLER(backgroundWindow, mainPanel, Change),
      PD_HANDLER(backgroundWindow, TextField, SelChange),
      PD_HANDLER(backgroundWindow, TextField, Open),
      PD_HANDLER(backgroundWindow, TextField, TextChange),
      PD_HANDLER(backgroundWindow, writeButCanvas, MouseExit),
      PD_HANDLER(backgroundWindow, writeButCanvas, MouseDown),
      PD_HANDLER(backgroundWindow, writeButCanvas, MouseEnter),
      PD_HANDLER(backgroundWindow, writeButAnimTimer, Action),
      PD_HANDLER(backgroundWindow, drawButCanvas, MouseDown),
      PD_HANDLER(backgroundWindow, drawButCanvas, MouseEnter),
      PD_HANDLER(backgroundWindow, drawButCanvas, MouseExit),
      PD_HANDLER(backgroundWindow, drawButAnimTimer, Action),
      PD_HANDLER(backgroundWindow, paintButAnimTimer, Action),
      PD_HANDLER(backgroundWindow, musicButCanvas, MouseExit),
      PD_HANDLER(backgroundWindow, musicButCanvas, MouseEnter),
      PD_HANDLER(backgroundWindow, musicButCanvas, MouseDown),
      PD_HANDLER(backgroundWindow, musicButAnimTimer, Action),
      PD_HANDLER(backgroundWindow, puzzleButCanvas, MouseExit),
      PD_HANDLER(backgroundWindow, puzzleButCanvas, MouseEnter),
      PD_HANDLER(backgroundWindow, puzzleButCanvas, MouseDown),
      PD_HANDLER(backgroundWindow, puzzleButAnimTimer, Action),
      PD_HANDLER(backgroundWindow, flashcardsButCanvas, MouseExit),
      PD_HANDLER(backgroundWindow, flashcardsButCanvas, MouseDown),
      PD_HANDLER(backgroundWindow, flashcardsButCanvas, MouseEnter),
      PD_HANDLER(backgroundWindow, flashcardsButAnimTimer, Action),
      PD_HANDLER(backgroundWindow, Slider1, Open),
      PD_HANDLER(backgroundWindow, Slider1, MouseEnter),
      PD_HANDLER(backgroundWindow, Slider1, MouseExit),
      PD_HANDLER(backgroundWindow, Slider1, ValueChanged),
      PD_HANDLER(backgroundWindow, fillCheckbox, Open),
      PD_HANDLER(backgroundWindow, fillCheckbox, Action),
      PD_HANDLER(backgroundWindow, EditField4, MouseEnter),
      PD_HANDLER(backgroundWindow, EditField4, MouseExit),
      PD_HANDLER(backgroundWindow, EditField4, TextChange),
      PD_HANDLER(backgroundWindow, fillCanvas, Open),
      PD_HANDLER(backgroundWindow, fillCanvas, MouseEnter),
      PD_HANDLER(backgroundWindow, fillCanvas, MouseExit),
      PD_HANDLER(backgroundWindow, fillCanvas, MouseUp),
      PD_HANDLER(backgroundWindow, fillCanvas, MouseDrag),
      PD_HANDLER(backgroundWindow, fillCanvas, MouseDown),
      PD_HANDLER(backgroundWindow, fillCanvas, Paint),
      PD_HANDLER(backgroundWindow, borderCanvas, MouseEnter),
      PD_HANDLER(backgroundWindow, borderCanvas, MouseExit),
      PD_HANDLER(backgroundWindow, borderCanvas, MouseUp),
      PD_HANDLER(backgroundWindow, borderCanvas, MouseDrag),
      PD_HANDLER(backgroundWindow, borderCanvas, MouseDown),
      PD_HANDLER(backgroundWindow, borderCanvas, Paint),
      PD_HANDLER(backgroundWindow, Canvas21, Paint),
      PD_HANDLER(backgroundWindow, paintColorChooseCanvas, MouseExit),
      PD_HANDLER(backgroundWindow, paintColorChooseCanvas, MouseEnter),
      PD_HANDLER(backgroundWindow, paintColorChooseCanvas, Open),
      PD_HANDLER(backgroundWindow, paintColorChooseCanvas, MouseUp),
      PD_HANDLER(backgroundWindow, paintColorChooseCanvas, MouseDrag),
      PD_HANDLER(backgroundWindow, paintColorChooseCanvas, MouseDown),
      PD_HANDLER(backgroundWindow, paintColorChooseCanvas, Paint),
      PD_HANDLER(backgroundWindow, writeFilesListBox, MouseExit),
      PD_HANDLER(backgroundWindow, writeFilesListBox, MouseEnter),
      PD_HANDLER(backgroundWindow, writeFilesListBox, DoubleClick),
      PD_HANDLER(backgroundWindow, writeFilesListBox, Change),
      PD_HANDLER(backgroundWindow, writeFilesListBox, CellTextPaint),
      PD_HANDLER(backgroundWindow, writeFilesListBox, CellBackgroundPaint),
      PD_HANDLER(backgroundWindow, drawLoadList, MouseEnter),
      PD_HANDLER(backgroundWindow, drawLoadList, MouseExit),
      PD_HANDLER(backgroundWindow, drawLoadList, DoubleClick),
      PD_HANDLER(backgroundWindow, drawLoadList, Change),
      PD_HANDLER(backgroundWindow, drawLoadList, CellTextPaint),
      PD_HANDLER(backgroundWindow, drawLoadList, CellBackgroundPaint),
      PD_HANDLER(backgroundWindow, paintLoadList, MouseEnter),
      PD_HANDLER(backgroundWindow, paintLoadList, MouseExit),
      PD_HANDLER(backgroundWindow, paintLoadList, DoubleClick),
      PD_HANDLER(backgroundWindow, paintLoadList, Change),
      PD_HANDLER(backgroundWindow, paintLoadList, CellTextPaint),
      PD_HANDLER(backgroundWindow, paintLoadList, CellBackgroundPaint),
      PD_HANDLER(backgroundWindow, tempVectorCanvas, SelChanged),
      PD_HANDLER(backgroundWindow, notesCanvas, Open),
      PD_HANDLER(backgroundWindow, notesText, GotFocus),
      PD_HANDLER(backgroundWindow, notesText, MouseExit),
      PD_HANDLER(backgroundWindow, notesText, MouseEnter),
      PD_HANDLER(backgroundWindow, noteNumberText, Open),
      PD_HANDLER(backgroundWindow, noteSelectSlider, Open),
      PD_HANDLER(backgroundWindow, noteSelectSlider, ValueChanged),
      PD_HANDLER(backgroundWindow, noteTitleText, GotFocus),
      PD_HANDLER(backgroundWindow, noteTitleText, MouseEnter),
      PD_HANDLER(backgroundWindow, noteTitleText, MouseExit),
      PD_HANDLER(backgroundWindow, paintButCanvas, MouseExit),
      PD_HANDLER(backgroundWindow, paintButCanvas, MouseDown),
      PD_HANDLER(backgroundWindow, paintButCanvas, MouseEnter),
      PD_HANDLER(backgroundWindow, writingDrawerBut, MouseExit),
      PD_HANDLER(backgroundWindow, writingDrawerBut, MouseEnter),
      PD_HANDLER(backgroundWindow, writingDrawerBut, MouseDown),
      PD_HANDLER(backgroundWindow, paintingDrawerBut, MouseExit),
      PD_HANDLER(backgroundWindow, paintingDrawerBut, MouseEnter),
      PD_HANDLER(backgroundWindow, paintingDrawerBut, MouseDown),
      PD_HANDLER(backgroundWindow, drawingDrawerBut, MouseExit),
      PD_HANDLER(backgroundWindow, drawingDrawerBut, MouseEnter),
      PD_HANDLER(backgroundWindow, drawingDrawerBut, MouseDown),
      PD_HANDLER(backgroundWindow, noteDrawerBut, MouseExit),
      PD_HANDLER(backgroundWindow, noteDrawerBut, MouseEnter),
      PD_HANDLER(backgroundWindow, noteDrawerBut, MouseDown),
      PD_HANDLER(backgroundWindow, drawToolbarCanvas, MouseExit),
      PD_HANDLER(backgroundWindow, drawToolbarCanvas, MouseEnter),
      PD_HANDLER(backgroundWindow, drawToolbarCanvas, MouseDown),
      PD_HANDLER(backgroundWindow, drawToolbarCanvas, Paint),
      PD_HANDLER(backgroundWindow, drawUnfilledRect, Open),
      PD_HANDLER(backgroundWindow, drawUnfilledRect, MouseExit),
      PD_HANDLER(backgroundWindow, drawUnfilledRect, MouseEnter),
      PD_HANDLER(backgroundWindow, drawUnfilledRect, MouseDown),
      PD_HANDLER(backgroundWindow, drawFilledRect, Open),
      PD_HANDLER(backgroundWindow, drawFilledRect, MouseExit),
      PD_HANDLER(backgroundWindow, drawFilledRect, MouseEnter),
      PD_HANDLER(backgroundWindow, drawFilledRect, MouseDown),
      PD_HANDLER(backgroundWindow, drawClearCanvas, MouseEnter),
      PD_HANDLER(backgroundWindow, drawClearCanvas, MouseExit),
      PD_HANDLER(backgroundWindow, drawClearCanvas, MouseDown),
      PD_HANDLER(backgroundWindow, drawClearSelCanvas, MouseExit),
      PD_HANDLER(backgroundWindow, drawClearSelCanvas, MouseEnter),
      PD_HANDLER(backgroundWindow, drawClearSelCanvas, MouseDown),
      PD_HANDLER(backgroundWindow, drawCanvas, MouseExit),
      PD_HANDLER(backgroundWindow, drawCanvas, MouseEnter),
      PD_HANDLER(backgroundWindow, drawCanvas, SelChanged),
      PD_HANDLER(backgroundWindow, paintClearBut, MouseEnter),
      PD_HANDLER(backgroundWindow, paintClearBut, MouseExit),
      PD_HANDLER(backgroundWindow, paintClearBut, MouseDown),
      PD_HANDLER(backgroundWindow, paintFreehandBut, MouseEnter),
      PD_HANDLER(backgroundWindow, paintFreehandBut, MouseExit),
      PD_HANDLER(backgroundWindow, paintFreehandBut, MouseDown),
      PD_HANDLER(backgroundWindow, paintOvalBut, MouseEnter),
      PD_HANDLER(backgroundWindow, paintOvalBut, MouseExit),
      PD_HANDLER(backgroundWindow, paintOvalBut, MouseDown),
      PD_HANDLER(backgroundWindow, paintRectBut, MouseExit),
      PD_HANDLER(backgroundWindow, paintRectBut, MouseEnter),
      PD_HANDLER(backgroundWindow, paintRectBut, MouseDown),
      PD_HANDLER(backgroundWindow, paintLineBut, MouseEnter),
      PD_HANDLER(backgroundWindow, paintLineBut, MouseExit),
      PD_HANDLER(backgroundWindow, paintLineBut, MouseDown),
      PD_HANDLER(backgroundWindow, paintUnfilledRect, MouseExit),
      PD_HANDLER(backgroundWindow, paintUnfilledRect, MouseEnter),
      PD_HANDLER(backgroundWindow, paintUnfilledRect, MouseDown),
      PD_HANDLER(backgroundWindow, paintFilledRect, Open),
      PD_HANDLER(backgroundWindow, paintFilledRect, MouseExit),
      PD_HANDLER(backgroundWindow, paintFilledRect, MouseEnter),
      PD_HANDLER(backgroundWindow, paintFilledRect, MouseDown),
      PD_HANDLER(backgroundWindow, drawOpenBut, MouseExit),
      PD_HANDLER(backgroundWindow, drawOpenBut, MouseEnter),
      PD_HANDLER(backgroundWindow, drawOpenBut, MouseDown),
      PD_HANDLER(backgroundWindow, drawDeleteBut, MouseEnter),
      PD_HANDLER(backgroundWindow, drawDeleteBut, MouseExit),
      PD_HANDLER(backgroundWindow, drawDeleteBut, MouseDown),
      PD_HANDLER(backgroundWindow, writeOpenBut, MouseEnter),
      PD_HANDLER(backgroundWindow, writeOpenBut, MouseExit),
      PD_HANDLER(backgroundWindow, writeOpenBut, MouseDown),
      PD_HANDLER(backgroundWindow, writeDeleteBut, MouseEnter),
      PD_HANDLER(backgroundWindow, writeDeleteBut, MouseExit),
      PD_HANDLER(backgroundWindow, writeDeleteBut, MouseDown),
      PD_HANDLER(backgroundWindow, paintOpenBut, MouseEnter),
      PD_HANDLER(backgroundWindow, paintOpenBut, MouseExit),
      PD_HANDLER(backgroundWindow, paintOpenBut, MouseDown),
      PD_HANDLER(backgroundWindow, paintDeleteBut, MouseExit),
      PD_HANDLER(backgroundWindow, paintDeleteBut, MouseEnter),
      PD_HANDLER(backgroundWindow, paintDeleteBut, MouseDown),
      PD_HANDLER(backgroundWindow, writeFilesPreviewText, MouseEnter),
      PD_HANDLER(backgroundWindow, writeFilesPreviewText, MouseExit),
      PD_HANDLER(backgroundWindow, notesAddButCanvas, MouseExit),
      PD_HANDLER(backgroundWindow, notesAddButCanvas, MouseEnter),
      PD_HANDLER(backgroundWindow, notesAddButCanvas, MouseDown),
      PD_HANDLER(backgroundWindow, notesDeleteButCanvas, MouseEnter),
      PD_HANDLER(backgroundWindow, notesDeleteButCanvas, MouseExit),
      PD_HANDLER(backgroundWindow, notesDeleteButCanvas, MouseDown),
      PD_HANDLER(backgroundWindow, notesScrollDownArrow, MouseDown),
      PD_HANDLER(backgroundWindow, notesScrollDownArrow, MouseEnter),
      PD_HANDLER(backgroundWindow, notesScrollDownArrow, MouseExit),
      PD_HANDLER(backgroundWindow, notesScrollUpTimer, Action),
      PD_HANDLER(backgroundWindow, notesScrollUpArrow, MouseExit),
      PD_HANDLER(backgroundWindow, notesScrollUpArrow, MouseEnter),
      PD_HANDLER(backgroundWindow, notesScrollDownTimer, Action),
      PD_HANDLER(backgroundWindow, notesRtArrowButCanvas, MouseEnter),
      PD_HANDLER(backgroundWindow, notesRtArrowButCanvas, MouseExit),
      PD_HANDLER(backgroundWindow, notesRtArrowButCanvas, MouseDown),
      PD_HANDLER(backgroundWindow, notesLtArrowButCanvas, MouseEnter),
      PD_HANDLER(backgroundWindow, notesLtArrowButCanvas, MouseExit),
      PD_HANDLER(backgroundWindow, notesLtArrowButCanvas, MouseDown),
      PD_HANDLER(backgroundWindow, Canvas3, MouseEnter),
      PD_HANDLER(backgroundWindow, Canvas3, MouseExit),
      PD_HANDLER(backgroundWindow, Canvas3, Paint),
      PD_HANDLER(backgroundWindow, textCopyBut, Action),
      PD_HANDLER(backgroundWindow, textCopyBut, Open),
      PD_HANDLER(backgroundWindow, textCopyBut, MouseEnter),
      PD_HANDLER(backgroundWindow, textCopyBut, MouseExit),
      PD_HANDLER(backgroundWindow, textPasteBut, Action),
      PD_HANDLER(backgroundWindow, textPasteBut, Open),
      PD_HANDLER(backgroundWindow, textPasteBut, MouseEnter),
      PD_HANDLER(backgroundWindow, textPasteBut, MouseExit),
      PD_HANDLER(backgroundWindow, BoldButton, MouseEnter),
      PD_HANDLER(backgroundWindow, BoldButton, MouseExit),
      PD_HANDLER(backgroundWindow, BoldButton, Action),
      PD_HANDLER(backgroundWindow, ItalicButton, MouseExit),
      PD_HANDLER(backgroundWindow, ItalicButton, MouseEnter),
      PD_HANDLER(backgroundWindow, ItalicButton, Action),
      PD_HANDLER(backgroundWindow, UnderlineButton, MouseEnter),
      PD_HANDLER(backgroundWindow, UnderlineButton, MouseExit),
      PD_HANDLER(backgroundWindow, UnderlineButton, Action),
      PD_HANDLER(backgroundWindow, sizeSlider, MouseEnter),
      PD_HANDLER(backgroundWindow, sizeSlider, MouseExit),
      PD_HANDLER(backgroundWindow, sizeSlider, ValueChanged),
      PD_HANDLER(backgroundWindow, textColorCanvas, MouseExit),
      PD_HANDLER(backgroundWindow, textColorCanvas, MouseEnter),
      PD_HANDLER(backgroundWindow, textColorCanvas, MouseUp),
      PD_HANDLER(backgroundWindow, textColorCanvas, MouseDrag),
      PD_HANDLER(backgroundWindow, textColorCanvas, MouseDown),
      PD_HANDLER(backgroundWindow, textColorCanvas, Paint),
      PD_HANDLER(backgroundWindow, speechBut, MouseEnter),
      PD_HANDLER(backgroundWindow, speechBut, MouseExit),
      PD_HANDLER(backgroundWindow, speechBut, Action),
      PD_HANDLER(backgroundWindow, speechBut, Open),
      PD_HANDLER(backgroundWindow, paintEraserCanvas, MouseExit),
      PD_HANDLER(backgroundWindow, paintEraserCanvas, MouseEnter),
      PD_HANDLER(backgroundWindow, paintEraserCanvas, MouseDown),
      PD_HANDLER(backgroundWindow, galleryButCanvas, MouseDown),
      PD_HANDLER(backgroundWindow, galleryButCanvas, MouseExit),
      PD_HANDLER(backgroundWindow, galleryButCanvas, MouseEnter),
      PD_HANDLER(backgroundWindow, writeFontSlider, Open),
      PD_HANDLER(backgroundWindow, writeFontSlider, ValueChanged),
      PD_HANDLER(backgroundWindow, Slider2, ValueChanged),
      PD_HANDLER(backgroundWindow, printButCanvas, MouseExit),
      PD_HANDLER(backgroundWindow, printButCanvas, MouseEnter),
      PD_HANDLER(backgroundWindow, printButCanvas, MouseDown),
      PD_HANDLER(backgroundWindow, saveButCanvas, MouseExit),
      PD_HANDLER(backgroundWindow, saveButCanvas, MouseEnter),
      PD_HANDLER(backgroundWindow, saveButCanvas, MouseDown),
      PD_HANDLER(backgroundWindow, recentPaintingCanvas, MouseExit),
      PD_HANDLER(backgroundWindow, recentPaintingCanvas, MouseEnter),
      PD_HANDLER(backgroundWindow, recentPaintingCanvas, Open),
      PD_HANDLER(backgroundWindow, recentPaintingCanvas, Paint),
      PD_HANDLER(backgroundWindow, drawLoadPreviewCanvas, MouseEnter),
      PD_HANDLER(backgroundWindow, drawLoadPreviewCanvas, MouseExit),
      PD_HANDLER(backgroundWindow, drawLoadPreviewCanvas, Paint),
      PD_HANDLER(backgroundWindow, paintLoadPreviewCanvas, MouseEnter),
      PD_HANDLER(backgroundWindow, paintLoadPreviewCanvas, MouseExit),
      PD_HANDLER(backgroundWindow, paintLoadPreviewCanvas, Paint),
      PD_HANDLER(backgroundWindow, Timer1, Action),
      PD_HANDLER(backgroundWindow, notesErrorMsgStaticText, Open),
      PD_HANDLER(backgroundWindow, paintCameraButCanvas, MouseDown),
      PD_HANDLER(backgroundWindow, paintCameraButCanvas, Open),
      PD_HANDLER(backgroundWindow, paintGalleryButCanas, MouseDown),
      PD_HANDLER(backgroundWindow, parentsButCanvas, MouseExit),
      PD_HANDLER(backgroundWindow, parentsButCanvas, MouseEnter),
      PD_HANDLER(backgroundWindow, parentsButCanvas, MouseDown),
      PD_HANDLER(backgroundWindow, parentsButCanvas, Paint),
      PD_HANDLER(backgroundWindow, QuitTimer, Action),
  };
  // The reference handed back stays valid for the rest of the program, because it refers to the
  // static table and not to a copy.
  return table;
}

}  // namespace

// This is the window's single entry point for binding by name. It takes the object that raises the
// event, plus the control name and event name that identify it.
void backgroundWindow::BindHandler(fw::Object& object, const fw::String& control, const fw::String& event) {
  // BindFromTable does the matching against the table and the binding. This method only supplies
  // this window as the receiver and the shared table.
  BindFromTable(*this, Handlers(), object, control, event);
}

// The fill checkbox's Open and Action entries arrive here and do nothing, so opening or toggling
// it changes no state of the window.
void backgroundWindow::fillCheckbox_Open() {}
void backgroundWindow::fillCheckbox_Action() {}
// EditField4's hover and text-change events are bound, but entering, leaving or typing in it has
// no effect.
void backgroundWindow::EditField4_MouseEnter() {}
void backgroundWindow::EditField4_MouseExit() {}
void backgroundWindow::EditField4_TextChange() {}
// Every fillCanvas event in the table ends in this group of empty handlers, so the swatch neither
// reacts to the pointer nor draws anything of its own.
void backgroundWindow::fillCanvas_Open() {}
void backgroundWindow::fillCanvas_MouseEnter() {}
void backgroundWindow::fillCanvas_MouseExit() {}
// The two ints of MouseUp and MouseDrag are left unnamed because the bodies never read them.
void backgroundWindow::fillCanvas_MouseUp(int, int) {}
void backgroundWindow::fillCanvas_MouseDrag(int, int) {}
// Every press on fillCanvas gets false, whatever the two ints passed in.
bool backgroundWindow::fillCanvas_MouseDown(int, int) {
  return false;
}
// With an empty Paint body, nothing is drawn onto the Graphics passed in for fillCanvas.
void backgroundWindow::fillCanvas_Paint(fw::Graphics&) {}
// borderCanvas has the same set of bound events as fillCanvas, and all of them are empty here as
// well.
void backgroundWindow::borderCanvas_MouseEnter() {}
void backgroundWindow::borderCanvas_MouseExit() {}
void backgroundWindow::borderCanvas_MouseUp(int, int) {}
void backgroundWindow::borderCanvas_MouseDrag(int, int) {}
// Like fillCanvas_MouseDown, this reports false for every press on borderCanvas.
bool backgroundWindow::borderCanvas_MouseDown(int, int) {
  return false;
}
// borderCanvas's Paint handler leaves the Graphics it receives untouched.
void backgroundWindow::borderCanvas_Paint(fw::Graphics&) {}
// Canvas21's Paint entry exists in the table and ends here without drawing.
void backgroundWindow::Canvas21_Paint(fw::Graphics&) {}
// These four drawLoadList handlers cover hover, double-click and selection change. All are empty,
// so choosing or double-clicking a row does nothing through them.
void backgroundWindow::drawLoadList_MouseEnter() {}
void backgroundWindow::drawLoadList_MouseExit() {}
void backgroundWindow::drawLoadList_DoubleClick() {}
void backgroundWindow::drawLoadList_Change() {}
// The int passed with tempVectorCanvas's selection change is ignored.
void backgroundWindow::tempVectorCanvas_SelChanged(int) {}
// The drawing toolbar canvas has bound hover events, but entering or leaving it sets no cursor and
// no hint.
void backgroundWindow::drawToolbarCanvas_MouseExit() {}
void backgroundWindow::drawToolbarCanvas_MouseEnter() {}
// A press on the drawing toolbar is answered with false at any position.
bool backgroundWindow::drawToolbarCanvas_MouseDown(int, int) {
  return false;
}
// The toolbar's Paint handler draws nothing into the Graphics given to it.
void backgroundWindow::drawToolbarCanvas_Paint(fw::Graphics&) {}
// The unfilled-rectangle tool control has Open, hover and MouseDown bound, and all of them are
// empty.
void backgroundWindow::drawUnfilledRect_Open() {}
void backgroundWindow::drawUnfilledRect_MouseExit() {}
void backgroundWindow::drawUnfilledRect_MouseEnter() {}
// A press on the unfilled-rectangle control returns false and selects no tool here.
bool backgroundWindow::drawUnfilledRect_MouseDown(int, int) {
  return false;
}
// The filled-rectangle control mirrors the unfilled one: the same four events, all empty.
void backgroundWindow::drawFilledRect_Open() {}
void backgroundWindow::drawFilledRect_MouseExit() {}
void backgroundWindow::drawFilledRect_MouseEnter() {}
// A press on the filled-rectangle control likewise returns false for every position.
bool backgroundWindow::drawFilledRect_MouseDown(int, int) {
  return false;
}
// Entering or leaving the clear-drawing control has no effect.
void backgroundWindow::drawClearCanvas_MouseEnter() {}
void backgroundWindow::drawClearCanvas_MouseExit() {}
// Pressing the clear-drawing control returns false and clears nothing here.
bool backgroundWindow::drawClearCanvas_MouseDown(int, int) {
  return false;
}
// The clear-selection control's hover events are bound to empty bodies.
void backgroundWindow::drawClearSelCanvas_MouseExit() {}
void backgroundWindow::drawClearSelCanvas_MouseEnter() {}
// A press on the clear-selection control returns false regardless of where it lands.
bool backgroundWindow::drawClearSelCanvas_MouseDown(int, int) {
  return false;
}
// drawCanvas's hover handlers are empty, so the pointer entering or leaving the drawing area
// changes no cursor or hint here.
void backgroundWindow::drawCanvas_MouseExit() {}
void backgroundWindow::drawCanvas_MouseEnter() {}
// The int passed with drawCanvas's selection change is discarded.
void backgroundWindow::drawCanvas_SelChanged(int) {}
// The drawing page's open button ignores both the pointer entering it and the pointer leaving it.
void backgroundWindow::drawOpenBut_MouseExit() {}
void backgroundWindow::drawOpenBut_MouseEnter() {}
// A press on the drawing page's open button returns false and opens nothing through this handler.
bool backgroundWindow::drawOpenBut_MouseDown(int, int) {
  return false;
}
// Only the hover events of the drawing page's delete button are defined in this group, and both do
// nothing.
void backgroundWindow::drawDeleteBut_MouseEnter() {}
void backgroundWindow::drawDeleteBut_MouseExit() {}
// Slider2's ValueChanged is bound, but moving it changes no state here.
void backgroundWindow::Slider2_ValueChanged() {}
// Hovering over the drawing load preview does nothing.
void backgroundWindow::drawLoadPreviewCanvas_MouseEnter() {}
void backgroundWindow::drawLoadPreviewCanvas_MouseExit() {}
// The drawing load preview's Paint handler draws nothing, so whatever the canvas shows does not
// come from this handler.
void backgroundWindow::drawLoadPreviewCanvas_Paint(fw::Graphics&) {}

}  // namespace pd
