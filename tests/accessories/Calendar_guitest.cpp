// The month calendar control at the panel's size, 533 x 418: what a paint draws (header,
// weekday names, cell colours, grid lines), today found by its day, moving between months,
// the date under a point, redrawing one day, the order of events and how they are listed.
#include "accessories/Calendar.h"

#include <gtest/gtest.h>

#include <QPaintEvent>
#include <QRect>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <ostream>

#include "fakes/RecordingGraphics.h"
#include "framework/Date.h"
#include "framework/Window.h"
#include "support/EventLoopWait.h"
#include "support/GuiKit.h"

// Rectangles in failure messages.
void PrintTo(const QRect& r, std::ostream* os) {
  *os << "(" << r.x() << ", " << r.y() << ") " << r.width() << " x " << r.height();
}

namespace {

using pd::Calendar;

bool Has(const std::vector<fw::String>& log, const fw::String& line) {
  return std::find(log.begin(), log.end(), line) != log.end();
}

int Count(const std::vector<fw::String>& log, const fw::String& start) {
  return static_cast<int>(
      std::count_if(log.begin(), log.end(), [&](const fw::String& l) { return l.rfind(start, 0) == 0; }));
}

// The rectangles a widget is asked to repaint.
class PaintLog : public QObject {
 public:
  explicit PaintLog(QWidget* widget) : widget_(widget) { widget_->installEventFilter(this); }
  ~PaintLog() override { widget_->removeEventFilter(this); }
  std::vector<QRect> rects;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) rects.push_back(static_cast<QPaintEvent*>(event)->rect());
    return false;
  }

 private:
  QWidget* widget_;
};

class CalendarControl : public ::testing::Test {
 protected:
  void SetUp() override {
    SetToday(2008, 3, 5);
    window_ = std::make_unique<fw::Window>();
    window_->SetWidth(600);
    window_->SetHeight(500);
    auto calendar = std::make_unique<Calendar>();
    calendar_ = calendar.get();
    calendar_->SetWidth(533);
    calendar_->SetHeight(418);
    // What the panel's layout writes; the control's opening replaces it.
    calendar_->SetDrawGraphics(false);
    calendar_->SetWeekdayCellColor(fw::Color(0, 0, 0));
    window_->AddControl("Canvas1", std::move(calendar));
    window_->Construct();
  }
  void TearDown() override {
    window_.reset();
    fw::Date::SetClockForTest(nullptr);
  }

  static void SetToday(int y, int m, int d) {
    fw::Date::SetClockForTest([=] { return fw::Date::Fields{y, m, d, 15, 30, 0}; });
  }

  std::vector<fw::String> Paint(int y, int m, int d) {
    calendar_->SetDate(std::make_shared<fw::Date>(y, m, d, 9, 0, 0));
    return Paint();
  }
  std::vector<fw::String> Paint() {
    fw::RecordingGraphics g(533, 418);
    calendar_->DrawCalendarInto(g);
    return g.Log();
  }

  std::unique_ptr<fw::Window> window_;
  Calendar* calendar_ = nullptr;
};

TEST_F(CalendarControl, OpeningSetsItsOwnDefaults) {
  EXPECT_TRUE(calendar_->DrawGraphics);
  EXPECT_EQ(calendar_->WeekdayCellColor, fw::Color(255, 255, 255));
  EXPECT_EQ(calendar_->headerSize, 39);
  EXPECT_EQ(calendar_->FontName, "Comic Sans MS");
  EXPECT_EQ(calendar_->SelectionType, 1);
  ASSERT_NE(calendar_->CalendarDate, nullptr);
  EXPECT_EQ(calendar_->CalendarDate->Month(), 3);
  EXPECT_FALSE(calendar_->Event_MouseDown(100, 100)) << "a click is not taken";
}

TEST_F(CalendarControl, March2008) {
  auto shown = std::make_shared<fw::Date>(2008, 3, 20, 9, 0, 0);
  calendar_->SetDate(shown);
  const auto log = Paint();
  EXPECT_EQ(shown->Day(), 1) << "the paint moves the caller's date to the 1st";
  EXPECT_EQ(shown->Hour(), 9);
  EXPECT_EQ(calendar_->cellHeight, 62);
  EXPECT_EQ(calendar_->cellWidth, 75);
  EXPECT_EQ(calendar_->DayNumberBoxHeight, 17);
  EXPECT_TRUE(Has(log, "DrawString \"March 2008\" 0 16 wrap=0 color=000000 font=Comic Sans MS size=13"));
  EXPECT_TRUE(Has(log, "DrawString \"Wednesday\" 228 37 wrap=0 color=000000 font=Comic Sans MS size=13"));
  // Top row: 24 to 29 February in grey, 1 March on the Saturday.
  EXPECT_TRUE(Has(log, "FillRect 1 41 74 62 color=cccccc"));
  EXPECT_TRUE(Has(log, "DrawString \"24\" 59 54 wrap=0 color=787878 font=Comic Sans MS size=13 bold"));
  EXPECT_TRUE(Has(log, "FillRect 376 41 74 62 color=cccccc")) << "29 February";
  EXPECT_TRUE(Has(log, "FillRect 451 41 74 62 color=ff4449")) << "1 March, a Saturday";
  EXPECT_TRUE(Has(log, "FillRect 226 103 74 62 color=f4ff3f")) << "today, 5 March";
  EXPECT_TRUE(Has(log, "FillRect 76 103 74 62 color=ffffff")) << "3 March";
  // Last row: 30 and 31 March, then 1 to 5 April in grey; the Saturday of April is grey too.
  EXPECT_TRUE(Has(log, "FillRect 1 351 74 62 color=ff4449")) << "30 March, a Sunday";
  EXPECT_TRUE(Has(log, "FillRect 451 351 74 62 color=cccccc")) << "5 April";
  EXPECT_EQ(Count(log, "FillRect"), 42);
  EXPECT_EQ(Count(log, "DrawLine"), 5 + 6);
  EXPECT_TRUE(Has(log, "DrawRect 0 40 526 372 color=444444 pen=1x1"));
}

TEST_F(CalendarControl, RowsAndCellHeights) {
  struct Case {
    int y, m;
    int rows, cellHeight;
    const char* lastFill;
  };
  const Case cases[] = {
      {2009, 2, 4, 93, "FillRect 451 320 74 93 color=ff4449"},   // 28 February, no grey cell
      {2008, 2, 5, 74, "FillRect 451 337 74 74 color=cccccc"},   // 1 March in grey
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m);
    const auto log = Paint(c.y, c.m, 1);
    EXPECT_EQ(calendar_->cellHeight, c.cellHeight);
    EXPECT_EQ(Count(log, "FillRect"), c.rows * 7);
    std::vector<fw::String> fills;
    for (const auto& l : log) {
      if (l.rfind("FillRect", 0) == 0) fills.push_back(l);
    }
    ASSERT_FALSE(fills.empty());
    EXPECT_EQ(fills.back(), c.lastFill);
    if (c.rows == 4) {
      EXPECT_EQ(Count(log, "FillRect 1 41 74 93 color=ff4449"), 1) << "1 February on Sunday";
    }
  }
}

TEST_F(CalendarControl, TodayIsFoundByItsDay) {
  // Today shows in grey as a day of the neighbouring month.
  SetToday(2008, 2, 26);
  EXPECT_TRUE(Has(Paint(2008, 3, 1), "FillRect 151 41 74 62 color=cccccc"));
  // The same day of another year is not today.
  SetToday(2009, 3, 5);
  EXPECT_TRUE(Has(Paint(2008, 3, 1), "FillRect 226 103 74 62 color=ffffff"));
  // Without graphics: no fills, no today, no lines; the numbers still come.
  SetToday(2008, 3, 5);
  calendar_->DrawGraphics = false;
  const auto bare = Paint(2008, 3, 1);
  EXPECT_EQ(Count(bare, "FillRect"), 0);
  EXPECT_EQ(Count(bare, "DrawLine"), 0);
  EXPECT_EQ(Count(bare, "DrawRect"), 0);
  EXPECT_EQ(Count(bare, "DrawString"), 1 + 7 + 42);
}

TEST_F(CalendarControl, WeekdayNameStyles) {
  struct Case {
    int style;
    const char* thursday;
  };
  const Case cases[] = {{0, "Thursday"}, {1, "Thur"}, {2, "T"}};
  for (const Case& c : cases) {
    calendar_->DayNameStyle = c.style;
    EXPECT_TRUE(Has(Paint(2008, 3, 1), fw::String("DrawString \"") + c.thursday +
                                           "\" 303 37 wrap=0 color=000000 font=Comic Sans MS size=13"))
        << c.style;
  }
  // Full names that do not fit the cells give way to the short ones, and those to initials.
  calendar_->DayNameStyle = 0;
  calendar_->FontSize = 17;  // "Wednesday" is 76 wide
  EXPECT_EQ(Count(Paint(2008, 3, 1), "DrawString \"Wed\""), 1);
  calendar_->FontSize = 40;  // "Thur" is 80 wide
  EXPECT_EQ(Count(Paint(2008, 3, 1), "DrawString \"W\""), 1);
}

TEST_F(CalendarControl, MovingBetweenMonths) {
  struct Case {
    const char* what;
    int y, m, d;
    bool next;
    int year, month;
  };
  const Case cases[] = {
      {"December to January", 2008, 12, 1, true, 2009, 1},
      {"January to December", 2009, 1, 1, false, 2008, 12},
      {"from the 31st to February", 2009, 1, 31, true, 2009, 2},
      {"from the 31st back to November", 2008, 12, 31, false, 2008, 11},
      {"from 30 March back to February", 2008, 3, 30, false, 2008, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    calendar_->SetDate(std::make_shared<fw::Date>(c.y, c.m, c.d, 9, 0, 0));  // not painted yet
    c.next ? calendar_->NextMonth() : calendar_->PreviousMonth();
    EXPECT_EQ(calendar_->CalendarDate->Year(), c.year);
    EXPECT_EQ(calendar_->CalendarDate->Month(), c.month);
  }
}

TEST_F(CalendarControl, DateUnderAPoint) {
  SetToday(2008, 1, 31);  // a day that February lacks: the clicked date must stay in its month
  Paint(2008, 3, 1);
  struct Case {
    int x, y;
    int month, day, column, row;
  };
  const Case cases[] = {{10, 50, 2, 24, 1, 1}, {80, 110, 3, 3, 2, 2}, {80, 101, 2, 25, 2, 1},
                        {80, 102, 3, 3, 2, 2},  {75, 50, 2, 24, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    const fw::DatePtr d = calendar_->DateClicked(c.x, c.y);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Year(), 2008);
    EXPECT_EQ(d->Month(), c.month);
    EXPECT_EQ(d->Day(), c.day);
    EXPECT_EQ(d->Hour(), 15) << "at the current time of day";
    EXPECT_EQ(calendar_->columnClicked, c.column);
    EXPECT_EQ(calendar_->rowClicked, c.row);
  }
  EXPECT_EQ(calendar_->DateClicked(200, 39), nullptr);
  EXPECT_EQ(calendar_->DateClicked(200, 0), nullptr);
}

// A day's redraw asks for the band of its cell's day number (where a selection shows) and
// nothing else; a day outside the six rows from the grid's first Sunday asks for nothing.
// The days are taken at the clock's time of day, as DateClicked gives them.
TEST_F(CalendarControl, RefreshDateRedrawsTheNumberBandOfTheDaysCell) {
  ASSERT_TRUE(testing_support::ShowAndWait(*window_));
  PaintLog painted(testing_support::WidgetOf(*calendar_));
  struct Case {
    const char* what;
    int year, month;  // shown
    int y, m, d;      // redrawn
    QRect band;       // empty: none
  };
  const Case cases[] = {
      {"a day of the month", 2008, 3, 2008, 3, 3, QRect(76, 104, 74, 16)},
      {"a leap day in the first row", 2008, 3, 2008, 2, 29, QRect(376, 42, 74, 16)},
      {"the last cell, in the next month", 2008, 3, 2008, 4, 5, QRect(451, 352, 74, 16)},
      {"the day after the last cell", 2008, 3, 2008, 4, 6, QRect()},
      {"the day before the first cell", 2008, 3, 2008, 2, 23, QRect()},
      {"the next year in December's fifth row", 2008, 12, 2009, 1, 3, QRect(451, 338, 74, 16)},
      {"the year before in January's first row", 2009, 1, 2008, 12, 31, QRect(226, 42, 74, 16)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    painted.rects.clear();
    calendar_->SetDate(std::make_shared<fw::Date>(c.year, c.month, 1, 9, 0, 0));
    ASSERT_TRUE(testing_support::WaitUntil([&] { return !painted.rects.empty(); })) << "the month's paint";
    painted.rects.clear();
    calendar_->RefreshDate(fw::Date(c.y, c.m, c.d, 15, 30, 0));
    if (c.band.isEmpty()) {
      testing_support::RunEventsFor(100);
      EXPECT_TRUE(painted.rects.empty());
    } else {
      ASSERT_TRUE(testing_support::WaitUntil([&] { return !painted.rects.empty(); }));
      QRect all;
      for (const QRect& r : painted.rects) all |= r;
      EXPECT_EQ(all, c.band);
    }
  }
}

TEST_F(CalendarControl, SelectedDaysAreMarked) {
  calendar_->datesSelected.push_back(nullptr);
  calendar_->datesSelected.push_back(std::make_shared<fw::Date>(2008, 3, 3, 23, 0, 0));
  EXPECT_TRUE(calendar_->DateIsSelected(fw::Date(2008, 3, 3, 1, 0, 0)));
  EXPECT_FALSE(calendar_->DateIsSelected(fw::Date(2007, 3, 3)));
  EXPECT_TRUE(Has(Paint(2008, 3, 1), "FillRect 76 103 74 17 color=3875d7"));
}

TEST_F(CalendarControl, EventsInOrderOfStart) {
  auto event = [](int h, int m, const char* text, bool allDay = false) {
    auto e = std::make_shared<pd::CalendarEvent>();
    e->EventStart = fw::Date(2008, 3, 3, h, m, 0);
    e->EventEnd = fw::Date(2008, 3, 3, h + 1, m, 0);
    e->EventText = text;
    e->AllDay = allDay;
    return e;
  };
  auto ten = event(10, 0, "ten"), nineA = event(9, 0, "nineA"), nineB = event(9, 0, "nineB");
  auto allDay = event(15, 30, "fair", true);
  for (const auto& e : {ten, nineA, nineB, allDay}) calendar_->AddEvent(e);
  ASSERT_EQ(calendar_->Events.size(), 4u);
  EXPECT_EQ(calendar_->Events[0], allDay);
  EXPECT_EQ(calendar_->Events[1], nineB);
  EXPECT_EQ(calendar_->Events[2], nineA);
  EXPECT_EQ(calendar_->Events[3], ten);
  EXPECT_EQ(allDay->EventStart.Hour(), 0);
  EXPECT_EQ(allDay->EventEnd.Minute(), 0);

  const auto log = Paint(2008, 3, 1);
  // In the cell of 3 March (left 76, top 103): text size 10, lines 12 high below the number band.
  EXPECT_TRUE(Has(log, "FillRoundRect 76 120 75 16 15 15 color=c8c8c8"));
  EXPECT_TRUE(Has(log, "DrawString \" fair\" 76 132 wrap=0 color=000000 font=Comic Sans MS size=10"));
  EXPECT_TRUE(Has(log, "DrawString \"9 AM nineB\" 76 144 wrap=0 color=000000 font=Comic Sans MS size=10"));
  EXPECT_TRUE(Has(log, "DrawString \"10 AM ten\" 76 168 wrap=0 color=000000 font=Comic Sans MS size=10"));
  EXPECT_EQ(ten->HitRect, (pd::CalendarRect{76, 156, 75, 12}));
}

TEST_F(CalendarControl, ShortenString) {
  fw::RecordingGraphics g;
  g.TextSize = 10;  // 5 pixels a character
  EXPECT_EQ(Calendar::ShortenString("abcdefghijklmno", g, 75), "abcdefghijklmno") << "exactly as wide";
  const fw::String cut = Calendar::ShortenString("abcdefghijklmnop", g, 75);
  EXPECT_EQ(cut, "abcdefghijk...");
  EXPECT_LT(g.StringWidth(cut), 75);
  EXPECT_EQ(Calendar::ShortenString("abcdef", g, 10), "...") << "even the dots do not fit";
}

}  // namespace
