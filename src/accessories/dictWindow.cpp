/*
 * Builds the dictionary panel: a one-line input field, a read-only scrolling field for results, a
 * status line and a search button, laid out from rows and bound through a handler table. Character
 * code 13 or 3 in the input field, or a press of the button, runs safeSearcher. safeSearcher
 * checks the word with DictWordFilter, then the network state, and only then passes the word to
 * the DictSocket created on Open. Leaving the page stops a running look-up.
 */
#include "accessories/dictWindow.h"

#include "accessories/DictWordFilter.h"
#include "assets/Pictures.h"
#include "framework/BevelButton.h"
#include "framework/EditField.h"
#include "framework/StaticText.h"
#include "framework/Text.h"
#include "layout/HandlerTable.h"
#include "layout/LayoutValues.h"
#include "layout/MemberLookup.h"
#include "platform/network/NetworkStatus.h"

#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace pd {
namespace {

using namespace layout;

std::vector<LayoutRow> Rows() {
  // EditField2 is the input: one line, editable, 32 pt. EditField1 is the output: multi-line,
  // styled and read-only, with a vertical scroll bar. wordCopyText starts as the prompt and then
  // serves as the status line.
  return {
      {.pos = 1,
       .name = "EditField2",
       .className = "EditField",
       .left = 118,
       .top = 78,
       .width = 403,
       .height = 49,
       .items = {Str("TextFont", "Comic Sans MS"), Int("TextSize", 32), Bool("Bold", true),
                 Rgb("TextColor", 0xFFFFFF), Rgb("BackColor", 0xFF0D1C), Bool("Border", false),
                 Bool("MultiLine", false), Bool("Styled", false), Int("Alignment", 1), Bool("ReadOnly", false),
                 Bool("AcceptTabs", false), Int("LimitText", 0), Bool("UseFocusRing", false),
                 Bool("LockLeft", true), Bool("LockTop", true), Bool("LockRight", true)},
       .events = {"Open", "KeyDown"}},
      {.pos = 2,
       .name = "EditField1",
       .className = "EditField",
       .left = 20,
       .top = 147,
       .width = 588,
       .height = 273,
       .items = {Str("TextFont", "Comic Sans MS"), Int("TextSize", 16), Bool("Bold", true),
                 Rgb("TextColor", 0xFFFFFF), Rgb("BackColor", 0x940D1C), Bool("Border", false),
                 Bool("MultiLine", true), Bool("Styled", true), Bool("ScrollBarVertical", true),
                 Int("Alignment", 0), Bool("ReadOnly", true), Bool("AcceptTabs", true), Int("LimitText", 0),
                 Bool("UseFocusRing", false), Bool("LockLeft", true), Bool("LockTop", true),
                 Bool("LockRight", true), Bool("LockBottom", true)}},
      {.pos = 3,
       .name = "wordCopyText",
       .className = "StaticText",
       .left = 75,
       .top = 9,
       .width = 533,
       .height = 35,
       .items = {Str("Text", "Type a word..."), Str("TextFont", "Courier"), Int("TextSize", 18), Bool("Bold", true),
                 Rgb("TextColor", 0xFFFFFF), Int("TextAlign", 2), Bool("LockLeft", true), Bool("LockTop", true),
                 Bool("LockRight", true)}},
      {.pos = 4,
       .name = "startLetterText",
       .className = "StaticText",
       .left = 18,
       .top = 3,
       .width = 36,
       .height = 35,
       .items = {Str("Text", ""), Str("TextFont", "Verdana"), Int("TextSize", 20), Bool("Bold", true),
                 Rgb("TextColor", 0xFFFFFF), Int("TextAlign", 1), Bool("LockLeft", true), Bool("LockTop", true)}},
      {.pos = 5,
       .name = "BevelButton1",
       .className = "BevelButton",
       .left = 533,
       .top = 78,
       .width = 75,
       .height = 49,
       .items = {Str("Caption", ""), Str("TextFont", "Comic Sans MS"), Int("TextSize", 24), Bool("Bold", true),
                 Int("Bevel", 3), Int("ButtonType", 0), Int("CaptionAlign", 2), Int("CaptionPlacement", 2),
                 Int("CaptionDelta", 4), Int("IconAlign", 1), Int("IconDX", 0), Int("IconDY", 0), Int("HasMenu", 0),
                 Bool("Value", false), Bool("AcceptFocus", false), Bool("LockTop", true), Bool("LockRight", true)},
       .events = {"Action", "Open"}},
  };
}

const HandlerTable<dictWindow>& Handlers() {
  // Only EditField2 and BevelButton1 have handlers; the other rows list no events.
  static const HandlerTable<dictWindow> table = {
      PD_HANDLER(dictWindow, EditField2, Open),
      PD_HANDLER(dictWindow, EditField2, KeyDown),
      PD_HANDLER(dictWindow, BevelButton1, Action),
      PD_HANDLER(dictWindow, BevelButton1, Open),
  };
  return table;
}

}  // namespace

dictWindow::dictWindow() = default;
dictWindow::~dictWindow() = default;

const fw::ClassInfo& dictWindow::Class() {
  static const fw::ClassInfo info("dictWindow", &fw::ContainerControl::Class(), {}, {});
  return info;
}

void dictWindow::Layout() {
  SetWidth(628);
  SetHeight(433);
  SetEraseBackground(true);
  SetAcceptFocus(false);
  SetAcceptTabs(false);
  SetUseFocusRing(false);
}

void dictWindow::CreateControls() {
  CreateRows(*this, Rows(), Handlers());
  // The button's icon comes with it; its Open sets it again.
  Member<fw::BevelButton>(*this, "BevelButton1").SetIcon(binocularsUp());
}

void dictWindow::Event_Open() {
  // The socket is made on Open, not in CreateControls. Until then socket1_ is null, which both
  // Event_Deactivate and safeSearcher check for.
  SetBackdrop(dictWindowBack2());
  socket1_ = std::make_unique<DictSocket>();
  // The socket is handed the read-only results field; the input field EditField2 is not given to
  // it.
  socket1_->theField = &Member<fw::EditField>(*this, "EditField1");
}

// Raised when the dictionary's page is left: a look-up under way stops, so no connection
// outlives the page and the status line says the look-up was stopped instead of "Looking...".
void dictWindow::Event_Deactivate() {
  // The null check covers a deactivation that comes before any Open has created the socket.
  if (socket1_ != nullptr) socket1_->Stop();
}

void dictWindow::EditField2_Open() {
  // Focus goes to the input when it is created, so typing needs no click first.
  Member<fw::EditField>(*this, "EditField2").SetFocus();
}

bool dictWindow::EditField2_KeyDown(const fw::String& key) {
  // Asc gives the code of the key's first character; 13 is carriage return, and 3 also starts a
  // search.
  const int32_t code = fw::Asc(key);
  if (code == 13 || code == 3) safeSearcher();
  return false;  // the field handles every key itself as well
}

void dictWindow::BevelButton1_Action() {
  safeSearcher();
}

void dictWindow::BevelButton1_Open() {
  Member<fw::BevelButton>(*this, "BevelButton1").SetIcon(binocularsUp());
}

void dictWindow::safeSearcher() {
  // Nothing trims or changes the text first, so spaces and control characters reach the filter as
  // typed.
  const fw::String word = Member<fw::EditField>(*this, "EditField2").Text();
  auto& status = Member<fw::StaticText>(*this, "wordCopyText");
  const fw::String refusal = DictWordFilter::Refusal(word);
  // Any refusal stops here, before the network is consulted or the socket touched; the message
  // replaces the status line.
  if (!refusal.empty()) {
    status.SetText(refusal);
    return;
  }
  pf::NetworkStatus& network = pf::NetworkStatus::Installed();
  const int ppp = network.PPPStatus();
  // Not connected is reported only when PPPStatus is neither 5 nor 0 and there is no local
  // address. With status 5 or 0, or with any local address, the search goes ahead.
  if (ppp != 5 && ppp != 0 && network.LocalAddress().empty()) {
    status.SetText(DictWordFilter::kNotConnected);
    return;
  }
  // Set before LookUp, so the status is in place when the look-up starts; if the page is left,
  // Event_Deactivate's Stop is what changes it.
  status.SetText("Looking...");
  if (socket1_ != nullptr) socket1_->LookUp(word);
}

}  // namespace pd
