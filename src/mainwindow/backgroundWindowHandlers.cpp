// The bound event handlers of the main window and the table that binds them by name.
#include <map>
#include <utility>

#include "mainwindow/backgroundWindow.h"

namespace pd {
namespace {

using Binding = void (*)(backgroundWindow&, fw::Object&, const fw::String&);

template <auto Method>
void Bind(backgroundWindow& window, fw::Object& object, const fw::String& event) {
  fw::BindEvent(object, event, &window, Method);
}

#define PD_HANDLER(control, event) \
  { {#control, #event}, &Bind<&backgroundWindow::control##_##event> }

// Control and event name -> the method bound to it.
const std::map<std::pair<fw::String, fw::String>, Binding>& Handlers() {
  static const std::map<std::pair<fw::String, fw::String>, Binding> table = {
      PD_HANDLER(magnifyGlassCanvas, MouseExit),
      PD_HANDLER(magnifyGlassCanvas, MouseEnter),
      PD_HANDLER(magnifyGlassCanvas, MouseDown),
      PD_HANDLER(clockDisplayText, MouseExit),
      PD_HANDLER(clockDisplayText, MouseDown),
      PD_HANDLER(clockDisplayText, MouseEnter),
      PD_HANDLER(clockDisplayText, Open),
      PD_HANDLER(clockTimer, Action),
      PD_HANDLER(dateDisplayText, MouseExit),
      PD_HANDLER(dateDisplayText, MouseEnter),
      PD_HANDLER(dateDisplayText, Open),
      PD_HANDLER(dateDisplayText, MouseDown),
      PD_HANDLER(calculatorBut, MouseExit),
      PD_HANDLER(calculatorBut, MouseEnter),
      PD_HANDLER(calculatorBut, MouseDown),
      PD_HANDLER(dictionaryBut, MouseExit),
      PD_HANDLER(dictionaryBut, MouseEnter),
      PD_HANDLER(dictionaryBut, MouseDown),
      PD_HANDLER(mainPanel, Open),
      PD_HANDLER(mainPanel, Change),
      PD_HANDLER(TextField, SelChange),
      PD_HANDLER(TextField, Open),
      PD_HANDLER(TextField, TextChange),
      PD_HANDLER(writeButCanvas, MouseExit),
      PD_HANDLER(writeButCanvas, MouseDown),
      PD_HANDLER(writeButCanvas, MouseEnter),
      PD_HANDLER(writeButAnimTimer, Action),
      PD_HANDLER(drawButCanvas, MouseDown),
      PD_HANDLER(drawButCanvas, MouseEnter),
      PD_HANDLER(drawButCanvas, MouseExit),
      PD_HANDLER(drawButAnimTimer, Action),
      PD_HANDLER(paintButAnimTimer, Action),
      PD_HANDLER(musicButCanvas, MouseExit),
      PD_HANDLER(musicButCanvas, MouseEnter),
      PD_HANDLER(musicButCanvas, MouseDown),
      PD_HANDLER(musicButAnimTimer, Action),
      PD_HANDLER(puzzleButCanvas, MouseExit),
      PD_HANDLER(puzzleButCanvas, MouseEnter),
      PD_HANDLER(puzzleButCanvas, MouseDown),
      PD_HANDLER(puzzleButAnimTimer, Action),
      PD_HANDLER(flashcardsButCanvas, MouseExit),
      PD_HANDLER(flashcardsButCanvas, MouseDown),
      PD_HANDLER(flashcardsButCanvas, MouseEnter),
      PD_HANDLER(flashcardsButAnimTimer, Action),
      PD_HANDLER(Slider1, Open),
      PD_HANDLER(Slider1, MouseEnter),
      PD_HANDLER(Slider1, MouseExit),
      PD_HANDLER(Slider1, ValueChanged),
      PD_HANDLER(fillCheckbox, Open),
      PD_HANDLER(fillCheckbox, Action),
      PD_HANDLER(EditField4, MouseEnter),
      PD_HANDLER(EditField4, MouseExit),
      PD_HANDLER(EditField4, TextChange),
      PD_HANDLER(fillCanvas, Open),
      PD_HANDLER(fillCanvas, MouseEnter),
      PD_HANDLER(fillCanvas, MouseExit),
      PD_HANDLER(fillCanvas, MouseUp),
      PD_HANDLER(fillCanvas, MouseDrag),
      PD_HANDLER(fillCanvas, MouseDown),
      PD_HANDLER(fillCanvas, Paint),
      PD_HANDLER(borderCanvas, MouseEnter),
      PD_HANDLER(borderCanvas, MouseExit),
      PD_HANDLER(borderCanvas, MouseUp),
      PD_HANDLER(borderCanvas, MouseDrag),
      PD_HANDLER(borderCanvas, MouseDown),
      PD_HANDLER(borderCanvas, Paint),
      PD_HANDLER(Canvas21, Paint),
      PD_HANDLER(paintColorChooseCanvas, MouseExit),
      PD_HANDLER(paintColorChooseCanvas, MouseEnter),
      PD_HANDLER(paintColorChooseCanvas, Open),
      PD_HANDLER(paintColorChooseCanvas, MouseUp),
      PD_HANDLER(paintColorChooseCanvas, MouseDrag),
      PD_HANDLER(paintColorChooseCanvas, MouseDown),
      PD_HANDLER(paintColorChooseCanvas, Paint),
      PD_HANDLER(writeFilesListBox, MouseExit),
      PD_HANDLER(writeFilesListBox, MouseEnter),
      PD_HANDLER(writeFilesListBox, DoubleClick),
      PD_HANDLER(writeFilesListBox, Change),
      PD_HANDLER(writeFilesListBox, CellTextPaint),
      PD_HANDLER(writeFilesListBox, CellBackgroundPaint),
      PD_HANDLER(drawLoadList, MouseEnter),
      PD_HANDLER(drawLoadList, MouseExit),
      PD_HANDLER(drawLoadList, DoubleClick),
      PD_HANDLER(drawLoadList, Change),
      PD_HANDLER(drawLoadList, CellTextPaint),
      PD_HANDLER(drawLoadList, CellBackgroundPaint),
      PD_HANDLER(paintLoadList, MouseEnter),
      PD_HANDLER(paintLoadList, MouseExit),
      PD_HANDLER(paintLoadList, DoubleClick),
      PD_HANDLER(paintLoadList, Change),
      PD_HANDLER(paintLoadList, CellTextPaint),
      PD_HANDLER(paintLoadList, CellBackgroundPaint),
      PD_HANDLER(tempVectorCanvas, SelChanged),
      PD_HANDLER(notesCanvas, Open),
      PD_HANDLER(notesText, GotFocus),
      PD_HANDLER(notesText, MouseExit),
      PD_HANDLER(notesText, MouseEnter),
      PD_HANDLER(noteNumberText, Open),
      PD_HANDLER(noteSelectSlider, Open),
      PD_HANDLER(noteSelectSlider, ValueChanged),
      PD_HANDLER(noteTitleText, GotFocus),
      PD_HANDLER(noteTitleText, MouseEnter),
      PD_HANDLER(noteTitleText, MouseExit),
      PD_HANDLER(paintButCanvas, MouseExit),
      PD_HANDLER(paintButCanvas, MouseDown),
      PD_HANDLER(paintButCanvas, MouseEnter),
      PD_HANDLER(writingDrawerBut, MouseExit),
      PD_HANDLER(writingDrawerBut, MouseEnter),
      PD_HANDLER(writingDrawerBut, MouseDown),
      PD_HANDLER(paintingDrawerBut, MouseExit),
      PD_HANDLER(paintingDrawerBut, MouseEnter),
      PD_HANDLER(paintingDrawerBut, MouseDown),
      PD_HANDLER(drawingDrawerBut, MouseExit),
      PD_HANDLER(drawingDrawerBut, MouseEnter),
      PD_HANDLER(drawingDrawerBut, MouseDown),
      PD_HANDLER(noteDrawerBut, MouseExit),
      PD_HANDLER(noteDrawerBut, MouseEnter),
      PD_HANDLER(noteDrawerBut, MouseDown),
      PD_HANDLER(drawToolbarCanvas, MouseExit),
      PD_HANDLER(drawToolbarCanvas, MouseEnter),
      PD_HANDLER(drawToolbarCanvas, MouseDown),
      PD_HANDLER(drawToolbarCanvas, Paint),
      PD_HANDLER(drawUnfilledRect, Open),
      PD_HANDLER(drawUnfilledRect, MouseExit),
      PD_HANDLER(drawUnfilledRect, MouseEnter),
      PD_HANDLER(drawUnfilledRect, MouseDown),
      PD_HANDLER(drawFilledRect, Open),
      PD_HANDLER(drawFilledRect, MouseExit),
      PD_HANDLER(drawFilledRect, MouseEnter),
      PD_HANDLER(drawFilledRect, MouseDown),
      PD_HANDLER(drawClearCanvas, MouseEnter),
      PD_HANDLER(drawClearCanvas, MouseExit),
      PD_HANDLER(drawClearCanvas, MouseDown),
      PD_HANDLER(drawClearSelCanvas, MouseExit),
      PD_HANDLER(drawClearSelCanvas, MouseEnter),
      PD_HANDLER(drawClearSelCanvas, MouseDown),
      PD_HANDLER(drawCanvas, MouseExit),
      PD_HANDLER(drawCanvas, MouseEnter),
      PD_HANDLER(drawCanvas, SelChanged),
      PD_HANDLER(paintClearBut, MouseEnter),
      PD_HANDLER(paintClearBut, MouseExit),
      PD_HANDLER(paintClearBut, MouseDown),
      PD_HANDLER(paintFreehandBut, MouseEnter),
      PD_HANDLER(paintFreehandBut, MouseExit),
      PD_HANDLER(paintFreehandBut, MouseDown),
      PD_HANDLER(paintOvalBut, MouseEnter),
      PD_HANDLER(paintOvalBut, MouseExit),
      PD_HANDLER(paintOvalBut, MouseDown),
      PD_HANDLER(paintRectBut, MouseExit),
      PD_HANDLER(paintRectBut, MouseEnter),
      PD_HANDLER(paintRectBut, MouseDown),
      PD_HANDLER(paintLineBut, MouseEnter),
      PD_HANDLER(paintLineBut, MouseExit),
      PD_HANDLER(paintLineBut, MouseDown),
      PD_HANDLER(paintUnfilledRect, MouseExit),
      PD_HANDLER(paintUnfilledRect, MouseEnter),
      PD_HANDLER(paintUnfilledRect, MouseDown),
      PD_HANDLER(paintFilledRect, Open),
      PD_HANDLER(paintFilledRect, MouseExit),
      PD_HANDLER(paintFilledRect, MouseEnter),
      PD_HANDLER(paintFilledRect, MouseDown),
      PD_HANDLER(drawOpenBut, MouseExit),
      PD_HANDLER(drawOpenBut, MouseEnter),
      PD_HANDLER(drawOpenBut, MouseDown),
      PD_HANDLER(drawDeleteBut, MouseEnter),
      PD_HANDLER(drawDeleteBut, MouseExit),
      PD_HANDLER(drawDeleteBut, MouseDown),
      PD_HANDLER(writeOpenBut, MouseEnter),
      PD_HANDLER(writeOpenBut, MouseExit),
      PD_HANDLER(writeOpenBut, MouseDown),
      PD_HANDLER(writeDeleteBut, MouseEnter),
      PD_HANDLER(writeDeleteBut, MouseExit),
      PD_HANDLER(writeDeleteBut, MouseDown),
      PD_HANDLER(paintOpenBut, MouseEnter),
      PD_HANDLER(paintOpenBut, MouseExit),
      PD_HANDLER(paintOpenBut, MouseDown),
      PD_HANDLER(paintDeleteBut, MouseExit),
      PD_HANDLER(paintDeleteBut, MouseEnter),
      PD_HANDLER(paintDeleteBut, MouseDown),
      PD_HANDLER(writeFilesPreviewText, MouseEnter),
      PD_HANDLER(writeFilesPreviewText, MouseExit),
      PD_HANDLER(notesAddButCanvas, MouseExit),
      PD_HANDLER(notesAddButCanvas, MouseEnter),
      PD_HANDLER(notesAddButCanvas, MouseDown),
      PD_HANDLER(notesDeleteButCanvas, MouseEnter),
      PD_HANDLER(notesDeleteButCanvas, MouseExit),
      PD_HANDLER(notesDeleteButCanvas, MouseDown),
      PD_HANDLER(notesScrollDownArrow, MouseDown),
      PD_HANDLER(notesScrollDownArrow, MouseEnter),
      PD_HANDLER(notesScrollDownArrow, MouseExit),
      PD_HANDLER(notesScrollUpTimer, Action),
      PD_HANDLER(notesScrollUpArrow, MouseExit),
      PD_HANDLER(notesScrollUpArrow, MouseEnter),
      PD_HANDLER(notesScrollDownTimer, Action),
      PD_HANDLER(notesRtArrowButCanvas, MouseEnter),
      PD_HANDLER(notesRtArrowButCanvas, MouseExit),
      PD_HANDLER(notesRtArrowButCanvas, MouseDown),
      PD_HANDLER(notesLtArrowButCanvas, MouseEnter),
      PD_HANDLER(notesLtArrowButCanvas, MouseExit),
      PD_HANDLER(notesLtArrowButCanvas, MouseDown),
      PD_HANDLER(Canvas3, MouseEnter),
      PD_HANDLER(Canvas3, MouseExit),
      PD_HANDLER(Canvas3, Paint),
      PD_HANDLER(textCopyBut, Action),
      PD_HANDLER(textCopyBut, Open),
      PD_HANDLER(textCopyBut, MouseEnter),
      PD_HANDLER(textCopyBut, MouseExit),
      PD_HANDLER(textPasteBut, Action),
      PD_HANDLER(textPasteBut, Open),
      PD_HANDLER(textPasteBut, MouseEnter),
      PD_HANDLER(textPasteBut, MouseExit),
      PD_HANDLER(BoldButton, MouseEnter),
      PD_HANDLER(BoldButton, MouseExit),
      PD_HANDLER(BoldButton, Action),
      PD_HANDLER(ItalicButton, MouseExit),
      PD_HANDLER(ItalicButton, MouseEnter),
      PD_HANDLER(ItalicButton, Action),
      PD_HANDLER(UnderlineButton, MouseEnter),
      PD_HANDLER(UnderlineButton, MouseExit),
      PD_HANDLER(UnderlineButton, Action),
      PD_HANDLER(sizeSlider, MouseEnter),
      PD_HANDLER(sizeSlider, MouseExit),
      PD_HANDLER(sizeSlider, ValueChanged),
      PD_HANDLER(textColorCanvas, MouseExit),
      PD_HANDLER(textColorCanvas, MouseEnter),
      PD_HANDLER(textColorCanvas, MouseUp),
      PD_HANDLER(textColorCanvas, MouseDrag),
      PD_HANDLER(textColorCanvas, MouseDown),
      PD_HANDLER(textColorCanvas, Paint),
      PD_HANDLER(speechBut, MouseEnter),
      PD_HANDLER(speechBut, MouseExit),
      PD_HANDLER(speechBut, Action),
      PD_HANDLER(speechBut, Open),
      PD_HANDLER(paintEraserCanvas, MouseExit),
      PD_HANDLER(paintEraserCanvas, MouseEnter),
      PD_HANDLER(paintEraserCanvas, MouseDown),
      PD_HANDLER(galleryButCanvas, MouseDown),
      PD_HANDLER(galleryButCanvas, MouseExit),
      PD_HANDLER(galleryButCanvas, MouseEnter),
      PD_HANDLER(writeFontSlider, Open),
      PD_HANDLER(writeFontSlider, ValueChanged),
      PD_HANDLER(Slider2, ValueChanged),
      PD_HANDLER(printButCanvas, MouseExit),
      PD_HANDLER(printButCanvas, MouseEnter),
      PD_HANDLER(printButCanvas, MouseDown),
      PD_HANDLER(saveButCanvas, MouseExit),
      PD_HANDLER(saveButCanvas, MouseEnter),
      PD_HANDLER(saveButCanvas, MouseDown),
      PD_HANDLER(recentPaintingCanvas, MouseExit),
      PD_HANDLER(recentPaintingCanvas, MouseEnter),
      PD_HANDLER(recentPaintingCanvas, Open),
      PD_HANDLER(recentPaintingCanvas, Paint),
      PD_HANDLER(drawLoadPreviewCanvas, MouseEnter),
      PD_HANDLER(drawLoadPreviewCanvas, MouseExit),
      PD_HANDLER(drawLoadPreviewCanvas, Paint),
      PD_HANDLER(paintLoadPreviewCanvas, MouseEnter),
      PD_HANDLER(paintLoadPreviewCanvas, MouseExit),
      PD_HANDLER(paintLoadPreviewCanvas, Paint),
      PD_HANDLER(Timer1, Action),
      PD_HANDLER(notesErrorMsgStaticText, Open),
      PD_HANDLER(paintCameraButCanvas, MouseDown),
      PD_HANDLER(paintCameraButCanvas, Open),
      PD_HANDLER(paintGalleryButCanas, MouseDown),
      PD_HANDLER(parentsButCanvas, MouseExit),
      PD_HANDLER(parentsButCanvas, MouseEnter),
      PD_HANDLER(parentsButCanvas, MouseDown),
      PD_HANDLER(parentsButCanvas, Paint),
      PD_HANDLER(QuitTimer, Action),
  };
  return table;
}

#undef PD_HANDLER

}  // namespace

void backgroundWindow::BindHandler(fw::Object& object, const fw::String& control, const fw::String& event) {
  auto it = Handlers().find({control, event});
  if (it == Handlers().end())
    throw fw::BindingError("backgroundWindow has no handler " + control + "_" + event);
  it->second(*this, object, event);
}

void backgroundWindow::TextField_SelChange() {}
void backgroundWindow::TextField_Open() {}
void backgroundWindow::TextField_TextChange() {}
void backgroundWindow::fillCheckbox_Open() {}
void backgroundWindow::fillCheckbox_Action() {}
void backgroundWindow::EditField4_MouseEnter() {}
void backgroundWindow::EditField4_MouseExit() {}
void backgroundWindow::EditField4_TextChange() {}
void backgroundWindow::fillCanvas_Open() {}
void backgroundWindow::fillCanvas_MouseEnter() {}
void backgroundWindow::fillCanvas_MouseExit() {}
void backgroundWindow::fillCanvas_MouseUp(int, int) {}
void backgroundWindow::fillCanvas_MouseDrag(int, int) {}
bool backgroundWindow::fillCanvas_MouseDown(int, int) {
  return false;
}
void backgroundWindow::fillCanvas_Paint(fw::Graphics&) {}
void backgroundWindow::borderCanvas_MouseEnter() {}
void backgroundWindow::borderCanvas_MouseExit() {}
void backgroundWindow::borderCanvas_MouseUp(int, int) {}
void backgroundWindow::borderCanvas_MouseDrag(int, int) {}
bool backgroundWindow::borderCanvas_MouseDown(int, int) {
  return false;
}
void backgroundWindow::borderCanvas_Paint(fw::Graphics&) {}
void backgroundWindow::Canvas21_Paint(fw::Graphics&) {}
void backgroundWindow::writeFilesListBox_MouseExit() {}
void backgroundWindow::writeFilesListBox_MouseEnter() {}
void backgroundWindow::writeFilesListBox_DoubleClick() {}
void backgroundWindow::writeFilesListBox_Change() {}
bool backgroundWindow::writeFilesListBox_CellTextPaint(fw::Graphics&, int, int, int, int) {
  return false;
}
bool backgroundWindow::writeFilesListBox_CellBackgroundPaint(fw::Graphics&, int, int) {
  return false;
}
void backgroundWindow::drawLoadList_MouseEnter() {}
void backgroundWindow::drawLoadList_MouseExit() {}
void backgroundWindow::drawLoadList_DoubleClick() {}
void backgroundWindow::drawLoadList_Change() {}
bool backgroundWindow::drawLoadList_CellTextPaint(fw::Graphics&, int, int, int, int) {
  return false;
}
bool backgroundWindow::drawLoadList_CellBackgroundPaint(fw::Graphics&, int, int) {
  return false;
}
bool backgroundWindow::paintLoadList_CellTextPaint(fw::Graphics&, int, int, int, int) {
  return false;
}
bool backgroundWindow::paintLoadList_CellBackgroundPaint(fw::Graphics&, int, int) {
  return false;
}
void backgroundWindow::tempVectorCanvas_SelChanged(int) {}
void backgroundWindow::notesCanvas_Open() {}
void backgroundWindow::notesText_GotFocus() {}
void backgroundWindow::notesText_MouseExit() {}
void backgroundWindow::notesText_MouseEnter() {}
void backgroundWindow::noteNumberText_Open() {}
void backgroundWindow::noteSelectSlider_Open() {}
void backgroundWindow::noteSelectSlider_ValueChanged() {}
void backgroundWindow::noteTitleText_GotFocus() {}
void backgroundWindow::noteTitleText_MouseEnter() {}
void backgroundWindow::noteTitleText_MouseExit() {}
void backgroundWindow::drawToolbarCanvas_MouseExit() {}
void backgroundWindow::drawToolbarCanvas_MouseEnter() {}
bool backgroundWindow::drawToolbarCanvas_MouseDown(int, int) {
  return false;
}
void backgroundWindow::drawToolbarCanvas_Paint(fw::Graphics&) {}
void backgroundWindow::drawUnfilledRect_Open() {}
void backgroundWindow::drawUnfilledRect_MouseExit() {}
void backgroundWindow::drawUnfilledRect_MouseEnter() {}
bool backgroundWindow::drawUnfilledRect_MouseDown(int, int) {
  return false;
}
void backgroundWindow::drawFilledRect_Open() {}
void backgroundWindow::drawFilledRect_MouseExit() {}
void backgroundWindow::drawFilledRect_MouseEnter() {}
bool backgroundWindow::drawFilledRect_MouseDown(int, int) {
  return false;
}
void backgroundWindow::drawClearCanvas_MouseEnter() {}
void backgroundWindow::drawClearCanvas_MouseExit() {}
bool backgroundWindow::drawClearCanvas_MouseDown(int, int) {
  return false;
}
void backgroundWindow::drawClearSelCanvas_MouseExit() {}
void backgroundWindow::drawClearSelCanvas_MouseEnter() {}
bool backgroundWindow::drawClearSelCanvas_MouseDown(int, int) {
  return false;
}
void backgroundWindow::drawCanvas_MouseExit() {}
void backgroundWindow::drawCanvas_MouseEnter() {}
void backgroundWindow::drawCanvas_SelChanged(int) {}
void backgroundWindow::drawOpenBut_MouseExit() {}
void backgroundWindow::drawOpenBut_MouseEnter() {}
bool backgroundWindow::drawOpenBut_MouseDown(int, int) {
  return false;
}
void backgroundWindow::drawDeleteBut_MouseEnter() {}
void backgroundWindow::drawDeleteBut_MouseExit() {}
bool backgroundWindow::drawDeleteBut_MouseDown(int, int) {
  return false;
}
void backgroundWindow::writeOpenBut_MouseEnter() {}
void backgroundWindow::writeOpenBut_MouseExit() {}
bool backgroundWindow::writeOpenBut_MouseDown(int, int) {
  return false;
}
void backgroundWindow::writeDeleteBut_MouseEnter() {}
void backgroundWindow::writeDeleteBut_MouseExit() {}
bool backgroundWindow::writeDeleteBut_MouseDown(int, int) {
  return false;
}
bool backgroundWindow::paintDeleteBut_MouseDown(int, int) {
  return false;
}
void backgroundWindow::writeFilesPreviewText_MouseEnter() {}
void backgroundWindow::writeFilesPreviewText_MouseExit() {}
void backgroundWindow::notesAddButCanvas_MouseExit() {}
void backgroundWindow::notesAddButCanvas_MouseEnter() {}
bool backgroundWindow::notesAddButCanvas_MouseDown(int, int) {
  return false;
}
void backgroundWindow::notesDeleteButCanvas_MouseEnter() {}
void backgroundWindow::notesDeleteButCanvas_MouseExit() {}
bool backgroundWindow::notesDeleteButCanvas_MouseDown(int, int) {
  return false;
}
bool backgroundWindow::notesScrollDownArrow_MouseDown(int, int) {
  return false;
}
void backgroundWindow::notesScrollDownArrow_MouseEnter() {}
void backgroundWindow::notesScrollDownArrow_MouseExit() {}
void backgroundWindow::notesScrollUpTimer_Action() {}
void backgroundWindow::notesScrollUpArrow_MouseExit() {}
void backgroundWindow::notesScrollUpArrow_MouseEnter() {}
void backgroundWindow::notesScrollDownTimer_Action() {}
void backgroundWindow::notesRtArrowButCanvas_MouseEnter() {}
void backgroundWindow::notesRtArrowButCanvas_MouseExit() {}
bool backgroundWindow::notesRtArrowButCanvas_MouseDown(int, int) {
  return false;
}
void backgroundWindow::notesLtArrowButCanvas_MouseEnter() {}
void backgroundWindow::notesLtArrowButCanvas_MouseExit() {}
bool backgroundWindow::notesLtArrowButCanvas_MouseDown(int, int) {
  return false;
}
void backgroundWindow::textCopyBut_Action() {}
void backgroundWindow::textCopyBut_Open() {}
void backgroundWindow::textCopyBut_MouseEnter() {}
void backgroundWindow::textCopyBut_MouseExit() {}
void backgroundWindow::textPasteBut_Action() {}
void backgroundWindow::textPasteBut_Open() {}
void backgroundWindow::textPasteBut_MouseEnter() {}
void backgroundWindow::textPasteBut_MouseExit() {}
void backgroundWindow::BoldButton_MouseEnter() {}
void backgroundWindow::BoldButton_MouseExit() {}
void backgroundWindow::BoldButton_Action() {}
void backgroundWindow::ItalicButton_MouseExit() {}
void backgroundWindow::ItalicButton_MouseEnter() {}
void backgroundWindow::ItalicButton_Action() {}
void backgroundWindow::UnderlineButton_MouseEnter() {}
void backgroundWindow::UnderlineButton_MouseExit() {}
void backgroundWindow::UnderlineButton_Action() {}
void backgroundWindow::sizeSlider_MouseEnter() {}
void backgroundWindow::sizeSlider_MouseExit() {}
void backgroundWindow::sizeSlider_ValueChanged() {}
void backgroundWindow::textColorCanvas_MouseExit() {}
void backgroundWindow::textColorCanvas_MouseEnter() {}
void backgroundWindow::textColorCanvas_MouseUp(int, int) {}
void backgroundWindow::textColorCanvas_MouseDrag(int, int) {}
bool backgroundWindow::textColorCanvas_MouseDown(int, int) {
  return false;
}
void backgroundWindow::textColorCanvas_Paint(fw::Graphics&) {}
void backgroundWindow::speechBut_MouseEnter() {}
void backgroundWindow::speechBut_MouseExit() {}
void backgroundWindow::speechBut_Action() {}
void backgroundWindow::speechBut_Open() {}
void backgroundWindow::writeFontSlider_Open() {}
void backgroundWindow::writeFontSlider_ValueChanged() {}
void backgroundWindow::Slider2_ValueChanged() {}
bool backgroundWindow::printButCanvas_MouseDown(int, int) {
  return false;
}
bool backgroundWindow::saveButCanvas_MouseDown(int, int) {
  return false;
}
void backgroundWindow::drawLoadPreviewCanvas_MouseEnter() {}
void backgroundWindow::drawLoadPreviewCanvas_MouseExit() {}
void backgroundWindow::drawLoadPreviewCanvas_Paint(fw::Graphics&) {}
void backgroundWindow::notesErrorMsgStaticText_Open() {}

}  // namespace pd
