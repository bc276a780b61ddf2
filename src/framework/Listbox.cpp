/*
 * Implements the list declared in Listbox.h. A QWidget subclass hands paint, resize, double-click
 * and wheel events to Impl. Impl lays out the viewport, column widths and scroll bars, then
 * composes each frame in an off-screen image, cell by cell, through the list's paint events.
 * Listbox holds the rows, cells, tags and selection. Setters that change geometry call Relayout,
 * which runs Impl::Layout; the others only Repaint. Every selection change goes through
 * ChangeSelection, which compares against the current selection and raises Change only on a real
 * difference.
 */
#include "framework/Listbox.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>
#include <typeinfo>

#include "framework/ColumnWidthParser.h"
#include "framework/Dispatch.h"
#include "framework/ImageGraphics.h"

namespace fw {
namespace {

// Colours used only for painting here; kHighlight fills selected cells unless a
// CellBackgroundPaint handler answered true.
constexpr Color kWhite{255, 255, 255};
constexpr Color kBlack{0, 0, 0};
constexpr Color kHighlight{56, 117, 215};
constexpr Color kFrameColor{128, 128, 128};
constexpr Color kGridColor{192, 192, 192};
constexpr Color kHeadingColor{232, 232, 232};
constexpr int kFrame = 1;      // the list's border, on every side
constexpr int kTextInset = 4;  // from a cell's left edge to its text
const char kUpArrow[] = "\x1e";
const char kDownArrow[] = "\x1f";

QColor ToQColor(Color c) {
  return QColor(c.r, c.g, c.b);
}

// The list's widget: paints and resizes through the list, scrolls with the wheel.
class ListboxWidget : public QWidget {
 public:
  // Set by Impl and checked before each call, so the destructor can clear them and turn the
  // widget's events into no-ops.
  std::function<void(QPainter&)> onPaint;
  std::function<void()> onResize;
  std::function<void(int, int)> onDoubleClick;
  std::function<void(int)> onWheel;

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter p(this);
    if (onPaint) onPaint(p);
  }
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    if (onResize) onResize();
  }
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    // Only left-button double clicks are forwarded, in widget pixels, the same coordinates RowAt
    // and ColumnAt use.
    if (event->button() == Qt::LeftButton && onDoubleClick) {
      QPoint pt = event->position().toPoint();
      onDoubleClick(pt.x(), pt.y());
    }
  }
  void wheelEvent(QWheelEvent* event) override {
    // angleDelta counts 120 per wheel notch, so a delta of 240 gives 2 steps and onWheel(-2),
    // scrolling up two rows; deltas under 120 give 0 and are dropped. The event is accepted either
    // way, so it does not propagate to the parent.
    int steps = event->angleDelta().y() / 120;
    if (steps != 0 && onWheel) onWheel(-steps);
    event->accept();
  }
};

// Copies the list's text style onto a Graphics, so measuring and drawing use the same font as the
// cells.
void ApplyFont(Graphics& g, const Listbox& list) {
  g.TextFont = list.TextFont();
  g.TextSize = list.TextSize();
  g.Bold = list.Bold();
  g.Italic = list.Italic();
  g.Underline = list.Underline();
}

// One grid line across (horizontal) or down (vertical) from `at`, `length` long, in a style.
void DrawGridLine(QImage& image, const QRect& clip, bool horizontal, int fixed, int from, int length,
                  int style) {
  // Styles 0 and 1, and any value outside 2..5, draw nothing.
  if (style < 2 || style > 5) return;
  QPainter p(&image);
  // The clip keeps lines inside the given rectangle, off the heading and scroll bars.
  p.setClipRect(clip);
  QColor c = ToQColor(kGridColor);
  // Paints pixel by pixel from `from` for `length` pixels; dotted skips odd offsets, so a length
  // of 5 paints offsets 0, 2 and 4.
  auto line = [&](int at, bool dotted) {
    for (int i = 0; i < length; ++i) {
      if (dotted && (i % 2) != 0) continue;
      if (horizontal) {
        p.fillRect(from + i, at, 1, 1, c);
      } else {
        p.fillRect(at, from + i, 1, 1, c);
      }
    }
  };
  switch (style) {
    case 2:
      line(fixed, true);
      break;
    case 3:
      line(fixed, false);
      break;
    // Style 4 pairs adjacent lines into a two-pixel band; style 5 leaves a one-pixel gap between
    // its two lines.
    case 4:
      line(fixed, false);
      line(fixed - 1, false);
      break;
    case 5:
      line(fixed, false);
      line(fixed - 2, false);
      break;
  }
}

}  // namespace

// Owns the list's widget and its two scroll bars, which are children of the widget, and keeps the
// layout results that painting and hit testing read.
struct Listbox::Impl {
  // Any scroll bar move repaints. The vertical value counts rows, so one step is one row; the
  // horizontal value counts pixels, 16 per step.
  explicit Impl(Listbox& owner) : list(owner) {
    widget = new ListboxWidget();
    vbar = new QScrollBar(Qt::Vertical, widget);
    hbar = new QScrollBar(Qt::Horizontal, widget);
    vbar->hide();
    hbar->hide();
    vbar->setSingleStep(1);
    hbar->setSingleStep(16);
    QObject::connect(vbar, &QScrollBar::valueChanged, widget, [this](int) { widget->update(); });
    QObject::connect(hbar, &QScrollBar::valueChanged, widget, [this](int) { widget->update(); });
    widget->onPaint = [this](QPainter& p) { Paint(p); };
    widget->onResize = [this] { Layout(); };
    widget->onDoubleClick = [this](int x, int y) { list.DoubleClickAt(x, y); };
    // setValue clamps to the bar's range, so wheeling past either end stops there.
    widget->onWheel = [this](int rows) { vbar->setValue(vbar->value() + rows); };
    widget->setFocusPolicy(Qt::StrongFocus);
  }

  int TextHeight() const {
    // ImageGraphics needs a target, so text is measured on a throwaway 1×1 image; this runs on
    // every call.
    QImage probe(1, 1, QImage::Format_RGB32);
    ImageGraphics g(&probe);
    ApplyFont(g, list);
    return g.TextHeight();
  }
  // Worked out by Layout, which every change of font or row height runs.
  int RowHeight() const { return rowHeight; }
  // The heading is 6 pixels taller than the text; without a heading this is 0, so rowsArea starts
  // at the viewport top.
  int HeadingHeight() const { return list.HasHeading() ? TextHeight() + 6 : 0; }

  // Works out the viewport, the column widths and which scroll bars show.
  void Layout() {
    const int w = widget->width();
    const int h = widget->height();
    const int extent = widget->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, widget);
    // A positive DefaultRowHeight wins; otherwise text height plus 4, e.g. 14 → 18.
    rowHeight = list.DefaultRowHeight() > 0 ? list.DefaultRowHeight() : TextHeight() + 4;
    const int rowH = rowHeight;
    const int count = list.ListCount();
    QRect inner(kFrame, kFrame, std::max(0, w - 2 * kFrame), std::max(0, h - 2 * kFrame));
    bool showV = false;
    bool showH = false;
    // Showing one bar shrinks the other dimension and may call for the other bar. For example, a
    // vertical bar narrows the columns so they overflow sideways, and the horizontal bar then cuts
    // the height. Both bars start hidden and the decision is repeated so such chains can settle.
    for (int pass = 0; pass < 3; ++pass) {
      int vw = inner.width() - (showV ? extent : 0);
      int vh = inner.height() - (showH ? extent : 0) - HeadingHeight();
      widths = ColumnWidthParser::Compute(list.ColumnWidths(), list.ColumnCount(), std::max(0, vw));
      int contentW = std::max(list.ScrollWidth(), Sum(widths));
      // The product is taken in long long so many rows times the row height cannot overflow int.
      bool needV = static_cast<long long>(count) * rowH > vh;
      bool needH = contentW > vw;
      // A bar shows only when enabled; with AutoHideScrollbars off, an enabled bar always shows.
      showV = list.ScrollBarVertical() && (!list.AutoHideScrollbars() || needV);
      showH = list.ScrollBarHorizontal() && (!list.AutoHideScrollbars() || needH);
    }
    viewport = QRect(inner.left(), inner.top(), std::max(0, inner.width() - (showV ? extent : 0)),
                     std::max(0, inner.height() - (showH ? extent : 0)));
    rowsArea = viewport.adjusted(0, HeadingHeight(), 0, 0);
    if (rowsArea.height() < 0) rowsArea.setHeight(0);
    // Recomputed against the final viewport, since the last pass sized the columns for the bars
    // chosen by the pass before it.
    widths = ColumnWidthParser::Compute(list.ColumnWidths(), list.ColumnCount(), viewport.width());

    // Only rows that fit entirely count. With 20 rows, a 90-pixel rowsArea and 18-pixel rows,
    // fullRows is 5 and the range is 0..15; value 15 shows rows 15–19 with the last row at the
    // bottom.
    int fullRows = rowH > 0 ? rowsArea.height() / rowH : 0;
    vbar->setRange(0, std::max(0, count - fullRows));
    vbar->setPageStep(std::max(1, fullRows));
    // The vertical bar starts at inner.top, so it runs beside the heading too.
    vbar->setGeometry(viewport.right() + 1, inner.top(), extent, viewport.height());
    vbar->setVisible(showV);
    int contentW = std::max(list.ScrollWidth(), Sum(widths));
    // Range in pixels: content 500 wide in a 300-pixel viewport scrolls over 0..200.
    hbar->setRange(0, std::max(0, contentW - viewport.width()));
    hbar->setPageStep(std::max(1, viewport.width()));
    hbar->setGeometry(inner.left(), viewport.bottom() + 1, viewport.width(), extent);
    hbar->setVisible(showH);
    widget->update();
  }

  // Summed in long long and capped at 1e9, so a large set of widths cannot overflow int.
  static int Sum(const std::vector<int>& v) {
    long long s = 0;
    for (int x : v) s += x;
    return static_cast<int>(std::min<long long>(s, 1000000000));
  }
  // Shifted left by the horizontal scroll. A column index at or past widths.size() gives the right
  // edge of the last column, which PaintGrid relies on.
  int ColumnLeft(int column) const {
    int x = rowsArea.left() - hbar->value();
    for (int i = 0; i < column && i < static_cast<int>(widths.size()); ++i)
      x += widths[static_cast<size_t>(i)];
    return x;
  }
  // Rows above the scroll position get tops above rowsArea, that is, negative offsets from it.
  int RowTop(int row) const { return rowsArea.top() + (row - vbar->value()) * RowHeight(); }

  // Answers -1 outside rowsArea (heading, frame, scroll bars) and on filler rows. With scroll
  // value 3, rowsArea top 20 and 18-pixel rows, y = 60 gives 3 + 40/18 = row 5.
  int RowAt(int x, int y) const {
    if (!rowsArea.contains(x, y)) return -1;
    int rowH = RowHeight();
    if (rowH <= 0) return -1;
    int row = vbar->value() + (y - rowsArea.top()) / rowH;
    return row < list.ListCount() ? row : -1;
  }
  int ColumnAt(int x, int y) const {
    // Tested against the viewport, not rowsArea, so a point in the heading still finds its column;
    // past the last column it answers -1.
    if (!viewport.contains(x, y)) return -1;
    for (int c = 0; c < static_cast<int>(widths.size()); ++c) {
      int left = ColumnLeft(c);
      if (x >= left && x < left + widths[static_cast<size_t>(c)]) return c;
    }
    return -1;
  }
  bool InRowsArea(int x, int y) const { return rowsArea.contains(x, y); }

  // One cell, composed as the header of Listbox.h describes.
  QImage PaintCell(int row, int column, int cw, int ch) {
    const bool exists = row < list.ListCount();
    const bool selected = exists && list.Selected(row);
    Color textColor = selected ? kWhite : kBlack;
    bool handled = false;
    QImage layer;
    // The layer is built only when a handler is bound or the list is a subclass, whose
    // Event_CellBackgroundPaint override may draw.
    if (list.HasEventHandler("CellBackgroundPaint") || typeid(list) != typeid(Listbox)) {
      layer = QImage(cw, ch, QImage::Format_ARGB32_Premultiplied);
      layer.fill(Qt::transparent);
      ImageGraphics g(&layer);
      ApplyFont(g, list);
      g.ForeColor = textColor;
      Dispatch::Guard([&] { handled = list.Event_CellBackgroundPaint(g, row, column); });
      // Answering true resets the text to black; false keeps whatever colour the handler left in
      // g.ForeColor.
      textColor = handled ? kBlack : g.ForeColor;
    }
    QImage cell(cw, ch, QImage::Format_RGB32);
    // The highlight shows only for a selected row whose handler did not claim the background.
    cell.fill(ToQColor(selected && !handled ? kHighlight : kWhite));
    if (!layer.isNull()) {
      QPainter p(&cell);
      // The transparent layer is drawn over the list's own background, so a handler's partial
      // drawing leaves the rest visible.
      p.drawImage(0, 0, layer);
    }
    if (exists) {
      ImageGraphics g(&cell);
      ApplyFont(g, list);
      g.ForeColor = textColor;
      // Centres the text vertically: cell 18 high, text 14 high with ascent 11, gives baseline 2 +
      // 11 = 13.
      int baseline = (ch - g.TextHeight()) / 2 + g.TextAscent();
      bool drawn = false;
      Dispatch::Guard([&] { drawn = list.Event_CellTextPaint(g, row, column, kTextInset, baseline); });
      // Filler rows never reach this block, so they get a background but no text.
      if (!drawn) g.DrawString(list.Cell(row, column), kTextInset, baseline);
    }
    return cell;
  }

  void Paint(QPainter& painter) {
    // The whole widget is composed into one image and drawn in a single step; a zero-sized widget
    // yields a null image and nothing is painted.
    QImage frame(widget->size(), QImage::Format_RGB32);
    if (frame.isNull()) return;
    frame.fill(ToQColor(kWhite));
    const int rowH = RowHeight();
    const int columns = static_cast<int>(widths.size());
    {
      QPainter p(&frame);
      p.setPen(ToQColor(kFrameColor));
      // drawRect with a one-pixel pen covers one pixel past the given size, hence width − 1 and
      // height − 1.
      p.drawRect(0, 0, frame.width() - 1, frame.height() - 1);
    }
    if (list.HasHeading()) PaintHeading(frame);
    if (rowH > 0 && !rowsArea.isEmpty()) {
      QPainter p(&frame);
      p.setClipRect(rowsArea);
      int first = vbar->value();
      // Runs until a row's top passes the bottom of rowsArea, past ListCount, so filler rows fill
      // the space below the last row.
      for (int row = first; RowTop(row) < rowsArea.bottom() + 1; ++row) {
        for (int c = 0; c < columns; ++c) {
          int cw = widths[static_cast<size_t>(c)];
          int left = ColumnLeft(c);
          // Skips zero-width columns and columns scrolled entirely out of view sideways.
          if (cw <= 0 || left > rowsArea.right() || left + cw <= rowsArea.left()) continue;
          p.drawImage(left, RowTop(row), PaintCell(row, c, cw, rowH));
        }
      }
      // Only one QPainter may be active on a paint device at a time, and PaintGrid opens its own;
      // the grid is drawn after the cells so it lies over them.
      p.end();
      PaintGrid(frame, first, rowH);
    }
    painter.drawImage(0, 0, frame);
  }

  void PaintHeading(QImage& frame) {
    // The heading band spans the viewport width at its top, above rowsArea.
    QRect area(viewport.left(), viewport.top(), viewport.width(), HeadingHeight());
    QPainter p(&frame);
    p.setClipRect(area);
    p.fillRect(area, ToQColor(kHeadingColor));
    p.setPen(ToQColor(kFrameColor));
    p.drawLine(area.left(), area.bottom(), area.right(), area.bottom());
    p.end();
    for (int c = 0; c < static_cast<int>(widths.size()); ++c) {
      int cw = widths[static_cast<size_t>(c)];
      if (cw <= 0) continue;
      // Each heading cell is one pixel shorter than the band, so the separator line along the
      // bottom stays visible.
      QImage cell(cw, area.height() - 1, QImage::Format_RGB32);
      cell.fill(ToQColor(kHeadingColor));
      ImageGraphics g(&cell);
      ApplyFont(g, list);
      g.ForeColor = kBlack;
      g.DrawString(list.Heading(c), kTextInset, (cell.height() - g.TextHeight()) / 2 + g.TextAscent());
      QPainter hp(&frame);
      hp.setClipRect(area);
      hp.drawImage(ColumnLeft(c), area.top(), cell);
      hp.setPen(ToQColor(kFrameColor));
      // The last column gets no divider on its right.
      if (c + 1 < static_cast<int>(widths.size())) {
        int x = ColumnLeft(c) + cw - 1;
        hp.drawLine(x, area.top(), x, area.bottom());
      }
    }
  }

  void PaintGrid(QImage& frame, int first, int rowH) {
    // Horizontal lines stop at the right edge of the last column, not across the empty area beyond
    // it.
    int right = std::min(rowsArea.right() + 1, ColumnLeft(static_cast<int>(widths.size())));
    int left = rowsArea.left();
    for (int row = first; RowTop(row) < rowsArea.bottom() + 1; ++row) {
      // Each row's line sits on its bottom pixel, filler rows included.
      DrawGridLine(frame, rowsArea, true, RowTop(row) + rowH - 1, left, right - left,
                   list.GridLinesHorizontal());
    }
    // Vertical lines go on the right edge of every column but the last.
    for (int c = 0; c + 1 < static_cast<int>(widths.size()); ++c) {
      int x = ColumnLeft(c) + widths[static_cast<size_t>(c)] - 1;
      DrawGridLine(frame, rowsArea, false, x, rowsArea.top(), rowsArea.height(), list.GridLinesVertical());
    }
  }

  // Scrolls as little as possible: a row above the top becomes the top row; a row below becomes
  // the last full row. With 5 full rows and value 0, row 7 gives value 3, showing rows 3–7.
  void ScrollToRow(int row) {
    int rowH = RowHeight();
    if (row < 0 || rowH <= 0) return;
    int fullRows = std::max(1, rowsArea.height() / rowH);
    if (row < vbar->value()) {
      vbar->setValue(row);
    } else if (row >= vbar->value() + fullRows) {
      vbar->setValue(row - fullRows + 1);
    }
  }

  Listbox& list;
  ListboxWidget* widget = nullptr;
  QScrollBar* vbar = nullptr;
  QScrollBar* hbar = nullptr;
  QRect viewport;
  QRect rowsArea;
  // One zero-width column and a row height of 1 until the first Layout replaces them.
  std::vector<int> widths{0};
  int rowHeight = 1;
};

Listbox::Listbox() : impl_(std::make_unique<Impl>(*this)) {
  SetWidget(impl_->widget);
  // Running Layout here gives widths and rowHeight real values before any paint or hit test.
  impl_->Layout();
}

Listbox::~Listbox() {
  // The widget outlives this object for a moment (the base class deletes it): cut its way back.
  StopInput();
  impl_->widget->onPaint = nullptr;
  impl_->widget->onResize = nullptr;
  impl_->widget->onDoubleClick = nullptr;
  impl_->widget->onWheel = nullptr;
  // These connections run lambdas that capture the Impl being destroyed, and they would otherwise
  // stay live as long as the widget does.
  QObject::disconnect(impl_->vbar, nullptr, impl_->widget, nullptr);
  QObject::disconnect(impl_->hbar, nullptr, impl_->widget, nullptr);
}

const ClassInfo& Listbox::Class() {
  // Maps property names to setters, with RectControl's class as the parent; the event entries'
  // signatures match the Event_ methods declared in the header.
  static const ClassInfo info("Listbox", &RectControl::Class(),
                              {
                                  Prop("TextFont", &Listbox::SetTextFont),
                                  Prop("TextSize", &Listbox::SetTextSize),
                                  Prop("Bold", &Listbox::SetBold),
                                  Prop("Italic", &Listbox::SetItalic),
                                  Prop("Underline", &Listbox::SetUnderline),
                                  Unwritten("_listbox25"),
                                  Unwritten("_listbox26"),
                                  Unwritten("_listbox27"),
                                  Prop("ColumnCount", &Listbox::SetColumnCount),
                                  Prop("ColumnWidths", &Listbox::SetColumnWidths),
                                  Prop("Hierarchical", &Listbox::SetHierarchical),
                                  Unwritten("_listbox2b"),
                                  Prop("EnableDrag", &Listbox::SetEnableDrag),
                                  Prop("EnableDragReorder", &Listbox::SetEnableDragReorder),
                                  Prop("SelectionType", &Listbox::SetSelectionType),
                                  Unwritten("_listbox2f"),
                                  Prop("InitialValue", &Listbox::SetInitialValue),
                                  Prop("HasHeading", &Listbox::SetHasHeading),
                                  Prop("UseFocusRing", &Listbox::SetUseFocusRing),
                                  Prop("HeadingIndex", &Listbox::SetHeadingIndex),
                                  Unwritten("_listbox34"),
                                  Unwritten("_listbox35"),
                                  Prop("ScrollBarHorizontal", &Listbox::SetScrollBarHorizontal),
                                  Prop("ScrollBarVertical", &Listbox::SetScrollBarVertical),
                                  Prop("DataSource", &Listbox::SetDataSource),
                                  Prop("DataField", &Listbox::SetDataField),
                                  Prop("GridLinesHorizontal", &Listbox::SetGridLinesHorizontal),
                                  Prop("GridLinesVertical", &Listbox::SetGridLinesVertical),
                                  Prop("DefaultRowHeight", &Listbox::SetDefaultRowHeight),
                                  Unwritten("_listbox3d"),
                                  Unwritten("_listbox3e"),
                                  Prop("ColumnsResizable", &Listbox::SetColumnsResizable),
                                  Prop("RequiresSelection", &Listbox::SetRequiresSelection),
                                  Prop("AutoHideScrollbars", &Listbox::SetAutoHideScrollbars),
                                  Prop("_ScrollWidth", &Listbox::SetScrollWidth),
                                  Prop("_ScrollOffset", &Listbox::SetScrollOffset),
                              },
                              {
                                  Ev<void()>("Change"),
                                  Ev<void()>("DoubleClick"),
                                  Ev<bool(Graphics&, int, int)>("CellBackgroundPaint"),
                                  Ev<bool(Graphics&, int, int, int, int)>("CellTextPaint"),
                              });
  return info;
}

void Listbox::SetTextFont(const String& v) {
  textFont_ = v;
  // Font changes relayout because the row and heading heights come from the text height.
  Relayout();
}
void Listbox::SetTextSize(int v) {
  textSize_ = v;
  Relayout();
}
void Listbox::SetBold(bool v) {
  bold_ = v;
  Relayout();
}
void Listbox::SetItalic(bool v) {
  italic_ = v;
  Relayout();
}
void Listbox::SetUnderline(bool v) {
  underline_ = v;
  // Underline does not change text height, so a repaint is enough.
  Repaint();
}
void Listbox::SetColumnCount(int v) {
  // Every row's cells and tags are resized to the new count. This keeps the column < columnCount_
  // checks in range; shrinking drops the cut-off cells.
  columnCount_ = std::clamp(v, 1, kMaxColumnCount);
  for (Row& r : rows_) {
    r.cells.resize(static_cast<size_t>(columnCount_));
    r.tags.resize(static_cast<size_t>(columnCount_));
  }
  Relayout();
}
void Listbox::SetColumnWidths(const String& v) {
  columnWidths_ = v;
  Relayout();
}

Listbox::ColumnInfo Listbox::Column(int column) const {
  // A column outside the current layout answers a width of 0.
  if (column < 0 || column >= static_cast<int>(impl_->widths.size())) return {};
  return ColumnInfo{impl_->widths[static_cast<size_t>(column)]};
}

void Listbox::SetSelectionType(int v) {
  selectionType_ = v;
  // Leaving multiple selection keeps only the first selected row and raises Change once. SelCount
  // > 1 guarantees ListIndex is a valid row.
  if (v != 1 && SelCount() > 1) {
    int keep = ListIndex();
    std::vector<bool> next(rows_.size(), false);
    next[static_cast<size_t>(keep)] = true;
    ChangeSelection(next);
  }
}

void Listbox::SetInitialValue(const String& v) {
  initialValue_ = v;
  // Clearing the rows first raises Change if anything was selected.
  DeleteAllRows();
  if (v.empty()) return;
  String text = v;
  size_t start = 0;
  // Uses <= so the text after the last line break is read even when empty. "a\tb\r\nc" gives rows
  // [a, b] and [c]; "a\n\nb" gives a row with one empty cell in the middle.
  while (start <= text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    String line = text.substr(start, end == String::npos ? String::npos : end - start);
    std::vector<String> cells;
    size_t cs = 0;
    while (true) {
      size_t tab = line.find('\t', cs);
      cells.push_back(line.substr(cs, tab == String::npos ? String::npos : tab - cs));
      if (tab == String::npos) break;
      cs = tab + 1;
    }
    if (end == String::npos) {
      if (!line.empty()) AddRow(cells);  // a final line end adds no empty row
      break;
    }
    AddRow(cells);
    // CR LF counts as a single break; a lone CR or LF counts as one break each.
    start = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
  }
}

void Listbox::SetHasHeading(bool v) {
  hasHeading_ = v;
  Relayout();
}

String Listbox::Heading(int column) const {
  // Columns whose heading was never set answer "".
  if (column < 0 || column >= static_cast<int>(headings_.size())) return "";
  return headings_[static_cast<size_t>(column)];
}

void Listbox::SetHeading(int column, const String& text) {
  if (column < 0 || column >= columnCount_) return;
  // headings_ grows only up to the highest column written; writes outside the column count are
  // ignored.
  if (static_cast<int>(headings_.size()) <= column) headings_.resize(static_cast<size_t>(column) + 1);
  headings_[static_cast<size_t>(column)] = text;
  Repaint();
}

void Listbox::SetScrollBarHorizontal(bool v) {
  scrollBarHorizontal_ = v;
  Relayout();
}
void Listbox::SetScrollBarVertical(bool v) {
  scrollBarVertical_ = v;
  Relayout();
}
void Listbox::SetAutoHideScrollbars(bool v) {
  autoHideScrollbars_ = v;
  Relayout();
}
void Listbox::SetScrollWidth(int v) {
  scrollWidth_ = std::max(0, v);
  Relayout();
}
void Listbox::SetScrollOffset(int v) {
  scrollOffset_ = v;
  // The bar clamps to its range, while ScrollOffset answers the stored value.
  impl_->hbar->setValue(v);
}

int Listbox::ScrollPosition() const {
  // Read from the vertical bar, whose setValue clamps to 0..count − fullRows.
  return impl_->vbar->value();
}
void Listbox::SetScrollPosition(int row) {
  impl_->vbar->setValue(row);
}

void Listbox::SetGridLinesHorizontal(int v) {
  gridLinesHorizontal_ = v;
  Repaint();
}
void Listbox::SetGridLinesVertical(int v) {
  gridLinesVertical_ = v;
  Repaint();
}
void Listbox::SetDefaultRowHeight(int v) {
  defaultRowHeight_ = v;
  Relayout();
}
int Listbox::RowHeight() const {
  return impl_->RowHeight();
}

void Listbox::AddRow(const String& text) {
  // The text goes into column 0; the other columns are empty.
  AddRow(std::vector<String>{text});
}

void Listbox::AddRow(const std::vector<String>& cells) {
  Row r;
  r.cells = cells;
  // Extra cells are cut and missing ones padded with empty strings to the column count.
  r.cells.resize(static_cast<size_t>(columnCount_));
  r.tags.resize(static_cast<size_t>(columnCount_));
  rows_.push_back(std::move(r));
  Relayout();
}

void Listbox::InsertRow(int row, const String& text) {
  // Out-of-range positions clamp: −3 inserts at the start, 99 with 5 rows appends.
  row = std::clamp(row, 0, ListCount());
  Row r;
  r.cells.resize(static_cast<size_t>(columnCount_));
  r.tags.resize(static_cast<size_t>(columnCount_));
  // cells[0] exists because the column count is at least 1.
  r.cells[0] = text;
  rows_.insert(rows_.begin() + row, std::move(r));
  Relayout();
}

void Listbox::RemoveRow(int row) {
  if (!ValidRow(row)) return;
  bool wasSelected = rows_[static_cast<size_t>(row)].selected;
  rows_.erase(rows_.begin() + row);
  // Relayout runs before Change, so a handler sees the new row count and scroll range.
  Relayout();
  if (wasSelected) RunEventMethod([this] { Event_Change(); });
}

void Listbox::DeleteAllRows() {
  bool hadSelection = SelCount() > 0;
  rows_.clear();
  // The scroll position resets before Relayout shrinks the range.
  impl_->vbar->setValue(0);
  Relayout();
  if (hadSelection) RunEventMethod([this] { Event_Change(); });
}

String Listbox::Cell(int row, int column) const {
  if (!ValidRow(row) || column < 0 || column >= columnCount_) return "";
  return rows_[static_cast<size_t>(row)].cells[static_cast<size_t>(column)];
}

void Listbox::SetCell(int row, int column, const String& text) {
  if (!ValidRow(row) || column < 0 || column >= columnCount_) return;
  rows_[static_cast<size_t>(row)].cells[static_cast<size_t>(column)] = text;
  Repaint();
}

std::any Listbox::CellTag(int row, int column) const {
  if (!ValidRow(row) || column < 0 || column >= columnCount_) return {};
  return rows_[static_cast<size_t>(row)].tags[static_cast<size_t>(column)];
}

void Listbox::SetCellTag(int row, int column, const std::any& tag) {
  if (!ValidRow(row) || column < 0 || column >= columnCount_) return;
  rows_[static_cast<size_t>(row)].tags[static_cast<size_t>(column)] = tag;
}

std::any Listbox::RowTag(int row) const {
  return ValidRow(row) ? rows_[static_cast<size_t>(row)].rowTag : std::any{};
}

void Listbox::SetRowTag(int row, const std::any& tag) {
  if (ValidRow(row)) rows_[static_cast<size_t>(row)].rowTag = tag;
}

int Listbox::ListIndex() const {
  // The lowest-numbered selected row.
  for (size_t i = 0; i < rows_.size(); ++i) {
    if (rows_[i].selected) return static_cast<int>(i);
  }
  return -1;
}

void Listbox::SetListIndex(int row) {
  std::vector<bool> next(rows_.size(), false);
  // An invalid row clears the selection; a valid one is scrolled into view after the change.
  if (ValidRow(row)) next[static_cast<size_t>(row)] = true;
  ChangeSelection(next);
  if (ValidRow(row)) impl_->ScrollToRow(row);
}

bool Listbox::Selected(int row) const {
  return ValidRow(row) && rows_[static_cast<size_t>(row)].selected;
}

void Listbox::SetSelected(int row, bool selected) {
  if (!ValidRow(row)) return;
  // One-row lists: selecting a row deselects the others; deselecting touches only that row.
  std::vector<bool> next =
      (selectionType_ == 1 || !selected) ? SelectionNow() : std::vector<bool>(rows_.size(), false);
  next[static_cast<size_t>(row)] = selected;
  ChangeSelection(next);
}

int Listbox::SelCount() const {
  return static_cast<int>(std::count_if(rows_.begin(), rows_.end(), [](const Row& r) { return r.selected; }));
}

String Listbox::Text() const {
  // With no selection ListIndex is −1, and Cell answers "".
  return Cell(ListIndex(), 0);
}

int Listbox::RowFromXY(int x, int y) const {
  return impl_->RowAt(x, y);
}

int Listbox::ColumnFromXY(int x, int y) const {
  return impl_->ColumnAt(x, y);
}

void Listbox::Refresh() {
  Repaint();
}

std::vector<bool> Listbox::SelectionNow() const {
  std::vector<bool> s(rows_.size());
  for (size_t i = 0; i < rows_.size(); ++i) s[i] = rows_[i].selected;
  return s;
}

void Listbox::ChangeSelection(const std::vector<bool>& selected) {
  // The argument must hold one entry per row. An unchanged selection returns here, before any
  // repaint or Change.
  if (selected == SelectionNow()) return;
  for (size_t i = 0; i < rows_.size(); ++i) rows_[i].selected = selected[i];
  Repaint();
  RunEventMethod([this] { Event_Change(); });
}

void Listbox::ClickRow(int row, bool toggle) {
  // A Control-click in multiple mode flips one row, but is refused when RequiresSelection would
  // leave nothing selected.
  if (selectionType_ == 1 && toggle) {
    std::vector<bool> next = SelectionNow();
    next[static_cast<size_t>(row)] = !next[static_cast<size_t>(row)];
    if (requiresSelection_ && std::none_of(next.begin(), next.end(), [](bool b) { return b; })) return;
    ChangeSelection(next);
    return;
  }
  // In single mode a Control-click on the selected row clears it, unless a selection is required.
  if (toggle && Selected(row) && !requiresSelection_) {
    ChangeSelection(std::vector<bool>(rows_.size(), false));
    return;
  }
  // Any other click selects just this row; in multiple mode a plain click collapses the selection
  // to it.
  std::vector<bool> next(rows_.size(), false);
  next[static_cast<size_t>(row)] = true;
  ChangeSelection(next);
}

bool Listbox::Event_MouseDown(int x, int y) {
  // A bound MouseDown answering true stops the list's own selection handling.
  if (RectControl::Event_MouseDown(x, y)) return true;
  int row = impl_->RowAt(x, y);
  if (row >= 0) {
    bool toggle = (QGuiApplication::keyboardModifiers() & (Qt::ControlModifier | Qt::MetaModifier)) != 0;
    ClickRow(row, toggle);
  } else if (impl_->InRowsArea(x, y) && !requiresSelection_) {
    ChangeSelection(std::vector<bool>(rows_.size(), false));  // a click below the last row
  }
  return false;
}

void Listbox::DoubleClickAt(int x, int y) {
  // Ignored while events are suppressed or the list is disabled, and for points off real rows.
  if (EventsSuppressed() || !IsEnabled()) return;
  if (impl_->RowAt(x, y) >= 0) RunEventMethod([this] { Event_DoubleClick(); });
}

bool Listbox::Event_KeyDown(const String& key) {
  if (RectControl::Event_KeyDown(key)) return true;
  if (rows_.empty() || (key != kUpArrow && key != kDownArrow)) return false;
  int now = ListIndex();
  int next;
  if (key == kUpArrow) {
    // With no selection, Up goes to the last row and Down to the first; both stop at the ends.
    next = now < 0 ? LastIndex() : std::max(0, now - 1);
  } else {
    next = now < 0 ? 0 : std::min(LastIndex(), now + 1);
  }
  SetListIndex(next);
  // Only the two arrow keys are consumed; other keys return false above.
  return true;
}

void Listbox::Relayout() {
  impl_->Layout();
}

void Listbox::Repaint() {
  impl_->widget->update();
}

}  // namespace fw
