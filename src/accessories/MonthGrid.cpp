#include "accessories/MonthGrid.h"

#include <cmath>

namespace pd {
namespace {

// x / step rounded up, so that a point on a grid line belongs to the cell before it.
int CeilDiv(int x, int step) {
  return static_cast<int>(std::ceil(static_cast<double>(x) / step));
}

}  // namespace

MonthGrid::MonthGrid(const fw::Date& anyDay, int width, int height, int headerSize)
    : first_(anyDay), headerSize_(headerSize) {
  first_.SetDay(1);
  year_ = first_.Year();
  month_ = first_.Month();
  lead_ = first_.DayOfWeek() - 1;
  days_ = DaysInMonth(year_, month_);
  rows_ = CeilDiv(days_ + lead_, 7);
  cellHeight_ = static_cast<int>(std::floor(static_cast<double>(height - headerSize) / rows_)) - 1;
  cellWidth_ = static_cast<int>(std::floor(width / 7.0)) - 1;
}

int MonthGrid::DaysInMonth(int year, int month) {
  // Day 0 of the next month is the last day of this one.
  fw::Date last(year, month + 1, 1);
  last.SetDay(0);
  return last.Day();
}

fw::Date MonthGrid::CellDate(int i) const {
  fw::Date d = first_;
  d.SetTotalSeconds(first_.TotalSeconds() + 86400.0 * (i - 1 - lead_));
  return d;
}

bool MonthGrid::CellAt(int x, int y, int& column, int& row) const {
  if (y <= headerSize_ || cellWidth_ <= 0 || cellHeight_ <= 0) return false;
  column = CeilDiv(x, cellWidth_);
  row = CeilDiv(y - headerSize_, cellHeight_);
  return true;
}

fw::Date MonthGrid::DateAt(int column, int row) const {
  return CellDate((row - 1) * 7 + column);
}

}  // namespace pd
