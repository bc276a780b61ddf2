/*
 * Builds and runs the music keyboard panel. From a table it lays out a backing rectangle, 36 key
 * rectangles, two sliders and three picture canvases, then wires each key's mouse events by hand
 * to handlers that recolour the key and update the KeyboardNotes it owns. Clicks and typed
 * characters go to that object, which plays through the installed NotePlayer. Timer1 repeatedly
 * polls the held computer keys while typed notes sound, and the leaveCheck timer decides when the
 * mouse has really left the keyboard. Event_Open gives the notes their starting values, the key
 * map and velocity 96.
 */
#include "learning/KeyboardWindow.h"

#include <string>

#include "framework/Keyboard.h"
#include "framework/RoundRectangle.h"
#include "framework/Slider.h"
#include "framework/Timer.h"
#include "layout/HandlerTable.h"
#include "layout/LayoutValues.h"
#include "layout/MemberLookup.h"
#include "layout/PanelMembers.h"
#include "platform/sound/NotePlayer.h"

#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace pd {
namespace {

using namespace layout;

// kBlackKeyAtStart is only the designed fill: once the mouse leaves a black key it is repainted
// kBlack, while a white key goes back to kWhite.
constexpr fw::Color kPanelColour(255, 225, 0);
constexpr fw::Color kWhite(255, 255, 255);
constexpr fw::Color kBlackKeyAtStart(50, 50, 61);
constexpr fw::Color kBlack(0, 0, 0);
constexpr fw::Color kWhiteUnderMouse(255, 0, 0);
constexpr fw::Color kBlackUnderMouse(127, 0, 0);

// A function-local static holds the test hook; an empty function means no override.
std::function<bool(int)>& KeyState() {
  static std::function<bool(int)> keyDown;
  return keyDown;
}

// Uses the test hook when one is set, otherwise the real asynchronous key state, by classic Mac
// key code. Timer1's poll passes this function to PollReleases.
bool KeyDown(int macCode) {
  return KeyState() ? KeyState()(macCode) : fw::Keyboard::AsyncKeyDown(macCode);
}

pf::NotePlayer& Player() {
  return pf::NotePlayer::Installed();
}

// Example: index 1 gives "BlackKey1" and index 2 gives "WhiteKey2". BindKeys and the hover
// handlers find keys by this name, so it must match the rows KeyRow makes.
std::string KeyName(int index) {
  return (KeyboardWindow::IsBlack(index) ? "BlackKey" : "WhiteKey") + std::to_string(index);
}

// Each key sits at kKeyTop inside KeyboardRectangle: white keys are 20 x 88, black keys 14 x 58.
// The index is stored as the Index item.
LayoutRow KeyRow(int pos, int index) {
  const bool black = KeyboardWindow::IsBlack(index);
  return {.pos = pos,
          .name = KeyName(index),
          .className = "RoundRectangle",
          .parent = "KeyboardRectangle",
          .left = KeyboardWindow::KeyLeft(index),
          .top = KeyboardWindow::kKeyTop,
          .width = black ? 14 : 20,
          .height = black ? 58 : 88,
          .items = {Int("Index", index), Col("FillColor", black ? kBlackKeyAtStart : kWhite),
                    Col("BorderColor", kBlack), Int("BorderWidth", 1), Int("OvalWidth", 8), Int("OvalHeight", 8)}};
}

// Both sliders sit at top 15, 16 high, with steps of 1 and live scrolling, and report ValueChanged
// through the handler table.
LayoutRow Slider(int pos, const char* name, int left, int width, int minimum, int maximum, int value) {
  return {.pos = pos,
          .name = name,
          .className = "PDSliderClass",
          .left = left,
          .top = 15,
          .width = width,
          .height = 16,
          .items = {Int("Minimum", minimum), Int("Maximum", maximum), Int("Value", value), Int("LineStep", 1),
                    Int("PageStep", 1), Bool("LiveScroll", true)},
          .events = {"ValueChanged"}};
}

// The picture canvases are square (side x side), take no focus and erase their background.
LayoutRow Megaphone(int pos, const char* name, int left, int top, int side, const char* picture,
                    std::vector<fw::String> events) {
  return {.pos = pos,
          .name = name,
          .className = "Canvas",
          .left = left,
          .top = top,
          .width = side,
          .height = side,
          .picture = picture,
          .items = {Bool("AcceptFocus", false), Bool("AcceptTabs", false), Bool("UseFocusRing", false),
                    Bool("EraseBackground", true)},
          .events = std::move(events)};
}

// The rectangle behind the keys first, then the keys by index, each black key right after the
// white key above it, so black keys lie in front of the two white keys they overlap.
std::vector<LayoutRow> Rows() {
  std::vector<LayoutRow> rows;
  // Positions count up from 1 with each row pushed: the rectangle is 1, the 36 keys are 2 to 37,
  // the sliders 38 and 39, and the canvases 40 to 42.
  int pos = 0;
  rows.push_back({.pos = ++pos,
                  .name = "KeyboardRectangle",
                  .className = "RoundRectangle",
                  .left = 20,
                  .top = 42,
                  .width = 499,
                  .height = 101,
                  .items = {Col("FillColor", kPanelColour), Col("BorderColor", kPanelColour), Int("BorderWidth", 0),
                            Int("OvalWidth", 8), Int("OvalHeight", 8)}});
  for (int k = 0; k < KeyboardWindow::kKeys; ++k) {
    if (KeyboardWindow::IsBlack(k)) continue;
    rows.push_back(KeyRow(++pos, k));
    // k = 2 pushes WhiteKey2 and then BlackKey1, and k = 35 pushes WhiteKey35 and then BlackKey34.
    // k = 0 has no key below it, so it pushes only itself.
    if (k > 0 && KeyboardWindow::IsBlack(k - 1)) rows.push_back(KeyRow(++pos, k - 1));
  }
  // Event_Open replaces the velocity slider's designed 64 with 96. The instrument slider's value,
  // 1 to 128, goes straight to SetInstrument.
  rows.push_back(Slider(++pos, "NoteVelocitySlider", 338, 145, 0, 127, 64));
  rows.push_back(Slider(++pos, "pianoNoteSlider", 59, 200, 1, 128, 1));
  rows.push_back(Megaphone(++pos, "Canvas1", 310, 14, 16, "megaphoneSmallUp", {"MouseDown"}));
  rows.push_back(Megaphone(++pos, "Canvas2", 25, 9, 24, "musicNoteUp", {}));
  rows.push_back(Megaphone(++pos, "Canvas3", 495, 11, 24, "keyboardMegaphoneUp", {"MouseDown"}));
  return rows;
}

// Only the sliders and the two megaphones go through the table. The keys and the rectangle are
// bound in BindKeys because their handlers need the key index.
const HandlerTable<KeyboardWindow>& Handlers() {
  static const HandlerTable<KeyboardWindow> table = {
      PD_HANDLER(KeyboardWindow, NoteVelocitySlider, ValueChanged),
      PD_HANDLER(KeyboardWindow, pianoNoteSlider, ValueChanged),
      PD_HANDLER(KeyboardWindow, Canvas1, MouseDown),
      PD_HANDLER(KeyboardWindow, Canvas3, MouseDown),
  };
  return table;
}

}  // namespace

const fw::ClassInfo& KeyboardWindow::Class() {
  static const fw::ClassInfo info("KeyboardWindow", &fw::ContainerControl::Class(), {}, {});
  return info;
}

bool KeyboardWindow::IsBlack(int index) {
  // Semitones 1, 3, 6, 8 and 10 of each octave, counted from index 0, are black; over 36 keys that
  // gives 15 black and 21 white.
  switch (index % 12) {
    case 1:
    case 3:
    case 6:
    case 8:
    case 10:
      return true;
    default:
      return false;
  }
}

int KeyboardWindow::KeyLeft(int index) {
  // The key below a black one, index - 1, is always white. Example: index 13 gives KeyLeft(12) +
  // 13 = 59 + 140 + 13 = 212.
  if (IsBlack(index)) return KeyLeft(index - 1) + 13;
  // The white key w places from the left: 7 to an octave.
  static constexpr int kWhiteInOctave[12] = {0, -1, 1, -1, 2, 3, -1, 4, -1, 5, -1, 6};
  // Example: index 16 has kWhiteInOctave[4] = 2, so w = 7 + 2 = 9 and the key's left edge is 59 +
  // 180 = 239. The last key, 35, gets w = 20 and lands at 459.
  const int w = 7 * (index / 12) + kWhiteInOctave[index % 12];
  return 59 + 20 * w;
}

void KeyboardWindow::SetKeyStateForTest(std::function<bool(int)> keyDown) {
  KeyState() = std::move(keyDown);
}

void KeyboardWindow::Layout() {
  SetWidth(539);
  SetHeight(163);
  SetAcceptFocus(false);
  SetEraseBackground(true);
}

void KeyboardWindow::CreateControls() {
  CreateRows(*this, Rows(), Handlers());
  // Keypressed resets Timer1's period; leaveCheck's period is 1. BindKeys must come after
  // CreateRows, since it looks up the controls CreateRows made.
  fw::BindEvent(PanelMembers::AddTimer(*this, "Timer1", 0, 250), "Action", this, &KeyboardWindow::Timer1_Action);
  fw::BindEvent(PanelMembers::AddTimer(*this, "leaveCheck", 0, 1), "Action", this,
                &KeyboardWindow::LeaveCheck_Action);
  BindKeys();
}

// The keys and the rectangle behind them pass their clicks on to the panel, and tell it where
// the mouse goes.
void KeyboardWindow::BindKeys() {
  // A press on any key or on the rectangle plays Note, which the hover handlers have already set
  // for the key under the mouse.
  auto clicks = [this](fw::Object& control) {
    control.InstallEventHandler<bool(int, int)>("MouseDown", [this](int x, int y) { return Event_MouseDown(x, y); });
  };
  auto& rectangle = Member<fw::RoundRectangle>(*this, "KeyboardRectangle");
  clicks(rectangle);
  // The rectangle counts as a keyboard control, so moving from a key onto the gap behind it does
  // not end the clicked notes.
  rectangle.InstallEventHandler<void()>("MouseEnter", [this] { EnteredAKeyboardControl(); });
  rectangle.InstallEventHandler<void()>("MouseExit", [this] { LeftAKeyboardControl(); });
  for (int k = 0; k < kKeys; ++k) {
    auto& key = Member<fw::RoundRectangle>(*this, KeyName(k).c_str());
    clicks(key);
    if (IsBlack(k)) {
      key.InstallEventHandler<void()>("MouseEnter", [this, k] { BlackKey_MouseEnter(k); });
      key.InstallEventHandler<void()>("MouseExit", [this, k] { BlackKey_MouseExit(k); });
    } else {
      key.InstallEventHandler<void()>("MouseEnter", [this, k] { WhiteKey_MouseEnter(k); });
      key.InstallEventHandler<void()>("MouseExit", [this, k] { WhiteKey_MouseExit(k); });
    }
  }
}

void KeyboardWindow::PageShown() {
  if (playerSetUp_) return;
  playerSetUp_ = true;
  Player();
}

void KeyboardWindow::Event_Open() {
  notes_.InitializeNotes();
  notes_.NoteVelocity = 96;
  // NoteVelocity is set directly, so it does not depend on SetValue firing ValueChanged.
  Member<fw::Slider>(*this, "NoteVelocitySlider").SetValue(notes_.NoteVelocity);
  notes_.InitializeKeys();
  SetHasBackColor(true);
  SetBackColor(kPanelColour);
}

void KeyboardWindow::Event_Paint(fw::Graphics& g) {
  g.ForeColor = fw::Color(255, 0, 16);
  g.PenWidth = 4;
  g.PenHeight = 3;
  // The border is drawn inside the panel's own bounds with a pen 4 wide and 3 high.
  g.DrawRoundRect(0, 0, g.Width(), g.Height(), 10, 10);
}

bool KeyboardWindow::Event_MouseDown(int /*x*/, int /*y*/) {
  notes_.Click(Player());
  return false;
}

bool KeyboardWindow::Event_KeyDown(const fw::String& key) {
  Keypressed(key);
  return false;
}

void KeyboardWindow::Keypressed(const fw::String& typed) {
  // Only a note that started and was registered turns polling on; the repeat of a held key returns
  // here and leaves Timer1 as it is.
  if (!notes_.Keypressed(typed, Player())) return;
  auto& timer = Member<fw::Timer>(*this, "Timer1");
  timer.SetMode(fw::Timer::kModeMultiple);
  timer.SetPeriod(100);
}

void KeyboardWindow::Timer1_Action() {
  // When no typed note remains registered, the poll turns itself off until the next Keypressed
  // starts it again.
  if (!notes_.PollReleases(KeyDown, Player())) {
    Member<fw::Timer>(*this, "Timer1").SetMode(fw::Timer::kModeOff);
  }
}

void KeyboardWindow::KeyboardRectangle_MouseExit() {
  notes_.LeaveKeyboard(Player());
}

// Moving from one key to the next, or between a key and the rectangle behind it, leaves one
// control and enters another at once: only a leave that no enter follows leaves the keyboard.
void KeyboardWindow::LeftAKeyboardControl() {
  // Single shot: unless an enter turns it off before it fires, LeaveCheck_Action silences every
  // clicked note.
  Member<fw::Timer>(*this, "leaveCheck").SetMode(fw::Timer::kModeSingle);
}

void KeyboardWindow::EnteredAKeyboardControl() {
  Member<fw::Timer>(*this, "leaveCheck").SetMode(fw::Timer::kModeOff);
}

void KeyboardWindow::LeaveCheck_Action() {
  KeyboardRectangle_MouseExit();
}

void KeyboardWindow::WhiteKey_MouseEnter(int index) {
  EnteredAKeyboardControl();
  notes_.EnterWhiteKey(index);
  Member<fw::RoundRectangle>(*this, KeyName(index).c_str()).SetFillColor(kWhiteUnderMouse);
}

void KeyboardWindow::WhiteKey_MouseExit(int index) {
  // WhiteNote is kept, so a press on the rectangle just past the key still plays that key's note.
  LeftAKeyboardControl();
  Member<fw::RoundRectangle>(*this, KeyName(index).c_str()).SetFillColor(kWhite);
}

void KeyboardWindow::BlackKey_MouseEnter(int index) {
  EnteredAKeyboardControl();
  notes_.EnterBlackKey(index);
  Member<fw::RoundRectangle>(*this, KeyName(index).c_str()).SetFillColor(kBlackUnderMouse);
}

void KeyboardWindow::BlackKey_MouseExit(int index) {
  LeftAKeyboardControl();
  // Note falls back to the white key entered last, which lies under this black key's edge.
  notes_.ExitBlackKey();
  Member<fw::RoundRectangle>(*this, KeyName(index).c_str()).SetFillColor(kBlack);
}

void KeyboardWindow::NoteVelocitySlider_ValueChanged() {
  // Only notes started after the change use the new velocity.
  notes_.NoteVelocity = Member<fw::Slider>(*this, "NoteVelocitySlider").Value();
}

void KeyboardWindow::pianoNoteSlider_ValueChanged() {
  Player().SetInstrument(Member<fw::Slider>(*this, "pianoNoteSlider").Value());
}

bool KeyboardWindow::Canvas1_MouseDown(int, int) {
  // The small megaphone sets velocity 0 and the large one sets 127; both write notes_ as well as
  // moving the slider.
  Member<fw::Slider>(*this, "NoteVelocitySlider").SetValue(0);
  notes_.NoteVelocity = 0;
  return false;
}

bool KeyboardWindow::Canvas3_MouseDown(int, int) {
  Member<fw::Slider>(*this, "NoteVelocitySlider").SetValue(127);
  notes_.NoteVelocity = 127;
  return false;
}

}  // namespace pd
