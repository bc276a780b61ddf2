// The sticky notes page (page 7): one note at a time, its title line and text area, the
// counter "Note v of max", arrows to the previous and next note (no wrapping), Add and Delete,
// and the red message line. The folder is read once, when the window's controls open; after
// that the page follows its own adds and deletes (StickyNotes holds the notes and the rules).
//
// The hidden slider `noteSelectSlider` holds the position (Value) and the count (Maximum);
// every change of its Value loads the note at that position (the load step), and the arrows,
// Add and Delete move it. With no note its Maximum is 0 and the counter reads "Note 0 of 0".
//
// The two scroll arrows and their timers are there but never shown, so they never run.
#include "assets/Cursors.h"
#include "framework/EditField.h"
#include "framework/PopupArrow.h"
#include "framework/Slider.h"
#include "framework/StaticText.h"
#include "framework/System.h"
#include "framework/Text.h"
#include "framework/Timer.h"
#include "layout/MemberLookup.h"
#include "mainwindow/backgroundWindow.h"

namespace pd {
namespace {

constexpr fw::Color kFieldHovered(255, 255, 100);
constexpr fw::Color kTextPaper(255, 255, 212);
constexpr fw::Color kTitlePaper(255, 255, 193);

fw::Slider& NoteSlider(const fw::Window& w) {
  return Member<fw::Slider>(w, "noteSelectSlider");
}
fw::EditField& TitleLine(const fw::Window& w) {
  return Member<fw::EditField>(w, "noteTitleText");
}
fw::EditField& TextArea(const fw::Window& w) {
  return Member<fw::EditField>(w, "notesText");
}
fw::StaticText& MessageLine(const fw::Window& w) {
  return Member<fw::StaticText>(w, "notesErrorMsgStaticText");
}

// A note shown on the page. A note cut short or not shown says so on the message line; the
// message of an earlier such note goes when another note is shown, other messages stay.
void ShowNote(const fw::Window& w, const StickyNotes::Note& note) {
  TitleLine(w).SetText(note.title);
  // A note that cannot be read never leaves the text of another one under its title.
  TextArea(w).SetText(note.text ? *note.text : fw::String());
  fw::StaticText& line = MessageLine(w);
  const fw::String shown = line.Text();
  if (!note.message.empty()) {
    line.SetText(note.message);
  } else if (shown == StickyNotes::kShortened || shown.rfind(StickyNotes::kNotShownStart, 0) == 0) {
    line.SetText("");
  }
}

}  // namespace

void backgroundWindow::noteNumberUpdate() {
  const fw::Slider& slider = NoteSlider(*this);
  Member<fw::StaticText>(*this, "noteNumberText")
      .SetText("Note " + fw::Str(slider.Value()) + " of " + fw::Str(slider.Maximum()));
}

// ---- Opening: the folder is read here and nowhere else.

void backgroundWindow::notesCanvas_Open() {
  stickyNotes_ = StickyNotes::OfApp();
  if (!stickyNotes_) return;
  stickyNotes_->Open();
  NoteSlider(*this).SetMaximum(stickyNotes_->Count());
  if (stickyNotes_->Count() == 0) {
    TitleLine(*this).SetText(StickyNotes::kTitlePlaceholder);
    TextArea(*this).SetText(StickyNotes::kTextPlaceholder);
    return;
  }
  noteViewNum = 1;
  if (auto note = stickyNotes_->Load(1)) ShowNote(*this, *note);
}

void backgroundWindow::noteNumberText_Open() {
  noteNumberUpdate();
}

void backgroundWindow::noteSelectSlider_Open() {
  if (stickyNotes_ && stickyNotes_->Count() != 0) NoteSlider(*this).SetMaximum(stickyNotes_->Count());
}

// The line opens after the first note was loaded: it keeps only what that note has to say.
void backgroundWindow::notesErrorMsgStaticText_Open() {
  MessageLine(*this).SetText(stickyNotes_ ? stickyNotes_->ViewedMessage() : fw::String());
}

// ---- The load step: the note at the slider's position. A file that cannot be read leaves
// the text area empty and the reason on the message line.

void backgroundWindow::LoadNoteAtSlider() {
  if (!stickyNotes_ || stickyNotes_->Count() == 0) return;
  noteViewNum = NoteSlider(*this).Value();
  auto note = stickyNotes_->Load(noteViewNum);
  if (!note) return;
  ShowNote(*this, *note);
}

void backgroundWindow::noteSelectSlider_ValueChanged() {
  LoadNoteAtSlider();
}

// ---- Paging: no wrapping round at either end.

bool backgroundWindow::notesRtArrowButCanvas_MouseDown(int, int) {
  fw::Slider& slider = NoteSlider(*this);
  if (noteViewNum + 1 <= slider.Maximum()) {
    slider.SetValue(noteViewNum + 1);
    noteNumberUpdate();
  }
  return true;
}

bool backgroundWindow::notesLtArrowButCanvas_MouseDown(int, int) {
  fw::Slider& slider = NoteSlider(*this);
  if (slider.Minimum() <= noteViewNum - 1) {
    slider.SetValue(noteViewNum - 1);
    noteNumberUpdate();
  }
  return true;
}

// ---- Add: the title line names the new file, the text area is its content. The page keeps
// showing what was typed; a refused or failed add says why in the message line.

bool backgroundWindow::notesAddButCanvas_MouseDown(int, int) {
  if (!stickyNotes_) return true;
  fw::EditField& title = TitleLine(*this);
  const StickyNotes::Added result = stickyNotes_->Add(title.Text(), TextArea(*this).Text());
  MessageLine(*this).SetText(StickyNotes::MessageFor(result));
  switch (result) {
    case StickyNotes::Added::kAdded:
      // From "Note 0 of 0" this pulls the position up to 1, which loads the new note.
      NoteSlider(*this).SetMaximum(stickyNotes_->Count());
      noteNumberUpdate();
      return true;
    case StickyNotes::Added::kNameUsed:
      title.SetText("");
      break;
    default:
      break;
  }
  title.SetFocus();
  return true;
}

// ---- Delete: the note on view goes (not whatever the title line says now), then the page
// shows the note that takes its place. Nothing happens at "Note 1 of 1" or "Note 0 of 0".

bool backgroundWindow::notesDeleteButCanvas_MouseDown(int, int) {
  if (!stickyNotes_ || !stickyNotes_->DeleteViewed()) return true;
  fw::Slider& slider = NoteSlider(*this);
  const int before = slider.Value();
  slider.SetMaximum(stickyNotes_->Count());
  // A position pulled down by the new maximum was loaded by the slider's change already.
  if (slider.Value() == before) LoadNoteAtSlider();
  noteNumberUpdate();
  return true;
}

// ---- The placeholders go when the field is entered.

void backgroundWindow::noteTitleText_GotFocus() {
  fw::EditField& title = TitleLine(*this);
  if (fw::TextEquals(title.Text(), StickyNotes::kTitlePlaceholder)) title.SetText("");
}

void backgroundWindow::notesText_GotFocus() {
  fw::EditField& text = TextArea(*this);
  if (fw::TextEquals(text.Text(), StickyNotes::kTextPlaceholder)) text.SetText("");
}

// ---- Hover: the fields light up, the buttons show the hand. Nothing is spoken here.

void backgroundWindow::EnterNoteButton(const char* hint) {
  SetMouseCursor(handcurs());
  SetHint(hint);
}

void backgroundWindow::notesText_MouseEnter() {
  TextArea(*this).SetBackColor(kFieldHovered);
  SetHint("Type Your Notes");
}
void backgroundWindow::notesText_MouseExit() {
  TextArea(*this).SetBackColor(kTextPaper);
  SetHint("");
}
void backgroundWindow::noteTitleText_MouseEnter() {
  TitleLine(*this).SetBackColor(kFieldHovered);
  SetHint("Name Your Note");
}
void backgroundWindow::noteTitleText_MouseExit() {
  TitleLine(*this).SetBackColor(kTitlePaper);
  SetHint("");
}
void backgroundWindow::notesAddButCanvas_MouseEnter() {
  EnterNoteButton("Add A Note");
}
void backgroundWindow::notesAddButCanvas_MouseExit() {
  StandardExit();
}
void backgroundWindow::notesDeleteButCanvas_MouseEnter() {
  EnterNoteButton("Delete This Note");
}
void backgroundWindow::notesDeleteButCanvas_MouseExit() {
  StandardExit();
}
void backgroundWindow::notesRtArrowButCanvas_MouseEnter() {
  EnterNoteButton("Next Note");
}
void backgroundWindow::notesRtArrowButCanvas_MouseExit() {
  StandardExit();
}
void backgroundWindow::notesLtArrowButCanvas_MouseEnter() {
  EnterNoteButton("Last Note");
}
void backgroundWindow::notesLtArrowButCanvas_MouseExit() {
  StandardExit();
}

// ---- The hidden scroll arrows: scrolling runs only while the pointer rests on one.

void backgroundWindow::notesScrollDownArrow_MouseEnter() {
  Member<fw::PopupArrow>(*this, "notesScrollDownArrow").SetEnabled(true);
  Member<fw::Timer>(*this, "notesScrollDownTimer").SetMode(fw::Timer::kModeMultiple);
  SetHint("Scroll Down");
}
void backgroundWindow::notesScrollDownArrow_MouseExit() {
  Member<fw::PopupArrow>(*this, "notesScrollDownArrow").SetEnabled(false);
  Member<fw::Timer>(*this, "notesScrollDownTimer").SetMode(fw::Timer::kModeOff);
  SetHint("");
}
bool backgroundWindow::notesScrollDownArrow_MouseDown(int, int) {
  return false;
}
void backgroundWindow::notesScrollUpArrow_MouseEnter() {
  Member<fw::PopupArrow>(*this, "notesScrollUpArrow").SetEnabled(true);
  Member<fw::Timer>(*this, "notesScrollUpTimer").SetMode(fw::Timer::kModeMultiple);
  SetHint("Scroll Up");
}
void backgroundWindow::notesScrollUpArrow_MouseExit() {
  Member<fw::PopupArrow>(*this, "notesScrollUpArrow").SetEnabled(false);
  Member<fw::Timer>(*this, "notesScrollUpTimer").SetMode(fw::Timer::kModeOff);
  SetHint("");
}
void backgroundWindow::notesScrollUpTimer_Action() {
  fw::EditField& text = TextArea(*this);
  text.SetScrollPosition(text.ScrollPosition() - 1);
}
void backgroundWindow::notesScrollDownTimer_Action() {
  fw::EditField& text = TextArea(*this);
  text.SetScrollPosition(text.ScrollPosition() + 1);
}

}  // namespace pd
