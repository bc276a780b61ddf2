/*
 * Builds the calendar panel: a Calendar canvas, Today, Next and Previous buttons, a Months popup,
 * a Year field, little arrows and a date label, all made from the Rows and Handlers tables by
 * CreateControls. The calendar's date and the two inputs are kept in step in both directions. The
 * buttons move the calendar first, then write its month and year into the popup and field. They do
 * that with changedByCode_ set, so Months_Change and Year_TextChange ignore these writes instead
 * of setting the date a second time. When the user changes the popup or the year, the calendar
 * moves to the 1st of the chosen month.
 */
#include "accessories/CalContainer.h"

#include "accessories/Calendar.h"
#include "framework/Beep.h"
#include "framework/EditField.h"
#include "framework/PopupMenu.h"
#include "framework/Text.h"
#include "layout/HandlerTable.h"
#include "layout/LayoutValues.h"
#include "layout/MemberLookup.h"

#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace pd {
namespace {

using namespace layout;

constexpr const char* kSystemFont = "System";

// Every button sits at top 430, is 75 by 20, starts hidden and disabled, and is locked to the left
// and bottom; only its position, name, left edge and caption differ (Today at 278, Next at 191,
// Previous at 104).
LayoutRow Button(int pos, const char* name, int left, const char* caption) {
  return {.pos = pos,
          .name = name,
          .className = "PushButton",
          .left = left,
          .top = 430,
          .width = 75,
          .height = 20,
          .items = {Str("Caption", caption), Bool("Visible", false), Bool("Enabled", false), Bool("LockLeft", true),
                    Bool("LockBottom", true)},
          .events = {"Action"}};
}

// The one flag `locked` sets both LockLeft and LockBottom; of the three labels, only DateSelected
// passes true.
LayoutRow Label(int pos, const char* name, int left, int top, int width, int height, const char* text, int align,
                int size, bool locked) {
  return {.pos = pos,
          .name = name,
          .className = "StaticText",
          .left = left,
          .top = top,
          .width = width,
          .height = height,
          .items = {Str("Text", text), Int("TextAlign", align), Str("TextFont", kSystemFont), Int("TextSize", size),
                    Rgb("TextColor", 0x000000), Bool("Visible", false), Bool("Enabled", false),
                    Bool("LockLeft", locked), Bool("LockBottom", locked)}};
}

// The month names are separated by carriage returns, so ListIndex 0 is January; every handler
// converts with month = ListIndex + 1 and ListIndex = month - 1.
std::vector<LayoutRow> Rows() {
  const uint32_t black = 0x000000;
  return {
      {.pos = 1,
       .name = "Canvas1",
       .className = "Calendar",
       .left = 0,
       .top = 0,
       .width = 533,
       .height = 418,
       .items = {Rgb("dayNumbersNotInMonthColor", black), Rgb("dayNumberBoxesNotInMonthColor", black),
                 Rgb("daysNotInMonthColor", black), Rgb("WeekendCellColor", black),
                 Rgb("WeekendNumberColor", black), Rgb("WeekendNumberBoxColor", black),
                 Rgb("WeekdayCellColor", black), Rgb("WeekdayNumberColor", black),
                 Rgb("WeekdayNumberBoxColor", black), Rgb("TodayCellColor", black), Int("SelectionType", 0),
                 Bool("DrawGraphics", false)},
       .events = {"Open", "Change"}},
      Button(2, "PushButton1", 278, "Today"),
      Button(3, "PushButton2", 191, "Next"),
      Button(4, "PushButton3", 104, "Previous"),
      {.pos = 5,
       .name = "Months",
       .className = "PopupMenu",
       .left = 135,
       .top = 478,
       .width = 107,
       .height = 20,
       .items = {Str("InitialValue",
                     "January\rFebruary\rMarch\rApril\rMay\rJune\rJuly\rAugust\rSeptember\rOctober\rNovember\rDecember"),
                 Int("ListIndex", 0), Str("TextFont", kSystemFont), Bool("Visible", false), Bool("Enabled", false)},
       .events = {"Open", "Change"}},
      Label(6, "StaticText1", 58, 480, 72, 18, "Month:", 2, 0, false),
      Label(7, "StaticText2", 254, 479, 38, 18, "Year:", 2, 12, false),
      {.pos = 8,
       .name = "Year",
       .className = "EditField",
       .left = 298,
       .top = 477,
       .width = 39,
       .height = 22,
       .items = {Str("Text", ""), Bool("Border", true), Bool("MultiLine", false), Bool("ScrollBarVertical", true),
                 Bool("Styled", false), Bool("Password", false), Bool("UseFocusRing", true), Bool("ReadOnly", false),
                 Bool("AcceptTabs", false), Str("TextFont", kSystemFont), Rgb("TextColor", 0x000000),
                 Rgb("BackColor", 0xFFFFFF), Int("Alignment", 0), Int("LimitText", 0), Bool("Visible", false),
                 Bool("Enabled", false)},
       .events = {"TextChange", "Open", "KeyDown"}},
      {.pos = 9,
       .name = "LittleArrows1",
       .className = "LittleArrows",
       .left = 340,
       .top = 476,
       .width = 13,
       .height = 23,
       .items = {Bool("Visible", false), Bool("Enabled", false)},
       .events = {"Up", "Down"}},
      Label(10, "DateSelected", 365, 432, 88, 16, "00/00/00", 0, 0, true),
  };
}

const HandlerTable<CalContainer>& Handlers() {
  static const HandlerTable<CalContainer> table = {
      PD_HANDLER(CalContainer, Canvas1, Open),          PD_HANDLER(CalContainer, Canvas1, Change),
      PD_HANDLER(CalContainer, PushButton1, Action),    PD_HANDLER(CalContainer, PushButton2, Action),
      PD_HANDLER(CalContainer, PushButton3, Action),    PD_HANDLER(CalContainer, Months, Open),
      PD_HANDLER(CalContainer, Months, Change),         PD_HANDLER(CalContainer, Year, TextChange),
      PD_HANDLER(CalContainer, Year, Open),             PD_HANDLER(CalContainer, Year, KeyDown),
      PD_HANDLER(CalContainer, LittleArrows1, Up),      PD_HANDLER(CalContainer, LittleArrows1, Down),
  };
  return table;
}

}  // namespace

const fw::ClassInfo& CalContainer::Class() {
  // Its own properties follow the panel's (keys from 40 on), in declaration order.
  static const fw::ClassInfo info("CalContainer", &fw::ContainerControl::Class(),
                                  {
                                      fw::Prop("ChangedByCode", &CalContainer::SetChangedByCode),
                                  },
                                  {});
  return info;
}

void CalContainer::Layout() {
  SetWidth(533);
  SetHeight(418);
  SetAcceptFocus(false);
  SetAcceptTabs(false);
  SetUseFocusRing(false);
  SetEraseBackground(true);
}

void CalContainer::CreateControls() {
  CreateRows(*this, Rows(), Handlers());
}

// Val reads the text as a number and ToInteger makes it an int; for example "2025" gives 2025.
int CalContainer::YearNumber(const fw::String& text) {
  return fw::ToInteger(fw::Val(text));
}

// The month is 1-based here, as the handlers pass ListIndex + 1.
fw::DatePtr CalContainer::MonthOf(int year, int month) {
  auto d = std::make_shared<fw::Date>();
  // The 1st first: on the 29th to the 31st a shorter month would otherwise carry the date
  // into the month after the one chosen.
  d->SetDay(1);
  d->SetYear(year);
  d->SetMonth(month);
  return d;
}

// The date is a default-made Date. The flag stays set while the field, the popup and the calendar
// are written, so the Change and TextChange handlers return early and do not rebuild the date from
// the half-updated inputs.
void CalContainer::PushButton1_Action() {
  changedByCode_ = true;
  auto d = std::make_shared<fw::Date>();
  Member<fw::EditField>(*this, "Year").SetText(fw::Str(d->Year()));
  Member<fw::PopupMenu>(*this, "Months").SetListIndex(d->Month() - 1);
  Member<Calendar>(*this, "Canvas1").SetDate(d);
  changedByCode_ = false;
}

// NextMonth runs before the flag is set; the popup and field are then read back from CalendarDate
// so they show where the calendar went. For example, month 3 gives ListIndex 2, March.
void CalContainer::PushButton2_Action() {
  auto& calendar = Member<Calendar>(*this, "Canvas1");
  calendar.NextMonth();
  changedByCode_ = true;
  Member<fw::PopupMenu>(*this, "Months").SetListIndex(calendar.CalendarDate->Month() - 1);
  Member<fw::EditField>(*this, "Year").SetText(fw::Str(calendar.CalendarDate->Year()));
  changedByCode_ = false;
}

void CalContainer::PushButton3_Action() {
  auto& calendar = Member<Calendar>(*this, "Canvas1");
  calendar.PreviousMonth();
  changedByCode_ = true;
  Member<fw::PopupMenu>(*this, "Months").SetListIndex(calendar.CalendarDate->Month() - 1);
  Member<fw::EditField>(*this, "Year").SetText(fw::Str(calendar.CalendarDate->Year()));
  changedByCode_ = false;
}

// The popup starts on the month of a default-made Date.
void CalContainer::Months_Open() {
  Member<fw::PopupMenu>(*this, "Months").SetListIndex(fw::Date().Month() - 1);
}

void CalContainer::Year_Open() {
  Member<fw::EditField>(*this, "Year").SetText(fw::Str(fw::Date().Year()));
}

// The year is read from the field as it stands, so this relies on the field already holding the
// year to show.
void CalContainer::Months_Change() {
  if (changedByCode_) return;
  const int year = YearNumber(Member<fw::EditField>(*this, "Year").Text());
  const int month = Member<fw::PopupMenu>(*this, "Months").ListIndex() + 1;
  Member<Calendar>(*this, "Canvas1").SetDate(MonthOf(year, month));
}

void CalContainer::Year_TextChange() {
  if (changedByCode_) return;
  const fw::String text = Member<fw::EditField>(*this, "Year").Text();
  // Only a four-character year moves the calendar. While "20" is being typed nothing happens; at
  // "2025" the date is set.
  if (fw::Len(text) != 4) return;
  const int month = Member<fw::PopupMenu>(*this, "Months").ListIndex() + 1;
  Member<Calendar>(*this, "Canvas1").SetDate(MonthOf(YearNumber(text), month));
}

// Returning true swallows the key. Backspace (8) and the digits pass to the field. Any other key,
// an empty key (read as -1) or a key whose first byte is 128 or above beeps and is swallowed.
bool CalContainer::Year_KeyDown(const fw::String& key) {
  const int c = key.empty() ? -1 : static_cast<unsigned char>(key[0]);
  if (c == 8 || (c >= '0' && c <= '9')) return false;
  fw::Beep();
  return true;
}

// The text is read as a number, stepped and written back; for example "2024" with 1 becomes
// "2025". changedByCode_ stays false here, so if the field reports this write as a text change,
// Year_TextChange moves the calendar to the new year.
void CalContainer::StepYear(double by) {
  auto& field = Member<fw::EditField>(*this, "Year");
  field.SetText(fw::Str(fw::Val(field.Text()) + by));
}

void CalContainer::LittleArrows1_Up() {
  StepYear(1);
}

void CalContainer::LittleArrows1_Down() {
  StepYear(-1);
}

}  // namespace pd
