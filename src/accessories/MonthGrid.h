// The arithmetic of a Sunday-first month grid, apart from any drawing: how many cells come
// before the 1st, how many days the month has, how many rows it needs (4 to 6), how large the
// cells are on a control of a given size, where a cell lies, and which cell a point is in.
#pragma once

#include "framework/Date.h"

namespace pd {

class MonthGrid {
 public:
  // The month of `anyDay`, laid out on a control `width` x `height` under a band of
  // `headerSize` pixels.
  MonthGrid(const fw::Date& anyDay, int width, int height, int headerSize);

  int Year() const { return year_; }
  int Month() const { return month_; }
  int Lead() const { return lead_; }  // cells before the 1st: 0 (Sunday) .. 6 (Saturday)
  int Days() const { return days_; }  // 28 .. 31
  int Rows() const { return rows_; }  // 4 .. 6
  int CellWidth() const { return cellWidth_; }
  int CellHeight() const { return cellHeight_; }
  int HeaderSize() const { return headerSize_; }

  // The day of cell i (1 .. Rows() * 7, row by row from the top left), at the time of day of
  // the date the grid was made from: days before the 1st and after the last are the
  // neighbouring months'.
  fw::Date CellDate(int i) const;
  // Where cell i of a grid row r begins: its fill's left edge and the row's top.
  static int Row(int i) { return (i + 6) / 7; }
  int CellLeft(int column) const { return cellWidth_ * (column - 1) + 1; }
  int RowTop(int row) const { return headerSize_ + (row - 1) * cellHeight_; }

  // The column (1 = Sunday) and row (1 = top) a point falls in, a point on a grid line
  // counting to the cell left of or above it; no bound is checked. False above the grid (and
  // while the cells have no size).
  bool CellAt(int x, int y, int& column, int& row) const;
  // The day shown in (column, row), as CellDate, also beyond the grid's ends.
  fw::Date DateAt(int column, int row) const;

  // The number of days of `month` of `year`.
  static int DaysInMonth(int year, int month);

 private:
  fw::Date first_;  // the 1st of the month, at the time of day of the date given
  int year_, month_;
  int lead_, days_, rows_;
  int cellWidth_, cellHeight_, headerSize_;
};

}  // namespace pd
