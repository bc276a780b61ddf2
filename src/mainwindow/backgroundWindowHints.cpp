// Hover hints of the window's frame and home page: on entry a short hint in the hint line
// `drawHintText`, for most members the hand cursor (the cancel cursor over a button the
// parents switched off) and, when the parents turned spoken hints on, a spoken phrase that
// cuts off whatever is being said. On exit the hint line empties and the arrow comes back.
// The spoken phrases are written the way the speech engine should say them ("Paynt",
// "Right", "Oh pen your righting files."): they are not typing errors.
#include "app/App.h"
#include "assets/Cursors.h"
#include "framework/Canvas.h"
#include "framework/Date.h"
#include "framework/Speech.h"
#include "framework/StaticText.h"
#include "framework/System.h"
#include "framework/Timer.h"
#include "layout/MemberLookup.h"
#include "mainwindow/backgroundWindow.h"

namespace pd {
namespace {

// Read at every entry, so a change saved in the parents' settings counts at the next one.
bool SpeechHintsOn() {
  App* app = App::Instance();
  if (app == nullptr) throw fw::NilObjectException("no application");
  return app->PDActivePreferences.speechHints;
}

}  // namespace

void backgroundWindow::SetHint(const fw::String& hint) {
  Member<fw::StaticText>(*this, "drawHintText").SetText(hint);
}

bool backgroundWindow::ControlEnabled(const char* control) const {
  return Member<fw::RectControl>(*this, control).Enabled();
}

void backgroundWindow::SetHandOrCancel(bool enabled) {
  SetMouseCursor(enabled ? handcurs() : cancelcur());
}

void backgroundWindow::StandardExit() {
  SetMouseCursor(fw::System::Cursors().StandardPointer());
  SetHint("");
}

// Launchers: animation timer, cursor, speech, hint. A switched-off launcher animates and
// shows its hint too, but says nothing and shows the cancel cursor.
void backgroundWindow::EnterLauncher(const char* control, const char* timer, const char* spoken,
                                     const char* hint) {
  Member<fw::Timer>(*this, timer).SetMode(fw::Timer::kModeMultiple);
  EnterButton(control, spoken, hint);
}

// Buttons the settings can switch off: cursor, speech, hint.
void backgroundWindow::EnterButton(const char* control, const char* spoken, const char* hint) {
  bool enabled = ControlEnabled(control);
  SetHandOrCancel(enabled);
  if (SpeechHintsOn() && enabled) fw::Speak(spoken, true);
  SetHint(hint);
}

// The print button: speech, cursor, hint.
void backgroundWindow::EnterSpeakingFirst(const char* control, const char* spoken, const char* hint,
                                          bool handAlways) {
  bool enabled = ControlEnabled(control);
  if (SpeechHintsOn() && enabled) fw::Speak(spoken, true);
  SetHandOrCancel(handAlways || enabled);
  SetHint(hint);
}

void backgroundWindow::writeButCanvas_MouseEnter() {
  EnterLauncher("writeButCanvas", "writeButAnimTimer", "Right", "Write Something");
}
void backgroundWindow::drawButCanvas_MouseEnter() {
  EnterLauncher("drawButCanvas", "drawButAnimTimer", "Draw", "Draw Something");
}
void backgroundWindow::paintButCanvas_MouseEnter() {
  EnterLauncher("paintButCanvas", "paintButAnimTimer", "Paynt", "Paint Something");
}
void backgroundWindow::musicButCanvas_MouseEnter() {
  EnterLauncher("musicButCanvas", "musicButAnimTimer", "Make some music", "Make Music");
}
void backgroundWindow::puzzleButCanvas_MouseEnter() {
  EnterLauncher("puzzleButCanvas", "puzzleButAnimTimer", "Puzzle", "Puzzle");
}
void backgroundWindow::flashcardsButCanvas_MouseEnter() {
  EnterLauncher("flashcardsButCanvas", "flashcardsButAnimTimer", "Flashcards", "Flashcards");
}
void backgroundWindow::calculatorBut_MouseEnter() {
  EnterButton("calculatorBut", "Calculator", "Calculator");
}
void backgroundWindow::dictionaryBut_MouseEnter() {
  EnterButton("dictionaryBut", "Dictionary", "Dictionary");
}
void backgroundWindow::printButCanvas_MouseEnter() {
  EnterSpeakingFirst("printButCanvas", "Print", "Print", false);
}
void backgroundWindow::saveButCanvas_MouseEnter() {
  EnterSpeakingFirst("saveButCanvas", "Save", "Save", true);
}
void backgroundWindow::magnifyGlassCanvas_MouseEnter() {
  EnterSpeakingFirst("magnifyGlassCanvas", "Magnafying Glass", "Magnify It", true);
}
void backgroundWindow::galleryButCanvas_MouseEnter() {
  EnterSpeakingFirst("galleryButCanvas", "Look at your art gallery.", "Your Gallery", true);
}
void backgroundWindow::writingDrawerBut_MouseEnter() {
  EnterSpeakingFirst("writingDrawerBut", "Oh pen your righting files.", "Open Writings", true);
}
void backgroundWindow::paintingDrawerBut_MouseEnter() {
  EnterSpeakingFirst("paintingDrawerBut", "Oh pen your painting files.", "Open Paintings", true);
}
void backgroundWindow::drawingDrawerBut_MouseEnter() {
  EnterSpeakingFirst("drawingDrawerBut", "Oh pen your drawing files.", "Open Drawings", true);
}
void backgroundWindow::noteDrawerBut_MouseEnter() {
  EnterSpeakingFirst("noteDrawerBut", "Take some notes.", "Your Notes", true);
}

// The clock says what it shows now, not a fresh reading of the clock.
void backgroundWindow::clockDisplayText_MouseEnter() {
  SetMouseCursor(handcurs());
  if (SpeechHintsOn()) {
    fw::Speak("It is, " + Member<fw::StaticText>(*this, "clockDisplayText").Text(), true);
  }
  SetHint("Clock");
}

// The date tile reads the date afresh: its tooltip and phrase are today's long date even
// before the tile's day number has caught up after midnight.
void backgroundWindow::dateDisplayText_MouseEnter() {
  fw::String today = fw::Date().LongDate();
  Member<fw::StaticText>(*this, "dateDisplayText").SetHelpTag(today);
  if (SpeechHintsOn()) fw::Speak("Today, is, " + today, true);
  SetMouseCursor(handcurs());
  SetHint("Calendar");
}

void backgroundWindow::Canvas3_MouseEnter() {
  SetHint("Neat Painting!");
}
void backgroundWindow::recentPaintingCanvas_MouseEnter() {
  SetHint("It's A Masterpiece!");
}
void backgroundWindow::Canvas3_MouseExit() {
  SetHint("");
}
void backgroundWindow::recentPaintingCanvas_MouseExit() {
  SetHint("");
}

// The padlock lights up while the pointer is over it; the cursor is left alone.
void backgroundWindow::parentsButCanvas_MouseEnter() {
  ParentsLockOver = true;
  Member<fw::Canvas>(*this, "parentsButCanvas").Refresh(true);
  SetHint("Parents Only!");
}
void backgroundWindow::parentsButCanvas_MouseExit() {
  ParentsLockOver = false;
  Member<fw::Canvas>(*this, "parentsButCanvas").Refresh(true);
  SetHint("");
}

void backgroundWindow::writeButCanvas_MouseExit() {
  StandardExit();
}
void backgroundWindow::drawButCanvas_MouseExit() {
  StandardExit();
}
void backgroundWindow::paintButCanvas_MouseExit() {
  StandardExit();
}
void backgroundWindow::musicButCanvas_MouseExit() {
  StandardExit();
}
void backgroundWindow::puzzleButCanvas_MouseExit() {
  StandardExit();
}
void backgroundWindow::flashcardsButCanvas_MouseExit() {
  StandardExit();
}
void backgroundWindow::calculatorBut_MouseExit() {
  StandardExit();
}
void backgroundWindow::dictionaryBut_MouseExit() {
  StandardExit();
}
void backgroundWindow::printButCanvas_MouseExit() {
  StandardExit();
}
void backgroundWindow::saveButCanvas_MouseExit() {
  StandardExit();
}
void backgroundWindow::magnifyGlassCanvas_MouseExit() {
  StandardExit();
}
void backgroundWindow::galleryButCanvas_MouseExit() {
  StandardExit();
}
void backgroundWindow::writingDrawerBut_MouseExit() {
  StandardExit();
}
void backgroundWindow::paintingDrawerBut_MouseExit() {
  StandardExit();
}
void backgroundWindow::drawingDrawerBut_MouseExit() {
  StandardExit();
}
void backgroundWindow::noteDrawerBut_MouseExit() {
  StandardExit();
}
void backgroundWindow::clockDisplayText_MouseExit() {
  StandardExit();
}
void backgroundWindow::dateDisplayText_MouseExit() {
  StandardExit();
}

}  // namespace pd
