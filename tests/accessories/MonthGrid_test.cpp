// The Sunday-first month grid on the calendar panel's 533 x 418 control under its 39-pixel
// band: rows, cell sizes, the first and last cells, and days that follow each other cell by
// cell also in months with a daylight-saving change.
#include "accessories/MonthGrid.h"

#include <gtest/gtest.h>

namespace {

struct Ymd {
  int y, m, d;
};

void ExpectDay(const fw::Date& date, Ymd want) {
  EXPECT_EQ(date.Year(), want.y);
  EXPECT_EQ(date.Month(), want.m);
  EXPECT_EQ(date.Day(), want.d);
}

TEST(MonthGrid, LayoutOfMonths) {
  struct Case {
    const char* what;
    Ymd shown;
    int lead, days, rows, cellHeight;
    Ymd first, last;
  };
  const Case cases[] = {
      {"February 2009: starts on Sunday, 28 days", {2009, 2, 14}, 0, 28, 4, 93, {2009, 2, 1}, {2009, 2, 28}},
      {"March 2008: starts on Saturday", {2008, 3, 31}, 6, 31, 6, 62, {2008, 2, 24}, {2008, 4, 5}},
      {"February 2008: 29 days from a Friday", {2008, 2, 29}, 5, 29, 5, 74, {2008, 1, 27}, {2008, 3, 1}},
      {"March 2026: summer time starts on the 29th", {2026, 3, 1}, 0, 31, 5, 74, {2026, 3, 1}, {2026, 4, 4}},
      {"October 2026: summer time ends on the 25th", {2026, 10, 9}, 4, 31, 5, 74, {2026, 9, 27}, {2026, 10, 31}},
      {"November 2026: one hour back in America", {2026, 11, 30}, 0, 30, 5, 74, {2026, 11, 1}, {2026, 12, 5}},
      {"a 30-day month from a Saturday", {2025, 11, 1}, 6, 30, 6, 62, {2025, 10, 26}, {2025, 12, 6}},
      {"year 0, a leap year", {0, 2, 10}, 2, 29, 5, 74, {0, 1, 30}, {0, 3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const pd::MonthGrid grid(fw::Date(c.shown.y, c.shown.m, c.shown.d, 13, 45, 10), 533, 418, 39);
    EXPECT_EQ(grid.Lead(), c.lead);
    EXPECT_EQ(grid.Days(), c.days);
    EXPECT_EQ(grid.Rows(), c.rows);
    EXPECT_EQ(grid.CellWidth(), 75);
    EXPECT_EQ(grid.CellHeight(), c.cellHeight);
    ExpectDay(grid.CellDate(1), c.first);
    ExpectDay(grid.CellDate(grid.Rows() * 7), c.last);
    // Every cell is the day after the one before, at the same time of day, in its own column.
    for (int i = 1; i <= grid.Rows() * 7; ++i) {
      const fw::Date d = grid.CellDate(i);
      EXPECT_EQ(d.DayOfWeek(), (i - 1) % 7 + 1) << i;
      EXPECT_EQ(d.Hour(), 13);
      if (i > 1) {
        fw::Date next = grid.CellDate(i - 1);
        next.SetDay(next.Day() + 1);
        EXPECT_EQ(next, d) << i;
      }
    }
  }
}

TEST(MonthGrid, CellUnderAPoint) {
  const pd::MonthGrid grid(fw::Date(2008, 3, 1), 533, 418, 39);
  struct Case {
    int x, y;
    bool inGrid;
    int column, row;
    Ymd day;
  };
  const Case cases[] = {
      {10, 50, true, 1, 1, {2008, 2, 24}},
      {80, 110, true, 2, 2, {2008, 3, 3}},
      {80, 101, true, 2, 1, {2008, 2, 25}},   // the last pixel of the first row
      {80, 102, true, 2, 2, {2008, 3, 3}},    // the line between the rows: the row below
      {75, 50, true, 1, 1, {2008, 2, 24}},    // the line between columns: the column on its left
      {0, 50, true, 0, 1, {2008, 2, 23}},     // the frame's left edge: the day before Sunday
      {530, 50, true, 8, 1, {2008, 3, 2}},    // right of the grid: the next row's Sunday
      {10, 39, false, 0, 0, {0, 0, 0}},
      {10, 0, false, 0, 0, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    int column = 0, row = 0;
    ASSERT_EQ(grid.CellAt(c.x, c.y, column, row), c.inGrid);
    if (!c.inGrid) continue;
    EXPECT_EQ(column, c.column);
    EXPECT_EQ(row, c.row);
    ExpectDay(grid.DateAt(column, row), c.day);
  }
}

TEST(MonthGrid, DaysInMonth) {
  EXPECT_EQ(pd::MonthGrid::DaysInMonth(2008, 2), 29);
  EXPECT_EQ(pd::MonthGrid::DaysInMonth(1900, 2), 28);
  EXPECT_EQ(pd::MonthGrid::DaysInMonth(2000, 2), 29);
  EXPECT_EQ(pd::MonthGrid::DaysInMonth(2026, 12), 31);
  EXPECT_EQ(pd::MonthGrid::DaysInMonth(2026, 4), 30);
}

}  // namespace
