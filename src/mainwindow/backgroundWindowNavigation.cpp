// Moving between the activity pages: the click handlers of the launchers, the drawer buttons,
// the gallery, calculator, dictionary and magnifier buttons, the clock and date displays and
// the parents' button, and what every page change does.
//
// Two orders are binding. A panel timer is started only after the page is set (the page
// change stops all four panel timers), and a drawer refills its list before its page shows.
// Keyboard focus is given after the page is set.
#include <utility>

#include "assets/Pictures.h"
#include "framework/Canvas.h"
#include "framework/PagePanel.h"
#include "framework/Slider.h"
#include "framework/Timer.h"
#include "layout/MemberLookup.h"
#include "mainwindow/backgroundWindow.h"
#include "mainwindow/savePrintNotificationModule.h"
#include "painting/DrawingCanvas.h"

namespace pd {
namespace {

// The four panel timers that poll something, in the order they are stopped.
constexpr std::pair<const char*, const char*> kPanelTimers[] = {
    {"clockWindow1", "clockDetailTimer"},
    {"AnalogClockContainer1", "Timer1"},
    {"magnaWindow1", "Timer1"},
    {"KeyboardWindow1", "Timer1"},
};

}  // namespace

void backgroundWindow::ShowPage(ActivityPage page) {
  Member<fw::PagePanel>(*this, "mainPanel").SetValue(PageNumber(page));
}

ActivityPage backgroundWindow::CurrentPage() const {
  return static_cast<ActivityPage>(Member<fw::PagePanel>(*this, "mainPanel").Value());
}

void backgroundWindow::SetDrawerArt(const fw::PicturePtr& art) {
  Member<fw::Canvas>(*this, "drawerCanvas").SetBackdrop(art);
}

void backgroundWindow::StartPanelTimer(const char* panel, const char* timer) {
  PanelMember<fw::Timer>(*this, panel, timer).SetMode(fw::Timer::kModeMultiple);
}

void backgroundWindow::mainPanel_Open() {
  ShowPage(ActivityPage::kHome);
}

void backgroundWindow::mainPanel_Change() {
  StopUnneededTimers();
  if (CurrentPage() == ActivityPage::kMusicKeyboard) MusicPageShown();
}

void backgroundWindow::StopUnneededTimers() {
  for (const auto& [panel, timer] : kPanelTimers) {
    // A panel not made yet has no timer running; stopping it would make its whole page.
    auto* holder = dynamic_cast<fw::Window*>(Registered(panel));
    if (holder == nullptr || holder->ContentsWaiting()) continue;
    PanelMember<fw::Timer>(*this, panel, timer).SetMode(fw::Timer::kModeOff);
  }
}

// ---- The launchers: every one shuts the drawers first.

bool backgroundWindow::writeButCanvas_MouseDown(int, int) {
  SetDrawerArt(allclosed());
  ShowPage(ActivityPage::kWriting);
  Member<fw::RectControl>(*this, "TextField").SetFocus();
  savePrintNotificationModule::ShowSaveAndPrint();
  return false;
}

bool backgroundWindow::paintButCanvas_MouseDown(int, int) {
  SetDrawerArt(allclosed());
  ShowPage(ActivityPage::kPainting);
  // Paintbrush and filled shapes on every entry, shown on the page's buttons as well.
  SelectPaintTool("FRHD");
  Member<DrawingCanvas>(*this, "DrawingCanvas1").SetThickness(Member<fw::Slider>(*this, "Slider1").Value());
  SelectPaintFill(true);
  savePrintNotificationModule::ShowSaveAndPrint();
  return false;
}

bool backgroundWindow::drawButCanvas_MouseDown(int, int) {
  SetDrawerArt(allclosed());
  ShowPage(ActivityPage::kDrawing);
  savePrintNotificationModule::ShowSaveAndPrint();
  return false;
}

bool backgroundWindow::flashcardsButCanvas_MouseDown(int, int) {
  SetDrawerArt(allclosed());
  ShowPage(ActivityPage::kFlashcards);
  savePrintNotificationModule::HideSaveAndPrint();
  PanelMember<fw::RectControl>(*this, "FlashcardMainWin1", "quizQuestionText").SetFocus();
  return false;
}

bool backgroundWindow::puzzleButCanvas_MouseDown(int, int) {
  SetDrawerArt(allclosed());
  ShowPage(ActivityPage::kPuzzle);
  savePrintNotificationModule::HideSaveAndPrint();
  return false;
}

bool backgroundWindow::musicButCanvas_MouseDown(int, int) {
  SetDrawerArt(allclosed());
  ShowPage(ActivityPage::kMusicKeyboard);
  savePrintNotificationModule::HideSaveAndPrint();
  StartPanelTimer("KeyboardWindow1", "Timer1");
  return false;
}

// ---- The drawers: the list first, so it shows the folder as it is now.

bool backgroundWindow::writingDrawerBut_MouseDown(int, int) {
  loadWritingFiles();
  SetDrawerArt(writeDrawerOpen());
  ShowPage(ActivityPage::kWritingsDrawer);
  savePrintNotificationModule::HideSaveAndPrint();
  return false;
}

bool backgroundWindow::paintingDrawerBut_MouseDown(int, int) {
  loadPaintingFiles();
  SetDrawerArt(paintDrawerOpen());
  ShowPage(ActivityPage::kPaintingsDrawer);
  savePrintNotificationModule::HideSaveAndPrint();
  return false;
}

bool backgroundWindow::drawingDrawerBut_MouseDown(int, int) {
  loadDrawingFiles();
  SetDrawerArt(drawDrawerOpen());
  ShowPage(ActivityPage::kDrawingsDrawer);
  savePrintNotificationModule::HideSaveAndPrint();
  return false;
}

bool backgroundWindow::noteDrawerBut_MouseDown(int, int) {
  SetDrawerArt(notesDrawerOpen());
  ShowPage(ActivityPage::kNotes);
  savePrintNotificationModule::HideSaveAndPrint();
  return false;
}

// ---- Home, accessories, clock and date: the drawer art stays as it is (home shuts it).

bool backgroundWindow::galleryButCanvas_MouseDown(int, int) {
  ShowPage(ActivityPage::kHome);
  SetDrawerArt(allclosed());
  savePrintNotificationModule::HideSaveAndPrint();
  return false;
}

bool backgroundWindow::clockDisplayText_MouseDown(int, int) {
  ShowPage(ActivityPage::kClock);
  StartPanelTimer("clockWindow1", "clockDetailTimer");
  StartPanelTimer("AnalogClockContainer1", "Timer1");
  savePrintNotificationModule::HideSaveAndPrint();
  return false;
}

bool backgroundWindow::dateDisplayText_MouseDown(int, int) {
  ShowPage(ActivityPage::kCalendar);
  savePrintNotificationModule::HideSaveAndPrint();
  return false;
}

bool backgroundWindow::calculatorBut_MouseDown(int, int) {
  ShowPage(ActivityPage::kCalculator);
  savePrintNotificationModule::HideSaveAndPrint();
  return false;
}

bool backgroundWindow::magnifyGlassCanvas_MouseDown(int, int) {
  ShowPage(ActivityPage::kMagnifier);
  StartPanelTimer("magnaWindow1", "Timer1");
  savePrintNotificationModule::HideSaveAndPrint();
  return false;
}

bool backgroundWindow::dictionaryBut_MouseDown(int, int) {
  ShowPage(ActivityPage::kDictionary);
  PanelMember<fw::RectControl>(*this, "dictWindow1", "EditField2").SetFocus();
  savePrintNotificationModule::HideSaveAndPrint();
  return false;
}

// The parents' quit panel; the drawer and the save-and-print area stay as they are.
bool backgroundWindow::parentsButCanvas_MouseDown(int, int) {
  ShowPage(ActivityPage::kQuitPanel);
  PanelMember<fw::RectControl>(*this, "parentQuitWindow1", "parentPassLoginText").SetFocus();
  return false;
}

}  // namespace pd
