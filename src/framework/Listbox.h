// A list of rows of text cells, in one or more columns, painted by the list itself through the
// framework's Graphics so that the cell-painting events draw with the pixel model of pictures
// and canvases. Designer keys 20 to 43.
//
// Selection: ListIndex is the first selected row, -1 for none. "Change" is raised whenever the
// set of selected rows changes: by a click, by the arrow keys, by code (SetListIndex,
// SetSelected) and when a selected row is removed (RemoveRow, DeleteAllRows); never when nothing
// changes, and not when rows only move (a row removed above the selected one). Code that sets
// a row number outside 0 .. LastIndex selects nothing.
//
// Painting, for every visible cell, row by row, also for the empty "filler" rows that fill the
// list below its last row (row >= ListCount, no text):
//   1. "CellBackgroundPaint"(g, row, column) on a clear layer the size of the cell. g.ForeColor
//      starts as the text colour the list would use. Answering false keeps the list's own
//      background (white; the highlight colour on a selected row) under what the handler drew,
//      and the colour the handler left in g.ForeColor becomes the cell's text colour. Answering
//      true means the handler painted the background: the list paints white under it, no
//      highlight, and keeps its own text colour (black).
//   2. Rows that exist: "CellTextPaint"(g, row, column, x, y) with x, y where the text's left
//      end and baseline go and g.ForeColor set to the text colour; false lets the list draw the
//      cell's text in g's colour, true draws no text.
//   3. Grid lines over the cells (GridLinesHorizontal / GridLinesVertical: 0 and 1 none,
//      2 thin dotted, 3 thin solid, 4 thick solid, 5 double thin).
//
// Reading a cell, tag or selection outside the rows answers an empty value ("", no tag, false);
// writing outside the rows does nothing.
#pragma once

#include <any>
#include <memory>
#include <vector>

#include "framework/Graphics.h"
#include "framework/RectControl.h"

namespace fw {

class Listbox : public RectControl {
 public:
  // What Column(i) answers: the column's width as the list lays it out now.
  struct ColumnInfo {
    int widthActual = 0;
    int WidthActual() const { return widthActual; }
  };

  Listbox();
  ~Listbox() override;

  static const ClassInfo& Class();
  const ClassInfo& GetClass() const override { return Class(); }

  // Text style of every cell. TextSize 0 is the default size (12).
  const String& TextFont() const { return textFont_; }
  void SetTextFont(const String& v);
  int TextSize() const { return textSize_; }
  void SetTextSize(int v);
  bool Bold() const { return bold_; }
  void SetBold(bool v);
  bool Italic() const { return italic_; }
  void SetItalic(bool v);
  bool Underline() const { return underline_; }
  void SetUnderline(bool v);

  // Columns: ColumnWidths as described in ColumnWidthParser.h; the widths share the list's inner
  // width (inside its frame, less a vertical scroll bar that shows).
  // The count is kept between 1 and kMaxColumnCount: a record asking for 2^31 columns would
  // otherwise make every row allocate gigabytes, and no list can show more columns than that.
  static constexpr int kMaxColumnCount = 256;
  int ColumnCount() const { return columnCount_; }
  void SetColumnCount(int v);
  const String& ColumnWidths() const { return columnWidths_; }
  void SetColumnWidths(const String& v);
  ColumnInfo Column(int column) const;

  bool Hierarchical() const { return hierarchical_; }
  void SetHierarchical(bool v) { hierarchical_ = v; }
  bool EnableDrag() const { return enableDrag_; }
  void SetEnableDrag(bool v) { enableDrag_ = v; }
  bool EnableDragReorder() const { return enableDragReorder_; }
  void SetEnableDragReorder(bool v) { enableDragReorder_ = v; }
  bool ColumnsResizable() const { return columnsResizable_; }
  void SetColumnsResizable(bool v) { columnsResizable_ = v; }
  bool UseFocusRing() const { return useFocusRing_; }
  void SetUseFocusRing(bool v) { useFocusRing_ = v; }
  const String& DataSource() const { return dataSource_; }
  void SetDataSource(const String& v) { dataSource_ = v; }
  const String& DataField() const { return dataField_; }
  void SetDataField(const String& v) { dataField_ = v; }

  // 0 one row at a time, 1 several (Control-click adds and removes rows).
  int SelectionType() const { return selectionType_; }
  void SetSelectionType(int v);
  // With RequiresSelection a click never leaves the list without a selected row.
  bool RequiresSelection() const { return requiresSelection_; }
  void SetRequiresSelection(bool v) { requiresSelection_ = v; }

  // Replaces the rows: one row per line (CR, LF or CR LF), cells separated by tabs.
  const String& InitialValue() const { return initialValue_; }
  void SetInitialValue(const String& v);

  bool HasHeading() const { return hasHeading_; }
  void SetHasHeading(bool v);
  String Heading(int column) const;
  void SetHeading(int column, const String& text);
  int HeadingIndex() const { return headingIndex_; }
  void SetHeadingIndex(int v) { headingIndex_ = v; }

  bool ScrollBarHorizontal() const { return scrollBarHorizontal_; }
  void SetScrollBarHorizontal(bool v);
  bool ScrollBarVertical() const { return scrollBarVertical_; }
  void SetScrollBarVertical(bool v);
  // Scroll bars show only while there is something to scroll.
  bool AutoHideScrollbars() const { return autoHideScrollbars_; }
  void SetAutoHideScrollbars(bool v);
  // The width the horizontal scroll bar scrolls over, when wider than the columns.
  int ScrollWidth() const { return scrollWidth_; }
  void SetScrollWidth(int v);
  int ScrollOffset() const { return scrollOffset_; }
  void SetScrollOffset(int v);
  // The first row shown at the top.
  int ScrollPosition() const;
  void SetScrollPosition(int row);

  int GridLinesHorizontal() const { return gridLinesHorizontal_; }
  void SetGridLinesHorizontal(int v);
  int GridLinesVertical() const { return gridLinesVertical_; }
  void SetGridLinesVertical(int v);
  // Row height in pixels; 0 or less: from the font.
  int DefaultRowHeight() const { return defaultRowHeight_; }
  void SetDefaultRowHeight(int v);
  int RowHeight() const;

  // Rows.
  void AddRow(const String& text);
  void AddRow(const std::vector<String>& cells);
  void InsertRow(int row, const String& text);
  void RemoveRow(int row);
  void DeleteAllRows();
  int ListCount() const { return static_cast<int>(rows_.size()); }
  int LastIndex() const { return ListCount() - 1; }
  String List(int row) const { return Cell(row, 0); }
  String Cell(int row, int column) const;
  void SetCell(int row, int column, const String& text);
  std::any CellTag(int row, int column) const;
  void SetCellTag(int row, int column, const std::any& tag);
  std::any RowTag(int row) const;
  void SetRowTag(int row, const std::any& tag);

  // Selection.
  int ListIndex() const;
  void SetListIndex(int row);
  bool Selected(int row) const;
  void SetSelected(int row, bool selected);
  int SelCount() const;
  // Column 0 of the selected row; "" with no selection.
  String Text() const;

  // The row and column under a point in the list's coordinates; -1 for none (heading, filler
  // rows, frame, scroll bars).
  int RowFromXY(int x, int y) const;
  int ColumnFromXY(int x, int y) const;

  void Refresh();

  // The list's events; the defaults raise the bound handlers.
  virtual void Event_Change() { RaiseEvent<void>("Change"); }
  virtual void Event_DoubleClick() { RaiseEvent<void>("DoubleClick"); }
  virtual bool Event_CellBackgroundPaint(Graphics& g, int row, int column) {
    return RaiseEvent<bool, Graphics&>("CellBackgroundPaint", g, row, column);
  }
  virtual bool Event_CellTextPaint(Graphics& g, int row, int column, int x, int y) {
    return RaiseEvent<bool, Graphics&>("CellTextPaint", g, row, column, x, y);
  }

  // A click selects; the arrow keys move the selection. A bound MouseDown or KeyDown that
  // answers true keeps the list from doing so.
  bool Event_MouseDown(int x, int y) override;
  bool Event_KeyDown(const String& key) override;

  // Framework: the widget paints and reacts through these.
  struct Impl;

 private:
  struct Row {
    std::vector<String> cells;
    std::vector<std::any> tags;
    std::any rowTag;
    bool selected = false;
  };
  bool ValidRow(int row) const { return row >= 0 && row < ListCount(); }
  // Applies a new selection; raises Change when it differs from the old one.
  void ChangeSelection(const std::vector<bool>& selected);
  std::vector<bool> SelectionNow() const;
  void Relayout();
  void Repaint();
  void ClickRow(int row, bool toggle);
  void DoubleClickAt(int x, int y);

  String textFont_ = "System";
  int textSize_ = 0;
  bool bold_ = false;
  bool italic_ = false;
  bool underline_ = false;
  int columnCount_ = 1;
  String columnWidths_;
  bool hierarchical_ = false;
  bool enableDrag_ = false;
  bool enableDragReorder_ = false;
  int selectionType_ = 0;
  String initialValue_;
  bool hasHeading_ = false;
  bool useFocusRing_ = true;
  int headingIndex_ = -1;
  bool scrollBarHorizontal_ = false;
  bool scrollBarVertical_ = true;
  String dataSource_;
  String dataField_;
  int gridLinesHorizontal_ = 0;
  int gridLinesVertical_ = 0;
  int defaultRowHeight_ = 0;
  bool columnsResizable_ = false;
  bool requiresSelection_ = false;
  bool autoHideScrollbars_ = true;
  int scrollWidth_ = 0;
  int scrollOffset_ = 0;

  std::vector<Row> rows_;
  std::vector<String> headings_;
  std::unique_ptr<Impl> impl_;
  friend struct Impl;
};

}  // namespace fw
