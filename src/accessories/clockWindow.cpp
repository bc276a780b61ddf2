/*
 * Builds the clock panel's one text control and its 500 ms timer from layout rows, and writes the
 * current time into the text in the locale's long format. The text's Open handler fills it once at
 * creation. Later updates go through UpdateTimeDisplay, which the timer's Action calls; each call
 * replaces digClockDate_ with a fresh Date of the moment.
 */
#include "accessories/clockWindow.h"

#include "framework/LocaleTime.h"
#include "framework/StaticText.h"
#include "layout/HandlerTable.h"
#include "layout/LayoutValues.h"
#include "layout/MemberLookup.h"

#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace pd {
namespace {

using namespace layout;

std::vector<LayoutRow> Rows() {
  // Period is in milliseconds, so while the timer runs a new second reaches the text within half a
  // second.
  return {
      {.pos = 1,
       .name = "clockStaticText",
       .className = "StaticText",
       .left = 14,
       .top = 14,
       .width = 480,
       .height = 88,
       .items = {Str("Text", ""), Str("TextFont", "Courier"), Int("TextSize", 72), Bool("Bold", true),
                 Bool("Italic", false), Bool("Underline", false), Rgb("TextColor", 0x0043FD), Int("TextAlign", 1),
                 Bool("MultiLine", false)},
       .events = {"Open"}},
      {.pos = 2,
       .name = "clockDetailTimer",
       .className = "Timer",
       .items = {Int("Mode", 0), Int("Period", 500)},
       .events = {"Action"}},
  };
}

const HandlerTable<clockWindow>& Handlers() {
  static const HandlerTable<clockWindow> table = {
      PD_HANDLER(clockWindow, clockStaticText, Open),
      PD_HANDLER(clockWindow, clockDetailTimer, Action),
  };
  return table;
}

}  // namespace

const fw::ClassInfo& clockWindow::Class() {
  static const fw::ClassInfo info("clockWindow", &fw::ContainerControl::Class(), {}, {});
  return info;
}

void clockWindow::Layout() {
  SetWidth(510);
  SetHeight(113);
  SetEraseBackground(false);
  SetAcceptFocus(false);
  SetAcceptTabs(false);
  SetUseFocusRing(false);
}

void clockWindow::CreateControls() {
  CreateRows(*this, Rows(), Handlers());
}

void clockWindow::clockStaticText_Open() {
  // A passing date: digClockDate is set by the panel's own Open, after this one.
  Member<fw::StaticText>(*this, "clockStaticText").SetText(fw::LocaleLongTime(fw::Date()));
}

void clockWindow::Event_Open() {
  // From here on digClockDate_ is non-null. Each later update swaps in a new object, so a pointer
  // taken from digClockDate() no longer points at the live value after the next update.
  digClockDate_ = std::make_unique<fw::Date>();
}

void clockWindow::clockDetailTimer_Action() {
  UpdateTimeDisplay();
}

void clockWindow::UpdateTimeDisplay() {
  // A Date built without arguments reads the clock. That same moment is stored and shown, so
  // digClockDate() matches the text on screen.
  digClockDate_ = std::make_unique<fw::Date>();
  Member<fw::StaticText>(*this, "clockStaticText").SetText(fw::LocaleLongTime(*digClockDate_));
}

}  // namespace pd
