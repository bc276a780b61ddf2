/*
 * Builds the analog clock panel from two tables: Rows describes the clock control C1 and the timer
 * Timer1, Handlers ties their events to this panel's methods, and CreateControls makes both from
 * them. Layout sets the panel's own size and focus flags. When C1 opens it gets the face picture
 * as its backdrop, and the mask picture is drawn into the face's mask. When the panel opens, the
 * clock becomes read-only and shows seconds, and the timer is set to repeat. Each timer action
 * then hands the clock the current time.
 */
#include "accessories/AnalogClockContainer.h"

#include "accessories/Clock.h"
#include "accessories/Time.h"
#include "assets/Pictures.h"
#include "framework/Picture.h"
#include "framework/Timer.h"
#include "layout/HandlerTable.h"
#include "layout/LayoutValues.h"
#include "layout/MemberLookup.h"

#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace pd {
namespace {

using namespace layout;

std::vector<LayoutRow> Rows() {
  return {
      {.pos = 1,
       .name = "C1",
       .className = "Clock",
       .left = 0,
       .top = 0,
       .width = 128,
       .height = 128,
       .items = {Bool("Editable", true), Bool("EraseBackground", false), Bool("AcceptFocus", false),
                 Bool("AcceptTabs", false), Bool("UseFocusRing", false)},
       .events = {"Open", "TimeChanged"}},
      {.pos = 2,
       .name = "Timer1",
       .className = "Timer",
       .items = {Int("Mode", 0), Int("Period", 500)},
       .events = {"Action"}},
  };
}

// Built once on first call and shared by every panel made afterwards.
const HandlerTable<AnalogClockContainer>& Handlers() {
  static const HandlerTable<AnalogClockContainer> table = {
      PD_HANDLER(AnalogClockContainer, C1, Open),
      PD_HANDLER(AnalogClockContainer, C1, TimeChanged),
      PD_HANDLER(AnalogClockContainer, Timer1, Action),
  };
  return table;
}

}  // namespace

const fw::ClassInfo& AnalogClockContainer::Class() {
  static const fw::ClassInfo info("AnalogClockContainer", &fw::ContainerControl::Class(), {}, {});
  return info;
}

void AnalogClockContainer::Layout() {
  SetWidth(128);
  SetHeight(128);
  SetEraseBackground(false);
  SetAcceptFocus(false);
  SetAcceptTabs(false);
  SetUseFocusRing(false);
}

void AnalogClockContainer::CreateControls() {
  CreateRows(*this, Rows(), Handlers());
}

void AnalogClockContainer::C1_Open() {
  auto& clock = Member<Clock>(*this, "C1");
  const fw::PicturePtr face = ClockPic();
  clock.SetBackdrop(face);
  // The face is the catalogue's one cached picture: its mask is made once and stays.
  if (face == nullptr) return;
  // The mask is drawn only when ClockMask returns a picture; without one the face keeps whatever
  // mask it already has.
  if (const fw::PicturePtr mask = ClockMask()) face->Mask()->GetGraphics().DrawPicture(mask, 0, 0);
}

void AnalogClockContainer::Event_Open() {
  auto& clock = Member<Clock>(*this, "C1");
  clock.SetEditable(false);
  clock.SetDisplaySeconds(true);
  // The row leaves Mode at 0; switching it here to multiple makes Action repeat every Period,
  // which is 500 ms.
  Member<fw::Timer>(*this, "Timer1").SetMode(fw::Timer::kModeMultiple);
}

void AnalogClockContainer::Timer1_Action() {
  const Time now(true);
  Member<Clock>(*this, "C1").SetTime(&now);
}

}  // namespace pd
