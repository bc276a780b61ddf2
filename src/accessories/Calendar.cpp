/*
 * Draws one month as a Sunday-first grid of day cells on a canvas, with the geometry taken from
 * MonthGrid. Event_Open installs the defaults and a current date before the owner's Open handler
 * runs, and only afterwards takes headerSize from FontSize, so a font size set in that handler
 * sizes the header. Each paint rewinds CalendarDate to its month's 1st and stores the grid's cell
 * size in cellWidth and cellHeight. DateClicked, RefreshDate and the drawing helpers read those
 * stored values rather than recomputing them, so before the first paint they see zeros. NextMonth,
 * PreviousMonth and SetDate change the date and ask for a full repaint.
 */
#include "accessories/Calendar.h"

#include <cmath>

#include "framework/Text.h"

namespace pd {
namespace {

// Names are joined by "-" and read by 1-based field number through fw::NthField, so month 1 and
// weekday column 1 (Sunday) take the first name.
const char* const kMonthNames = "January-February-March-April-May-June-July-August-September-October-November-December";
const char* const kDayNames = "Sunday-Monday-Tuesday-Wednesday-Thursday-Friday-Saturday";
const char* const kShortDayNames = "Sun-Mon-Tue-Wed-Thur-Fri-Sat";

// Only the calendar day is compared and times of day are ignored, so an event at 14:30 matches its
// day's cell.
bool SameDay(const fw::Date& a, const fw::Date& b) {
  return a.Year() == b.Year() && a.Month() == b.Month() && a.Day() == b.Day();
}

// A new date (the current time of day) on `year`-`month`-`day`. The day goes to 1 first, so
// that today's day of the month never carries the date into the month after.
fw::Date CurrentTimeOn(int year, int month, int day) {
  fw::Date d;
  d.SetDay(1);
  d.SetYear(year);
  d.SetMonth(month);
  d.SetDay(day);
  return d;
}

}  // namespace

Calendar::Calendar() {
  // Slot 0 is a placeholder; DateIsSelected reads from index 1 on, so selected dates belong at
  // index 1 and after.
  datesSelected.push_back(nullptr);
}

const fw::ClassInfo& Calendar::Class() {
  // Only the Prop entries name a setter; SetDefaults, called from Event_Open, writes every one of
  // those colours and flags again, so the defaults are what is first drawn.
  static const fw::ClassInfo info(
      "Calendar", &fw::Canvas::Class(),
      {
          fw::Unwritten("CalendarDate"),
          fw::Unwritten("Image"),
          fw::Unwritten("cellHeight"),
          fw::Unwritten("cellWidth"),
          fw::Unwritten("headerSize"),
          fw::Unwritten("datesSelected"),
          fw::Unwritten("columnClicked"),
          fw::Unwritten("rowClicked"),
          fw::Unwritten("FontName", fw::PropertyType::String),
          fw::Unwritten("FontSize"),
          fw::Unwritten("colorDepth"),
          fw::Unwritten("DayNumberBoxHeight"),
          fw::Prop("dayNumbersNotInMonthColor", &Calendar::SetDayNumbersNotInMonthColor),
          fw::Prop("dayNumberBoxesNotInMonthColor", &Calendar::SetDayNumberBoxesNotInMonthColor),
          fw::Prop("daysNotInMonthColor", &Calendar::SetDaysNotInMonthColor),
          fw::Prop("WeekendCellColor", &Calendar::SetWeekendCellColor),
          fw::Prop("WeekendNumberColor", &Calendar::SetWeekendNumberColor),
          fw::Prop("WeekendNumberBoxColor", &Calendar::SetWeekendNumberBoxColor),
          fw::Prop("WeekdayCellColor", &Calendar::SetWeekdayCellColor),
          fw::Prop("WeekdayNumberColor", &Calendar::SetWeekdayNumberColor),
          fw::Prop("WeekdayNumberBoxColor", &Calendar::SetWeekdayNumberBoxColor),
          fw::Prop("SelectionType", &Calendar::SetSelectionType),
          fw::Unwritten("LastClickTicks"),
          fw::Unwritten("LastColumnClicked"),
          fw::Unwritten("LastRowClicked"),
          fw::Unwritten("version", fw::PropertyType::String),
          fw::Prop("DrawGraphics", &Calendar::SetDrawGraphics),
          fw::Unwritten("DayNameStyle"),
          fw::Prop("TodayCellColor", &Calendar::SetTodayCellColor),
          fw::Unwritten("Events"),
      },
      {fw::Ev<void(const fw::DatePtr&)>("Change"), fw::Ev<void()>("DoubleClick")});
  return info;
}

void Calendar::SetDefaults() {
  version = "1.0b1";
  colorDepth = 32;
  FontName = "Comic Sans MS";
  FontSize = 13;
  SelectionType = 1;
  DrawGraphics = true;
  dayNumbersNotInMonthColor = fw::RGB(120, 120, 120);
  dayNumberBoxesNotInMonthColor = fw::RGB(186, 186, 186);
  daysNotInMonthColor = fw::RGB(204, 204, 204);
  WeekendCellColor = fw::Color::FromHex(0xFF4449);
  WeekendNumberColor = fw::RGB(0, 0, 0);
  WeekendNumberBoxColor = fw::RGB(204, 204, 204);
  WeekdayCellColor = fw::RGB(255, 255, 255);
  WeekdayNumberColor = fw::RGB(0, 0, 0);
  WeekdayNumberBoxColor = fw::RGB(222, 222, 222);
  TodayCellColor = fw::Color::FromHex(0xF4FF3F);
}

void Calendar::Event_Open() {
  SetDefaults();
  // Created before Open is raised so the owner's handler can already read or replace CalendarDate.
  CalendarDate = std::make_shared<fw::Date>();
  RaiseEvent<void>("Open");
  // Set after Open, so a FontSize changed in the handler still sizes the header: 13 gives 39
  // pixels for the title and the day names.
  headerSize = 3 * FontSize;
}

void Calendar::NextMonth() {
  if (CalendarDate == nullptr) CalendarDate = std::make_shared<fw::Date>();
  // From the 1st, so that the 29th to the 31st never skip a shorter month.
  CalendarDate->SetDay(1);
  CalendarDate->SetMonth(CalendarDate->Month() + 1);
  Redraw();
}

void Calendar::PreviousMonth() {
  if (CalendarDate == nullptr) CalendarDate = std::make_shared<fw::Date>();
  CalendarDate->SetDay(1);
  CalendarDate->SetMonth(CalendarDate->Month() - 1);
  Redraw();
}

void Calendar::SetDate(const fw::DatePtr& d) {
  CalendarDate = d;
  Redraw();
}

fw::DatePtr Calendar::DateClicked(int x, int y) {
  if (CalendarDate == nullptr) return nullptr;
  // The grid is built only for DateAt; its cell size is not used here.
  const MonthGrid grid(*CalendarDate, Width(), Height(), headerSize);
  // The cell size of the last paint, as on the screen.
  const int w = cellWidth, h = cellHeight;
  if (y <= headerSize || w <= 0 || h <= 0) return nullptr;
  // Columns and rows count from 1: with 100-pixel cells x 150 is column 2, and with headerSize 39
  // and 60-pixel rows y 100 gives ceil(61 / 60) = row 2.
  columnClicked = static_cast<int>(std::ceil(static_cast<double>(x) / w));
  rowClicked = static_cast<int>(std::ceil(static_cast<double>(y - headerSize) / h));
  const fw::Date cell = grid.DateAt(columnClicked, rowClicked);
  // The result is a fresh date carrying the current time of day, so a caller changing it leaves
  // the grid untouched.
  return std::make_shared<fw::Date>(CurrentTimeOn(cell.Year(), cell.Month(), cell.Day()));
}

bool Calendar::DateIsSelected(const fw::Date& d) const {
  for (size_t k = 1; k < datesSelected.size(); ++k) {
    if (datesSelected[k] != nullptr && SameDay(*datesSelected[k], d)) return true;
  }
  return false;
}

void Calendar::RefreshDate(const fw::Date& d) {
  if (CalendarDate == nullptr) return;
  // first becomes the Sunday on or before the month's 1st (a 1st with DayOfWeek 4 moves back 3
  // days); last is 41 days later, the 42nd cell of a six-row grid.
  fw::Date first = CurrentTimeOn(CalendarDate->Year(), CalendarDate->Month(), 1);
  first.SetDay(first.Day() - first.DayOfWeek() + 1);
  fw::Date last = first;
  last.SetDay(last.Day() + 41);
  if (first.TotalSeconds() <= d.TotalSeconds() && d.TotalSeconds() <= last.TotalSeconds()) {
    // n is d's 1-based cell number counted from first, and r is its row: 9 days after first gives
    // n 10 and row 2.
    const int n = fw::ToInteger((d.TotalSeconds() - first.TotalSeconds()) / 86400) + 1;
    const int r = static_cast<int>(std::ceil(n / 7.0));
    // Only the day-number band is repainted: one pixel past the column's line, 3 below the row's
    // top, and DayNumberBoxHeight tall less one.
    RefreshRect(cellWidth * (d.DayOfWeek() - 1) + 1, headerSize + cellHeight * (r - 1) + 3, cellWidth - 1,
                DayNumberBoxHeight - 1);
  }
}

void Calendar::DrawCalendarInto(fw::Graphics& g) {
  DayNumberBoxHeight = FontSize + 4;
  if (CalendarDate == nullptr) CalendarDate = std::make_shared<fw::Date>();
  // The shown month is kept as its first day.
  CalendarDate->SetTotalSeconds(CalendarDate->TotalSeconds() - (CalendarDate->Day() - 1) * 86400.0);

  const MonthGrid grid(*CalendarDate, Width(), Height(), headerSize);
  // Stored for the drawing helpers below and for the later DateClicked and RefreshDate calls.
  cellHeight = grid.CellHeight();
  cellWidth = grid.CellWidth();

  DrawMonthTitle(g);
  DrawDayNames(g);
  DrawDayCells(grid, g);
  DrawGridLines(grid.Rows(), g);
}

void Calendar::DrawMonthTitle(fw::Graphics& g) {
  g.TextFont = FontName;
  g.TextSize = FontSize;
  g.Bold = false;
  g.ForeColor = fw::RGB(0, 0, 0);
  g.DrawString(fw::NthField(kMonthNames, "-", CalendarDate->Month()) + " " + fw::Str(CalendarDate->Year()), 0,
               g.TextHeight());
}

void Calendar::DrawDayNames(fw::Graphics& g) {
  // Full names where every one fits its column, else short names, else initials, unless the
  // style asks for one.
  bool shortNames = false, initials = false;
  for (int c = 1; c <= 7; ++c) {
    // If any full name is wider than a column, the short names are used instead.
    if (cellWidth < g.StringWidth(fw::NthField(kDayNames, "-", c))) {
      shortNames = true;
      break;
    }
  }
  // This loop runs either way: if any short name is too wide, initials replace both full and short
  // names.
  for (int c = 1; c <= 7; ++c) {
    if (cellWidth < g.StringWidth(fw::NthField(kShortDayNames, "-", c))) {
      shortNames = false;
      initials = true;
      break;
    }
  }
  // Style 1 shows short names even where measuring chose initials, since shortNames is tested
  // first below.
  if (DayNameStyle == 1) {
    shortNames = true;
  } else if (DayNameStyle == 2) {
    initials = true;
    shortNames = false;
  }
  for (int c = 1; c <= 7; ++c) {
    const fw::String shortName = fw::NthField(kShortDayNames, "-", c);
    const fw::String name =
        shortNames ? shortName : initials ? fw::Left(shortName, 1) : fw::NthField(kDayNames, "-", c);
    g.DrawString(name, cellWidth * (c - 1) + 3, headerSize - 2);
  }
}

void Calendar::DrawDayCells(const MonthGrid& grid, fw::Graphics& g) {
  const fw::Date today;
  g.Bold = true;
  // The grid holds Rows() weeks of 7 cells; each cell's column comes from its date's weekday, so
  // Sunday is column 1.
  for (int i = 1; i <= grid.Rows() * 7; ++i) {
    const fw::Date day = grid.CellDate(i);
    const int r = MonthGrid::Row(i);
    const int c = day.DayOfWeek();
    const int left = grid.CellLeft(c);
    const int rowTop = grid.RowTop(r);
    const int top = rowTop + 2;
    fw::Color fill, number;
    // Days of other months take the grey colours whatever their weekday; the today colour applies
    // only within the month and only with DrawGraphics on.
    if (day.Month() != CalendarDate->Month()) {
      fill = daysNotInMonthColor;
      number = dayNumbersNotInMonthColor;
    } else {
      const bool weekend = c == 1 || c == 7;
      fill = weekend ? WeekendCellColor : WeekdayCellColor;
      number = weekend ? WeekendNumberColor : WeekdayNumberColor;
      if (SameDay(day, today) && DrawGraphics) fill = TodayCellColor;
    }
    if (DrawGraphics) {
      g.ForeColor = fill;
      g.FillRect(left, top, cellWidth - 1, cellHeight);
    }
    // Selection marks only the day-number band, over the fill, and is drawn even with DrawGraphics
    // off.
    if (DateIsSelected(day)) {
      g.ForeColor = kHighlightColor;
      g.FillRect(left, top, cellWidth - 1, DayNumberBoxHeight);
    }
    g.ForeColor = number;
    g.TextFont = FontName;
    g.TextSize = FontSize;
    const fw::String text = fw::Str(day.Day());
    // Right-aligned: cellWidth × c is the column's right edge, less the text width and 3 pixels.
    g.DrawString(text, cellWidth * c - g.StringWidth(text) - 3, rowTop + DayNumberBoxHeight - 2);
    DrawEvents(day, g, left, top);
  }
}

void Calendar::DrawGridLines(int rows, fw::Graphics& g) {
  g.ForeColor = fw::RGB(68, 68, 68);
  if (!DrawGraphics) return;
  // Draws rows − 1 inner horizontal lines and 6 inner vertical lines; the outer frame is one
  // rectangle.
  for (int r = 1; r <= rows - 1; ++r) {
    const int y = headerSize + 1 + cellHeight * r;
    g.DrawLine(0, y, cellWidth * 7, y);
  }
  for (int c = 1; c <= 6; ++c) {
    g.DrawLine(cellWidth * c, headerSize + 1, cellWidth * c, headerSize + cellHeight * rows);
  }
  g.DrawRect(0, headerSize + 1, cellWidth * 7 + 1, cellHeight * rows);
}

void Calendar::DrawEvents(const fw::Date& d, fw::Graphics& g, int x, int y) {
  const double keptSize = g.TextSize;
  // Bold is set only once, before DrawDayCells' loop, so it must be restored here or the next
  // cell's number would be drawn plain.
  const bool keptBold = g.Bold;
  g.TextSize = 10;
  g.Bold = false;
  const int h = g.TextHeight();
  // The first event's baseline lies one text height below the day-number band; each further event
  // goes one text height lower.
  int line = DayNumberBoxHeight + h;
  for (const CalendarEventPtr& e : Events) {
    if (e == nullptr || !SameDay(e->EventStart, d)) continue;
    fw::String text = e->AllDay ? " " + e->EventText
                                : fw::ReplaceAll(e->EventStart.ShortTime(), ":00", "") + " " + e->EventText;
    text = ShortenString(text, g, cellWidth);
    if (e->AllDay) {
      const fw::Color kept = g.ForeColor;
      g.ForeColor = fw::RGB(200, 200, 200);
      g.FillRoundRect(x, y + line - h, cellWidth, h + 4, 15, 15);
      g.ForeColor = kept;
    }
    g.DrawString(text, x, y + line);
    // Records the band where this line was drawn, from its baseline up one text height.
    e->HitRect = {x, y + line - h, cellWidth, h};
    line += h;
  }
  g.Bold = keptBold;
  g.TextSize = keptSize;
}

fw::String Calendar::ShortenString(fw::String s, fw::Graphics& g, int width) {
  if (g.StringWidth(s) <= width) return s;
  // Characters come off the end until the text with "..." is narrower than the width; when
  // even "..." alone is not, the result is "..." alone.
  while (!s.empty() && g.StringWidth(s + "...") >= width) s = fw::Left(s, fw::Len(s) - 1);
  return s + "...";
}

void Calendar::AddEvent(const CalendarEventPtr& e) {
  if (e == nullptr) return;
  // All-day events move to midnight, so they sort ahead of that day's timed events.
  if (e->AllDay) {
    e->EventStart.SetHour(0);
    e->EventStart.SetMinute(0);
    e->EventStart.SetSecond(0);
    e->EventEnd.SetHour(0);
    e->EventEnd.SetMinute(0);
    e->EventEnd.SetSecond(0);
  }
  for (size_t i = 0; i < Events.size(); ++i) {
    // Each event is inserted before the first one starting at the same time or later, which keeps
    // Events in start order and puts the newest first among equal starts.
    if (Events[i]->EventStart.TotalSeconds() >= e->EventStart.TotalSeconds()) {
      Events.insert(Events.begin() + static_cast<std::ptrdiff_t>(i), e);
      return;
    }
  }
  Events.push_back(e);
}

}  // namespace pd
