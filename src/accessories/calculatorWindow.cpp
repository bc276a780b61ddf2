/*
 * Builds the calculator panel from a table of layout rows and routes each key's events to member
 * handlers, leaving all arithmetic to the CalculatorEngine in engine_. CreateControls creates the
 * rows and, through the LayoutBuilder callback, binds each event. Hover events go to one shared
 * pair of handlers; other events are looked up by array or control name in KeyHandlers. Event_Open
 * sizes the engine to the number of characters that fit the display in its font. Each pressed key
 * runs on a copy of the engine in Key, which blinks the key, commits the copy and repaints the
 * display only when the engine accepts the key.
 */
#include "accessories/calculatorWindow.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "framework/BevelButton.h"
#include "framework/Picture.h"
#include "framework/RedrawNow.h"
#include "framework/StaticText.h"
#include "framework/Text.h"
#include "layout/LayoutBuilder.h"
#include "layout/LayoutValues.h"
#include "layout/MemberLookup.h"
#include "platform/Delay.h"

#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace pd {
namespace {

using namespace layout;

// The look every key shares; `size` is its caption's point size.
std::vector<LayoutItem> KeyItems(const char* caption, int size, int bevel = 3) {
  // Every key starts from these items. ArrayKey appends Name and Index, and ButtonDel adds Visible
  // and Enabled.
  return {Str("Caption", caption), Int("Bevel", bevel),        Int("CaptionAlign", 3), Int("CaptionPlacement", 1),
          Int("CaptionDelta", 0),  Int("HasMenu", 0),          Bool("Value", false),   Int("ButtonType", 0),
          Bool("AcceptFocus", false), Str("TextFont", "System"), Int("TextSize", size), Bool("Bold", true)};
}

// An element of a control array: registered as "Name(i)", named Name with its Index.
LayoutRow ArrayKey(int pos, const char* array, int index, const char* caption, int left, int top, int width,
                   int height) {
  // Caption size 16 is used for every array key; only ButtonEquals uses 24.
  std::vector<LayoutItem> items = KeyItems(caption, 16);
  items.push_back(Str("Name", array));
  items.push_back(Int("Index", index));
  // The row name carries the index, as in Num(3), while the Name item holds the bare array name.
  // CreateControls strips the part from "(" on to find the handler, so the two forms must agree.
  return {.pos = pos,
          .name = fw::String(array) + "(" + std::to_string(index) + ")",
          .className = "BevelButton",
          .left = left,
          .top = top,
          .width = width,
          .height = height,
          .items = std::move(items),
          .events = {"Action", "MouseEnter", "MouseExit"}};
}

std::vector<LayoutRow> Rows() {
  // Hover events for the keys not made through ArrayKey, which sets the same three itself.
  const std::vector<fw::String> hover = {"Action", "MouseEnter", "MouseExit"};
  // The key pitch is 41 px across (37 + 4 gap) and 42 px down (37 + 5). So Num(0) spans two
  // columns (37 + 4 + 37 = 78) and ButtonEquals two rows (37 + 5 + 37 = 79).
  std::vector<LayoutRow> rows = {
      ArrayKey(1, "Num", 0, "0", 14, 230, 78, 37),
      ArrayKey(2, "Num", 1, "1", 14, 188, 37, 37),
      ArrayKey(3, "Num", 2, "2", 55, 188, 37, 37),
      ArrayKey(4, "Num", 3, "3", 96, 188, 37, 37),
      ArrayKey(5, "Num", 4, "4", 14, 146, 37, 37),
      ArrayKey(6, "Num", 5, "5", 55, 146, 37, 37),
      ArrayKey(7, "Num", 6, "6", 96, 146, 37, 37),
      ArrayKey(8, "Num", 7, "7", 14, 104, 37, 37),
      ArrayKey(9, "Num", 8, "8", 55, 104, 37, 37),
      ArrayKey(10, "Num", 9, "9", 96, 104, 37, 37),
      {.pos = 11,
       .name = "ButtonDot",
       .className = "BevelButton",
       .left = 96,
       .top = 230,
       .width = 37,
       .height = 37,
       .items = KeyItems(".", 16),
       .events = hover},
      {.pos = 12,
       .name = "ButtonEquals",
       .className = "BevelButton",
       .left = 169,
       .top = 188,
       .width = 78,
       .height = 79,
       .items = KeyItems("=", 24),
       .events = hover},
      ArrayKey(13, "Operator", 0, "+", 210, 146, 37, 37),
      ArrayKey(14, "Operator", 1, "-", 169, 146, 37, 37),
      ArrayKey(15, "Operator", 2, "\u00D7", 210, 104, 37, 37),
      ArrayKey(16, "Operator", 3, "\u00F7", 169, 104, 37, 37),
      {.pos = 17,
       .name = "ButtonDel",
       .className = "BevelButton",
       .left = 189,
       .top = 316,
       .width = 37,
       .height = 37,
       .items = [] {
         // Bevel 0, created hidden and disabled. Its only event is Action, so no hover handlers
         // are installed for it.
         auto items = KeyItems("Del", 16, 0);
         items.push_back(Bool("Visible", false));
         items.push_back(Bool("Enabled", false));
         return items;
       }(),
       .events = {"Action"}},
      {.pos = 18,
       .name = "ButtonClear",
       .className = "BevelButton",
       .left = 14,
       .top = 62,
       .width = 119,
       .height = 37,
       .items = KeyItems("C", 16),
       .events = hover},
      {.pos = 19,
       .name = "EditField1",
       .className = "EditField",
       .left = 34,
       .top = 323,
       .width = 80,
       .height = 22,
       .items = {Rgb("TextColor", 0x000000), Rgb("BackColor", 0xFFFFFF), Bool("Border", true),
                 Bool("ScrollBarVertical", true), Str("TextFont", "System"), Int("TextSize", 12),
                 Bool("UseFocusRing", true), Bool("Visible", false), Bool("Enabled", false)},
       .events = {"KeyDown"}},
      {.pos = 20,
       .name = "StaticText1",
       .className = "StaticText",
       .left = 139,
       .top = 326,
       .width = 60,
       .height = 16,
       .items = {Str("Text", "Label:"), Str("TextFont", "System"), Int("TextSize", 12), Bool("Visible", false),
                 Bool("Enabled", false)}},
      {.pos = 21,
       .name = "Rectangle1",
       .className = "Rectangle",
       .left = 14,
       .top = 14,
       .width = 233,
       .height = 40,
       .items = {Rgb("FillColor", 0xF1FACA), Int("BorderWidth", 2), Rgb("TopLeftColor", 0x7B7B7B),
                 Rgb("BottomRightColor", 0xC3CAA3)}},
      {.pos = 22,
       .name = "Display",
       .className = "StaticText",
       .parent = "Rectangle1",
       .left = 23,
       .top = 20,
       .width = 215,
       .height = 28,
       .items = {Str("Text", "0"), Str("TextFont", "Courier"), Int("TextSize", 24), Bool("Bold", true),
                 Rgb("TextColor", 0x000000), Int("TextAlign", 2)}},
  };
  return rows;
}

using KeyHandler = void (calculatorWindow::*)(fw::BevelButton&);

// (array or control, event) -> handler; the hover pair is one handler for every key.
const std::map<std::pair<fw::String, fw::String>, KeyHandler>& KeyHandlers() {
  // Keyed by the array or control name without any "(index)", so every Num(i) maps to Num_Action
  // and every Operator(i) to Operator_Action. Hover events are not listed: CreateControls maps
  // them before looking here.
  static const std::map<std::pair<fw::String, fw::String>, KeyHandler> table = {
      {{"Num", "Action"}, &calculatorWindow::Num_Action},
      {{"ButtonDot", "Action"}, &calculatorWindow::ButtonDot_Action},
      {{"ButtonEquals", "Action"}, &calculatorWindow::ButtonEquals_Action},
      {{"Operator", "Action"}, &calculatorWindow::Operator_Action},
      {{"ButtonDel", "Action"}, &calculatorWindow::ButtonDel_Action},
      {{"ButtonClear", "Action"}, &calculatorWindow::ButtonClear_Action},
  };
  return table;
}

}  // namespace

const fw::ClassInfo& calculatorWindow::Class() {
  // Built once and shared; its parent class info is ContainerControl's.
  static const fw::ClassInfo info("calculatorWindow", &fw::ContainerControl::Class(), {}, {});
  return info;
}

void calculatorWindow::Layout() {
  // 260 × 288 pixels; the hidden controls placed at top 316 and below lie outside this height.
  SetWidth(260);
  SetHeight(288);
  SetEraseBackground(true);
  SetAcceptFocus(false);
  SetAcceptTabs(false);
  SetUseFocusRing(false);
}

void calculatorWindow::CreateControls() {
  // For each (object, control, event) the builder passes, the callback binds exactly one handler
  // or throws.
  LayoutBuilder builder(*this, [this](fw::Object& object, const fw::String& control, const fw::String& event) {
    // EditField1 is the only non-button row with events. It is bound directly because its handler
    // takes the key text and returns bool, unlike the KeyHandler signature.
    if (control == "EditField1" && event == "KeyDown") {
      fw::BindEvent(object, event, this, &calculatorWindow::EditField1_KeyDown);
      return;
    }
    // Every other event comes from a BevelButton; the reference dynamic_cast throws std::bad_cast
    // otherwise.
    auto& key = dynamic_cast<fw::BevelButton&>(object);
    KeyHandler handler = nullptr;
    if (event == "MouseEnter") {
      handler = &calculatorWindow::Key_MouseEnter;
    } else if (event == "MouseExit") {
      handler = &calculatorWindow::Key_MouseExit;
    } else {
      // For "Num(3)", find returns 3 and the prefix is "Num"; for "ButtonDot", find returns npos
      // and substr keeps the whole name.
      const fw::String array = control.substr(0, control.find('('));
      auto it = KeyHandlers().find({array, event});
      // A (name, event) pair missing from the table stops creation with BindingError rather than
      // leaving an event unbound.
      if (it == KeyHandlers().end()) throw fw::BindingError("calculatorWindow has no handler " + control + "_" + event);
      handler = it->second;
    }
    // Each installed lambda carries its own key, so one shared handler can act on whichever key
    // raised the event.
    key.InstallEventHandler<void()>(event, [this, &key, handler] { (this->*handler)(key); });
  });
  // Rows are created in the order InCreationOrder returns, not the table's order; Display names
  // Rectangle1 as its parent.
  for (const LayoutRow& row : LayoutBuilder::InCreationOrder(Rows())) builder.Create(row);
}

void calculatorWindow::Event_Open() {
  SetHasBackColor(true);
  SetBackColor(fw::Color::FromHex(0x6D9CBE));
  // DisplayChars reads the Display control's font and width, so the engine is sized here, once the
  // controls exist; any earlier engine state is discarded.
  engine_ = CalculatorEngine(DisplayChars());
  ShowDisplay();
}

int calculatorWindow::DisplayChars() {
  // Measured in the font the display really gets (the system may stand in another family
  // for "Courier"): as many of its widest result character as the box holds. Runs of
  // characters are measured, not one character times a count: advances are fractions of a
  // pixel, and one character's width is rounded.
  const auto& display = Member<fw::StaticText>(*this, "Display");
  // A 1×1 picture only supplies a Graphics to measure text with; if it cannot be made, the
  // engine's default width is used.
  fw::PicturePtr scratch = fw::Picture::New(1, 1);
  if (scratch == nullptr) return CalculatorEngine::kDisplayChars;
  fw::Graphics& g = scratch->GetGraphics();
  g.TextFont = display.TextFont();
  g.TextSize = display.TextSize();
  g.Bold = display.Bold();
  g.Italic = display.Italic();
  char widest = '0';
  int widestRun = 0;
  // The candidates are the characters a result can contain. A run of ten of each is measured, and
  // on a tie the earlier character is kept, since only a strictly wider run replaces it.
  for (char c : fw::String("0123456789.-e?")) {
    const int run = g.StringWidth(fw::String(10, c));
    if (run > widestRun) {
      widest = c;
      widestRun = run;
    }
  }
  int chars = kFewestDisplayChars;
  // Grows from 7, one character at a time, while one more widest character still fits the
  // display's width, stopping at 24. Example: at 15 px each on the 215 px display, 14 characters
  // (210 px) fit and 15 (225 px) do not, so 14 is returned. If not even 8 fit, 7 is returned
  // anyway.
  while (chars < kMostDisplayChars &&
         g.StringWidth(fw::String(static_cast<size_t>(chars) + 1, widest)) <= display.Width()) {
    ++chars;
  }
  return chars;
}

void calculatorWindow::Event_Paint(fw::Graphics& g) {
  // A 5-pixel pen draws the frame around the panel's full width and height.
  g.PenWidth = 5;
  g.PenHeight = 5;
  g.DrawRoundRect(0, 0, g.Width(), g.Height(), 2, 2);
}

void calculatorWindow::Blink(fw::BevelButton& sender) {
  // Value false draws the key released, and RedrawNow paints it before the blocking 0.03 s pause,
  // which would otherwise hide the change. Value true then restores the pressed look, since the
  // mouse is still over the key.
  sender.SetValue(false);
  fw::RedrawNow(sender);
  pf::DelayMBS(0.03);
  sender.SetValue(true);
}

template <class Press>
void calculatorWindow::Key(fw::BevelButton& sender, Press press) {
  // The key is tried on a copy: an ignored key changes nothing and does not blink; a taken
  // one blinks before its effect shows.
  CalculatorEngine next = engine_;
  if (!press(next)) return;
  Blink(sender);
  engine_ = std::move(next);
  ShowDisplay();
}

void calculatorWindow::ShowDisplay() {
  // Display is looked up by name on every call.
  Member<fw::StaticText>(*this, "Display").SetText(engine_.Display());
}

void calculatorWindow::Num_Action(fw::BevelButton& sender) {
  // Each Num key's Index equals its caption, so Num(7) gives the digit 7.
  const int digit = sender.Index();
  Key(sender, [digit](CalculatorEngine& e) { return e.Digit(digit); });
}

void calculatorWindow::ButtonDot_Action(fw::BevelButton& sender) {
  Key(sender, [](CalculatorEngine& e) { return e.Dot(); });
}

void calculatorWindow::ButtonEquals_Action(fw::BevelButton& sender) {
  Key(sender, [](CalculatorEngine& e) { return e.Equals(); });
}

void calculatorWindow::Operator_Action(fw::BevelButton& sender) {
  // Index 0 to 3 stands for +, -, × and ÷ in that order, as set in Rows; the engine interprets it.
  const int index = sender.Index();
  Key(sender, [index](CalculatorEngine& e) { return e.Operator(index); });
}

void calculatorWindow::ButtonClear_Action(fw::BevelButton& sender) {
  Key(sender, [](CalculatorEngine& e) { return e.Clear(); });
}

void calculatorWindow::ButtonDel_Action(fw::BevelButton& /*sender*/) {
  // Unlike the other keys, it works on engine_ directly, ignores whether Backspace changed
  // anything, and redraws in any case.
  engine_.Backspace();  // never blinks
  ShowDisplay();
}

void calculatorWindow::Key_MouseEnter(fw::BevelButton& sender) {
  // Value true draws the key pressed while it is hovered; Blink returns it to this state after its
  // pause.
  sender.SetValue(true);
}

void calculatorWindow::Key_MouseExit(fw::BevelButton& sender) {
  sender.SetValue(false);
}

bool calculatorWindow::EditField1_KeyDown(const fw::String& key) {
  // Shows the numeric code of the typed key's first character in the hidden label. Returning false
  // leaves the key to the field as well.
  Member<fw::StaticText>(*this, "StaticText1").SetText(fw::Str(fw::Asc(key)));
  return false;
}

}  // namespace pd
