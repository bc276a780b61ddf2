// The calendar panel: its start state whichever of the popup and the year field opens first,
// "Next", "Previous" and "Today" keeping the popup and the year field in step with the
// calendar, typing a year, the little arrows at the ends of the four-digit years, and the
// year field's key filter with its beep.
#include "accessories/CalContainer.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "accessories/Calendar.h"
#include "fakes/RecordingGraphics.h"
#include "framework/Beep.h"
#include "framework/ClassRegistry.h"
#include "framework/EditField.h"
#include "framework/PopupMenu.h"
#include "framework/Window.h"
#include "mainwindow/RegisterProgramClasses.h"

namespace {

class CalendarPanel : public ::testing::Test {
 protected:
  void SetUp() override { pd::RegisterProgramClasses(); }
  void TearDown() override {
    host_.reset();
    fw::Date::SetClockForTest(nullptr);
  }

  void Build(int y, int m, int d) {
    fw::Date::SetClockForTest([=] { return fw::Date::Fields{y, m, d, 8, 0, 0}; });
    host_ = std::make_unique<fw::Window>();
    host_->SetWidth(700);
    host_->SetHeight(600);
    auto object = fw::ClassRegistry::New("CalContainer");
    panel_ = dynamic_cast<pd::CalContainer*>(object.get());
    ASSERT_NE(panel_, nullptr);
    host_->AddControl("CalContainer1", std::move(object));
    host_->Construct();
  }

  pd::Calendar& Cal() { return *panel_->Find<pd::Calendar>("Canvas1"); }
  fw::EditField& Year() { return *panel_->Find<fw::EditField>("Year"); }
  fw::PopupMenu& Months() { return *panel_->Find<fw::PopupMenu>("Months"); }

  // The calendar's month and the two controls, as "year-month popup=index field=text".
  std::string State() {
    return std::to_string(Cal().CalendarDate->Year()) + "-" + std::to_string(Cal().CalendarDate->Month()) +
           " popup=" + std::to_string(Months().ListIndex()) + " field=" + Year().Text();
  }

  // Moves the calendar elsewhere without touching the controls.
  void ShowElsewhere() { Cal().SetDate(std::make_shared<fw::Date>(1999, 7, 1)); }

  std::unique_ptr<fw::Window> host_;
  pd::CalContainer* panel_ = nullptr;
};

TEST_F(CalendarPanel, StartsOnTheCurrentMonthWhicheverControlOpensFirst) {
  struct Case {
    int y, m, d;
    const char* expected;
  };
  const Case cases[] = {
      {2026, 12, 12, "2026-12 popup=11 field=2026"},
      {2026, 1, 31, "2026-1 popup=0 field=2026"},  // the popup's Open changes nothing in January
      {2024, 3, 31, "2024-3 popup=2 field=2024"},  // built on the 31st
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    Build(c.y, c.m, c.d);
    EXPECT_EQ(State(), c.expected) << "popup first (the layout's order)";
    EXPECT_FALSE(panel_->ChangedByCode());
    // The other order: the field opens before the popup.
    panel_->SetChangedByCode(true);
    Year().SetText("");
    Months().SetListIndex(5);
    panel_->SetChangedByCode(false);
    ShowElsewhere();
    panel_->Year_Open();
    panel_->Months_Open();
    EXPECT_EQ(State(), c.expected) << "field first";
  }
}

TEST_F(CalendarPanel, NextPreviousAndTodayAcrossAYearEnd) {
  Build(2026, 12, 31);
  panel_->PushButton2_Action();
  EXPECT_EQ(State(), "2027-1 popup=0 field=2027");
  panel_->PushButton3_Action();
  panel_->PushButton3_Action();
  EXPECT_EQ(State(), "2026-11 popup=10 field=2026") << "from the 31st, November is not skipped";
  panel_->PushButton3_Action();
  EXPECT_EQ(State(), "2026-10 popup=9 field=2026");
  EXPECT_FALSE(panel_->ChangedByCode());
  panel_->PushButton1_Action();
  EXPECT_EQ(State(), "2026-12 popup=11 field=2026");
}

TEST_F(CalendarPanel, TypingAYear) {
  Build(2026, 5, 31);
  struct Step {
    const char* text;
    const char* expected;
  };
  const Step steps[] = {
      {"", "2026-5 popup=4 field="},          {"2", "2026-5 popup=4 field=2"},
      {"20", "2026-5 popup=4 field=20"},      {"201", "2026-5 popup=4 field=201"},
      {"2010", "2010-5 popup=4 field=2010"},  {"20101", "2010-5 popup=4 field=20101"},
      {"0000", "0-5 popup=4 field=0000"},     {"0099", "99-5 popup=4 field=0099"},
  };
  for (const Step& s : steps) {
    Year().SetText(s.text);
    EXPECT_EQ(State(), s.expected);
  }
  // Choosing a month takes whatever year number the field holds.
  Year().SetText("20");
  Months().SetListIndex(1);
  EXPECT_EQ(State(), "20-2 popup=1 field=20");
  Year().SetText("");
  Months().SetListIndex(3);
  EXPECT_EQ(State(), "0-4 popup=3 field=");
  // On the 31st February stays February.
  Year().SetText("2027");
  Months().SetListIndex(1);
  EXPECT_EQ(State(), "2027-2 popup=1 field=2027");
}

TEST_F(CalendarPanel, ArrowsAtTheEndsOfTheFourDigitYears) {
  Build(2026, 6, 15);
  struct Case {
    const char* start;
    bool up;
    const char* text;
    int calendarYear;  // where the calendar stands afterwards
  };
  const Case cases[] = {
      {"2009", true, "2010", 2010},
      {"9999", true, "10000", 9999},
      {"1000", false, "999", 1000},
      {"", true, "1", -1},
      {"", false, "-1", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    Year().SetText(c.start);
    const int before = Cal().CalendarDate->Year();
    c.up ? panel_->LittleArrows1_Up() : panel_->LittleArrows1_Down();
    EXPECT_EQ(Year().Text(), c.text);
    EXPECT_EQ(Cal().CalendarDate->Year(), c.calendarYear < 0 ? before : c.calendarYear);
    EXPECT_EQ(Cal().CalendarDate->Month(), 6);
  }
}

TEST_F(CalendarPanel, TheYearFieldTakesDigitsAndBackspaceAndBeepsAtTheRest) {
  Build(2026, 6, 15);
  for (const char* key : {"0", "5", "9", "\b"}) {
    const int beeps = fw::BeepCount();
    EXPECT_FALSE(panel_->Year_KeyDown(key)) << "let through";
    EXPECT_EQ(fw::BeepCount(), beeps);
  }
  for (const char* key : {"a", ".", "-", " ", "\t", "\r", "\x03", "\x1c", "\x1f", "\x7f", "\xc3\xa9"}) {
    const int beeps = fw::BeepCount();
    EXPECT_TRUE(panel_->Year_KeyDown(key)) << "discarded";
    EXPECT_EQ(fw::BeepCount(), beeps + 1);
  }
}

TEST_F(CalendarPanel, YearsBeyondTheIntegerRangeSaturate) {
  EXPECT_EQ(pd::CalContainer::YearNumber("99999999999"), INT_MAX);
  EXPECT_EQ(pd::CalContainer::YearNumber("-99999999999"), INT_MIN);
  EXPECT_EQ(pd::CalContainer::YearNumber("2010abc"), 2010);
  EXPECT_EQ(pd::CalContainer::YearNumber(""), 0);
  Build(2026, 6, 15);
  Year().SetText("99999999999");
  Months().SetListIndex(2);
  EXPECT_GT(Cal().CalendarDate->Year(), 1000000000);
  fw::RecordingGraphics g(533, 418);
  Cal().DrawCalendarInto(g);
  EXPECT_EQ(Cal().CalendarDate->Day(), 1);
}

}  // namespace
