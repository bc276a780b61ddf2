// A month calendar drawn on a canvas: the month's name and year, the weekday names, and a
// Sunday-first grid of day cells (4 to 6 rows), the neighbouring months' days in grey, the
// month's weekends, today and its other days each in their own colour, selected days marked
// with the highlight colour and events listed one line each in their day's cell. It takes no
// mouse click. Every paint moves CalendarDate to the 1st of its month (keeping its time of
// day); SetDate keeps the caller's date object, so the caller's date moves too.
#pragma once

#include <vector>

#include "accessories/CalendarEvent.h"
#include "accessories/MonthGrid.h"
#include "framework/Canvas.h"
#include "framework/Date.h"

namespace pd {

class Calendar : public fw::Canvas {
 public:
  static const fw::ClassInfo& Class();
  const fw::ClassInfo& GetClass() const override { return Class(); }

  Calendar();

  // The system's highlight colour, marking selected days.
  static constexpr fw::Color kHighlightColor{56, 117, 215};

  fw::DatePtr CalendarDate;
  int cellHeight = 0;
  int cellWidth = 0;
  int headerSize = 0;
  std::vector<fw::DatePtr> datesSelected;  // index 0 is an empty slot, never looked at
  int columnClicked = 0;
  int rowClicked = 0;
  fw::String FontName;
  int FontSize = 0;
  int colorDepth = 0;
  int DayNumberBoxHeight = 0;
  fw::Color dayNumbersNotInMonthColor;
  fw::Color dayNumberBoxesNotInMonthColor;
  fw::Color daysNotInMonthColor;
  fw::Color WeekendCellColor;
  fw::Color WeekendNumberColor;
  fw::Color WeekendNumberBoxColor;
  fw::Color WeekdayCellColor;
  fw::Color WeekdayNumberColor;
  fw::Color WeekdayNumberBoxColor;
  int SelectionType = 0;
  fw::String version;
  bool DrawGraphics = false;
  int DayNameStyle = 0;  // 0 full names when they fit (else short, else initials), 1 short, 2 initials
  fw::Color TodayCellColor;
  std::vector<CalendarEventPtr> Events;  // in order of start

  void NextMonth();
  void PreviousMonth();
  void SetDate(const fw::DatePtr& d);
  // The date of the grid cell under (x, y), also setting columnClicked and rowClicked; nil in
  // the band above the grid.
  fw::DatePtr DateClicked(int x, int y);
  bool DateIsSelected(const fw::Date& d) const;
  // Repaints the day-number band of d's cell when d lies in the six rows from the grid's first
  // Sunday.
  void RefreshDate(const fw::Date& d);
  // The month's title, the day names, the day cells with their events, and the grid's lines.
  void DrawCalendarInto(fw::Graphics& g);
  void DrawEvents(const fw::Date& d, fw::Graphics& g, int x, int y);
  static fw::String ShortenString(fw::String s, fw::Graphics& g, int width);
  void AddEvent(const CalendarEventPtr& e);

  void Event_Open() override;
  void Event_Paint(fw::Graphics& g) override { DrawCalendarInto(g); }
  bool Event_MouseDown(int, int) override { return false; }
  void Event_MouseMove(int, int) override {}

  // Designer setters (the panel's layout writes black colours that Open replaces).
  void SetSelectionType(int v) { SelectionType = v; }
  void SetDrawGraphics(bool v) { DrawGraphics = v; }
  void SetDayNumbersNotInMonthColor(fw::Color c) { dayNumbersNotInMonthColor = c; }
  void SetDayNumberBoxesNotInMonthColor(fw::Color c) { dayNumberBoxesNotInMonthColor = c; }
  void SetDaysNotInMonthColor(fw::Color c) { daysNotInMonthColor = c; }
  void SetWeekendCellColor(fw::Color c) { WeekendCellColor = c; }
  void SetWeekendNumberColor(fw::Color c) { WeekendNumberColor = c; }
  void SetWeekendNumberBoxColor(fw::Color c) { WeekendNumberBoxColor = c; }
  void SetWeekdayCellColor(fw::Color c) { WeekdayCellColor = c; }
  void SetWeekdayNumberColor(fw::Color c) { WeekdayNumberColor = c; }
  void SetWeekdayNumberBoxColor(fw::Color c) { WeekdayNumberBoxColor = c; }
  void SetTodayCellColor(fw::Color c) { TodayCellColor = c; }

 private:
  void Redraw() { Refresh(true); }
  void DrawMonthTitle(fw::Graphics& g);
  void DrawDayNames(fw::Graphics& g);
  void DrawDayCells(const MonthGrid& grid, fw::Graphics& g);
  void DrawGridLines(int rows, fw::Graphics& g);
  void SetDefaults();
};

}  // namespace pd
