// List boxes: which changes raise Change, painting of cells (also the filler rows below the
// last row) through the cell-painting events, columns, clicks and keys.
#include <gtest/gtest.h>

#include <QTest>
#include <functional>
#include <set>

#include "framework/DesignerRecord.h"
#include "framework/Listbox.h"
#include "framework/RecordBuilder.h"
#include "framework/Window.h"
#include "support/GuiKit.h"

using testing_support::PixelAt;

namespace {

// Screenshot pixels are compared with these exactly: kStripe, kChosen and kRed are painted only by
// the tests' handlers, while kHighlight and kGrid are what the list is expected to draw itself.
constexpr fw::Color kStripe{237, 243, 254};
constexpr fw::Color kChosen{61, 128, 223};
constexpr fw::Color kWhite{255, 255, 255};
constexpr fw::Color kBlack{0, 0, 0};
constexpr fw::Color kRed{255, 0, 0};
constexpr fw::Color kHighlight{56, 117, 215};
constexpr fw::Color kGrid{192, 192, 192};

// A list at (10, 10), 202 x 150 (200 x 148 inside its frame), rows 20 high, no scroll bars.
class ListboxTest : public testing::Test {
 protected:
  // Every test starts with the list set up, constructed and shown, with no rows and no selection.
  void SetUp() override {
    window.SetWidth(300);
    window.SetHeight(200);
    auto l = std::make_unique<fw::Listbox>();
    list = l.get();
    window.AddControl("list", std::move(l));
    list->SetLeft(10);
    list->SetTop(10);
    list->SetWidth(202);
    list->SetHeight(150);
    // Rows of 20 against 148 inner pixels give 7.4 visible rows; with the scroll bar off, all 200
    // inner pixels go to the columns.
    list->SetDefaultRowHeight(20);
    list->SetScrollBarVertical(false);
    list->SetTextSize(16);
    list->SetBold(true);
    // Change records the index it sees, so tests can check the new selection is already in place
    // when the event fires.
    list->InstallEventHandler<void()>("Change", std::function<void()>([this] {
                                        ++changes;
                                        indexSeenInChange = list->ListIndex();
                                      }));
    window.Construct();
    ASSERT_TRUE(testing_support::ShowAndWait(window));
  }

  // Window coordinates of a point in row `row` at x inside the list's inner area.
  static int RowY(int row, int dy = 10) { return 10 + 1 + row * 20 + dy; }
  static int InnerX(int dx) { return 10 + 1 + dx; }

  // Whether some pixel of row `row` (x from 1 to 150 inside the list) has exactly colour c.
  static bool RowHasColour(const QImage& shot, int row, fw::Color c) {
    // Covers the row's 20 pixel rows: for row 1, window y 31 up to 50, from RowY(1, 0) = 31 to
    // just before RowY(1, 20) = 51.
    for (int y = RowY(row, 0); y < RowY(row, 20); ++y) {
      for (int x = InnerX(0); x < InnerX(150); ++x) {
        if (PixelAt(shot, x, y) == c) return true;
      }
    }
    return false;
  }

  void Fill(int n) {
    for (int i = 0; i < n; ++i) list->AddRow("WMW " + std::to_string(i));
  }

  // The drawer lists' painting: even rows striped, the chosen row blue with white text.
  void BindDrawerPainting(std::vector<int>* rowsSeen = nullptr) {
    // Fills even rows with kStripe and the selected row with kChosen on top, then leaves ForeColor
    // as that row's text colour; answering false lets the list still draw its own parts. rowsSeen
    // gets every row the event reaches, filler rows included.
    list->InstallEventHandler<bool(fw::Graphics&, int, int)>(
        "CellBackgroundPaint",
        std::function<bool(fw::Graphics&, int, int)>([=, this](fw::Graphics& g, int row, int) {
          if (rowsSeen != nullptr) rowsSeen->push_back(row);
          if (row % 2 == 0) {
            g.ForeColor = kStripe;
            g.FillRect(0, 0, g.Width(), g.Height());
          }
          if (list->Selected(row)) {
            g.ForeColor = kChosen;
            g.FillRect(0, 0, g.Width(), g.Height());
            g.ForeColor = kWhite;
          } else {
            g.ForeColor = kBlack;
          }
          return false;
        }));
  }

  fw::Window window;
  fw::Listbox* list = nullptr;
  int changes = 0;
  // -99 marks that Change never ran, since -1 is itself a valid ListIndex.
  int indexSeenInChange = -99;
};

TEST_F(ListboxTest, ChangeIsRaisedOnlyWhenTheSelectionReallyChanges) {
  struct Step {
    const char* what;
    std::function<void(fw::Listbox&)> act;
    int expectedChanges;
    int expectedIndex;
  };
  // Each case starts from rows "WMW 0" .. "WMW 3" with row `startIndex` selected.
  struct Case {
    int startIndex;
    Step step;
  };
  // expectedIndex is the index after the step: with row 2 selected, RemoveRow(0) moves the
  // selection to index 1 without a Change, because the same row stays chosen.
  const Case cases[] = {
      {-1, {"select a row", [](fw::Listbox& l) { l.SetListIndex(2); }, 1, 2}},
      {2, {"select the same row", [](fw::Listbox& l) { l.SetListIndex(2); }, 0, 2}},
      {2, {"select another row", [](fw::Listbox& l) { l.SetListIndex(0); }, 1, 0}},
      {2, {"select none", [](fw::Listbox& l) { l.SetListIndex(-1); }, 1, -1}},
      {-1, {"select none again", [](fw::Listbox& l) { l.SetListIndex(-1); }, 0, -1}},
      {2, {"select past the end", [](fw::Listbox& l) { l.SetListIndex(4); }, 1, -1}},
      {-1, {"select past the end, none before", [](fw::Listbox& l) { l.SetListIndex(9); }, 0, -1}},
      {2, {"delete all rows with a selection", [](fw::Listbox& l) { l.DeleteAllRows(); }, 1, -1}},
      {-1, {"delete all rows without one", [](fw::Listbox& l) { l.DeleteAllRows(); }, 0, -1}},
      {2, {"remove the selected row", [](fw::Listbox& l) { l.RemoveRow(2); }, 1, -1}},
      {2, {"remove a row above it", [](fw::Listbox& l) { l.RemoveRow(0); }, 0, 1}},
      {2, {"remove a row below it", [](fw::Listbox& l) { l.RemoveRow(3); }, 0, 2}},
      {2, {"remove a row that is not there", [](fw::Listbox& l) { l.RemoveRow(7); }, 0, 2}},
      {2, {"add a row", [](fw::Listbox& l) { l.AddRow("x"); }, 0, 2}},
      {2, {"change the selected cell", [](fw::Listbox& l) { l.SetCell(2, 0, "y"); }, 0, 2}},
      {2, {"deselect the row", [](fw::Listbox& l) { l.SetSelected(2, false); }, 1, -1}},
      {2, {"select it by Selected", [](fw::Listbox& l) { l.SetSelected(2, true); }, 0, 2}},
      {2, {"select another by Selected", [](fw::Listbox& l) { l.SetSelected(1, true); }, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step.what);
    {
      // Rebuilding the rows and the start selection with events suppressed leaves the step as the
      // only thing that can raise Change.
      fw::Object::EventSuppressor quiet(*list);
      list->DeleteAllRows();
      Fill(4);
      for (int r = 0; r < 4; ++r) list->SetRowTag(r, r);  // which row is which, whatever moves
      list->SetListIndex(c.startIndex);
    }
    changes = 0;
    indexSeenInChange = -99;
    c.step.act(*list);
    EXPECT_EQ(changes, c.step.expectedChanges);
    EXPECT_EQ(list->ListIndex(), c.step.expectedIndex);
    if (c.step.expectedChanges > 0) {
      EXPECT_EQ(indexSeenInChange, c.step.expectedIndex)
          << "Change comes after the new selection is in place";
    } else if (c.step.expectedIndex >= 0 && c.startIndex >= 0) {
      EXPECT_EQ(std::any_cast<int>(list->RowTag(list->ListIndex())), c.startIndex)
          << "the same row stays selected";
    }
  }
}

TEST_F(ListboxTest, RowsCellsAndTags) {
  // The column count is set before any row is added; a single string fills column 0, and a shorter
  // vector leaves the rest empty.
  list->SetColumnCount(3);
  list->AddRow("q1");
  list->AddRow(std::vector<fw::String>{"q2", "a2"});
  list->SetCell(0, 1, "a1");
  list->SetCellTag(1, 2, true);
  list->SetCellTag(0, 0, 7);
  EXPECT_EQ(list->ListCount(), 2);
  EXPECT_EQ(list->LastIndex(), 1);
  EXPECT_EQ(list->Cell(0, 1), "a1");
  EXPECT_EQ(list->Cell(1, 0), "q2");
  EXPECT_EQ(list->Cell(1, 2), "");
  EXPECT_EQ(std::any_cast<bool>(list->CellTag(1, 2)), true);
  EXPECT_EQ(std::any_cast<int>(list->CellTag(0, 0)), 7);
  EXPECT_FALSE(list->CellTag(0, 2).has_value());
  EXPECT_EQ(list->Text(), "") << "no row selected";
  list->SetListIndex(1);
  EXPECT_EQ(list->Text(), "q2");

  // Outside the rows: reads answer nothing, writes change nothing.
  EXPECT_EQ(list->Cell(-1, 0), "");
  EXPECT_EQ(list->Cell(5, 0), "");
  EXPECT_EQ(list->Cell(0, 3), "");
  EXPECT_FALSE(list->CellTag(-1, 0).has_value());
  EXPECT_FALSE(list->Selected(2));
  EXPECT_FALSE(list->Selected(-1));
  list->SetCell(5, 0, "x");
  list->SetCellTag(-1, 0, 1);
  EXPECT_EQ(list->ListCount(), 2);

  // Designer text: one row per line, cells by tab; applying it raises nothing.
  list->SetListIndex(-1);
  changes = 0;
  // InitialValue splits rows at CRLF, CR and LF alike and cells at tab, and replaces the two rows
  // already there; the trailing newline adds no fourth row.
  fw::DesignerRecord::Apply(*list, fw::RecordBuilder(fw::Listbox::Class())
                                       .Str("InitialValue", "Password\r\nWelcome Message\rAbout\tx\n")
                                       .Bytes());
  EXPECT_EQ(list->ListCount(), 3);
  EXPECT_EQ(list->Cell(1, 0), "Welcome Message");
  EXPECT_EQ(list->Cell(2, 1), "x");
  EXPECT_EQ(changes, 0);
}

// A record's column count is kept to what a list can show: 2^31 columns would allocate
// gigabytes for every row.
TEST_F(ListboxTest, ColumnCountFromARecordIsClamped) {
  // One row lets each kept count be proven by writing the last valid cell and reading one past it.
  list->AddRow("a");
  const struct {
    int asked, kept;
  } cases[] = {{0, 1}, {-5, 1}, {3, 3}, {fw::Listbox::kMaxColumnCount, fw::Listbox::kMaxColumnCount},
               {fw::Listbox::kMaxColumnCount + 1, fw::Listbox::kMaxColumnCount},
               {2147483647, fw::Listbox::kMaxColumnCount}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.asked);
    fw::DesignerRecord::Apply(*list, fw::RecordBuilder(fw::Listbox::Class()).Int("ColumnCount", c.asked).Bytes());
    EXPECT_EQ(list->ColumnCount(), c.kept);
    // Column kept-1 must take a value and column kept must read empty, so the count was applied,
    // not just reported.
    list->SetCell(0, c.kept - 1, "last");
    EXPECT_EQ(list->Cell(0, c.kept - 1), "last");
    EXPECT_EQ(list->Cell(0, c.kept), "");
  }
}

TEST_F(ListboxTest, ColumnWidthsFollowTheListsInnerWidth) {
  list->SetColumnCount(3);
  list->SetColumnWidths("60%,30%,10%");
  // Percentages are of the 200 pixel inner width: 60% is 120, 30% is 60, 10% is 20; a column that
  // does not exist answers 0.
  EXPECT_EQ(list->Column(0).WidthActual(), 120);
  EXPECT_EQ(list->Column(1).WidthActual(), 60);
  EXPECT_EQ(list->Column(2).WidthActual(), 20);
  EXPECT_EQ(list->Column(3).WidthActual(), 0);

  // A vertical scroll bar that shows takes its width from the columns.
  list->SetScrollBarVertical(true);
  list->SetAutoHideScrollbars(false);
  int withBar = list->Column(0).WidthActual() + list->Column(1).WidthActual() + list->Column(2).WidthActual();
  EXPECT_LT(withBar, 200);
  EXPECT_GT(withBar, 170);

  // Auto-hidden: only once the rows no longer fit.
  list->SetAutoHideScrollbars(true);
  // Clearing the width string before changing the count lets the two columns share the width
  // without percentages.
  list->SetColumnWidths("");
  list->SetColumnCount(2);
  Fill(7);
  // Seven rows take 140 of 148 pixels, so the bar stays hidden and the columns keep all 200; an
  // eighth row needs 160 and brings the bar.
  EXPECT_EQ(list->Column(0).WidthActual() + list->Column(1).WidthActual(), 200);
  Fill(1);
  EXPECT_LT(list->Column(0).WidthActual() + list->Column(1).WidthActual(), 200);
}

TEST_F(ListboxTest, CellBackgroundPaintReachesTheFillerRowsAndSetsTheTextColour) {
  std::vector<int> rowsSeen;
  BindDrawerPainting(&rowsSeen);
  std::vector<int> textRows;
  list->InstallEventHandler<bool(fw::Graphics&, int, int, int, int)>(
      "CellTextPaint",
      std::function<bool(fw::Graphics&, int, int, int, int)>([&](fw::Graphics&, int row, int, int, int) {
        textRows.push_back(row);
        return false;
      }));
  Fill(3);
  list->SetListIndex(1);
  QImage shot = testing_support::Grab(window);

  // 148 inner pixels hold 7.4 rows of 20: rows 0 to 7 are painted, 3 to 7 being filler rows.
  std::set<int> seen(rowsSeen.begin(), rowsSeen.end());
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(std::set<int>(textRows.begin(), textRows.end()), (std::set<int>{0, 1, 2}))
      << "filler rows have no text";

  // x 190 inside the list lies right of any text, so only the background shows there: stripes on
  // even rows, kChosen on selected row 1.
  EXPECT_EQ(PixelAt(shot, InnerX(190), RowY(0, 2)), kStripe);
  EXPECT_EQ(PixelAt(shot, InnerX(190), RowY(1, 2)), kChosen);
  EXPECT_EQ(PixelAt(shot, InnerX(190), RowY(2, 2)), kStripe);
  EXPECT_EQ(PixelAt(shot, InnerX(190), RowY(3, 2)), kWhite) << "odd filler row";
  EXPECT_EQ(PixelAt(shot, InnerX(190), RowY(4, 2)), kStripe) << "even filler row keeps the stripes";
  EXPECT_EQ(PixelAt(shot, InnerX(190), RowY(6, 2)), kStripe);

  // The colour the handler left is the text colour: white on the chosen row, black elsewhere.
  EXPECT_TRUE(RowHasColour(shot, 1, kWhite));
  EXPECT_TRUE(RowHasColour(shot, 0, kBlack));
  EXPECT_FALSE(RowHasColour(shot, 1, kBlack));
  EXPECT_FALSE(RowHasColour(shot, 3, kBlack)) << "no text in a filler row";
}

TEST_F(ListboxTest, HandlerAnswerDecidesTheListsOwnBackgroundAndTextColour) {
  // Row 0 stays selected in every case; row 1 is unselected and no handler here paints it, so it
  // must stay white.
  Fill(2);
  list->SetListIndex(0);
  struct Case {
    const char* what;
    bool bind;
    bool answer;
    fw::Color chosenRowBackground;
    fw::Color chosenRowText;
  };
  const Case cases[] = {
      // No handler: the list's own highlight with white text.
      {"unbound", false, false, kHighlight, kWhite},
      // A handler that draws nothing and answers false: the list's background stays, and the
      // colour it left (red) is the text colour.
      {"false", true, false, kHighlight, kRed},
      // Answering true: the handler painted the background; no highlight, black text.
      {"true", true, true, kWhite, kBlack},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The handler sets red and paints nothing; its answer alone decides between the list's own
    // highlight and a plain background.
    if (c.bind) {
      bool answer = c.answer;
      list->InstallEventHandler<bool(fw::Graphics&, int, int)>(
          "CellBackgroundPaint",
          std::function<bool(fw::Graphics&, int, int)>([answer](fw::Graphics& g, int, int) {
            g.ForeColor = kRed;
            return answer;
          }));
    }
    QImage shot = testing_support::Grab(window);
    EXPECT_EQ(PixelAt(shot, InnerX(190), RowY(0, 2)), c.chosenRowBackground);
    EXPECT_EQ(PixelAt(shot, InnerX(190), RowY(1, 2)), kWhite);
    EXPECT_TRUE(RowHasColour(shot, 0, c.chosenRowText));
  }
}

TEST_F(ListboxTest, CellTextPaintGetsThePlaceOfTheTextAndCanReplaceIt) {
  list->SetColumnCount(2);
  list->AddRow(std::vector<fw::String>{"WMW", "WMW"});
  std::vector<std::pair<int, int>> places;
  list->InstallEventHandler<bool(fw::Graphics&, int, int, int, int)>(
      "CellTextPaint", std::function<bool(fw::Graphics&, int, int, int, int)>(
                           [&](fw::Graphics& g, int, int column, int x, int y) {
                             places.emplace_back(x, y);
                             // The Graphics is one cell: two columns split the 200 inner pixels
                             // into 100 each, and a row is 20 high.
                             EXPECT_EQ(g.Width(), 100);
                             EXPECT_EQ(g.Height(), 20);
                             return column == 1;  // column 1: the handler takes over (draws nothing)
                           }));
  QImage shot = testing_support::Grab(window);
  ASSERT_FALSE(places.empty());
  EXPECT_GT(places[0].first, 0);
  EXPECT_GT(places[0].second, 0);
  EXPECT_LT(places[0].second, 20);
  bool textInColumn0 = false;
  bool textInColumn1 = false;
  // Black in x 0 to 99 shows the list drew column 0's text; none in x 100 to 199 shows that column
  // 1's handler answering true kept the list from drawing it.
  for (int y = RowY(0, 0); y < RowY(0, 20); ++y) {
    for (int x = 0; x < 100; ++x) {
      textInColumn0 |= PixelAt(shot, InnerX(x), y) == kBlack;
      textInColumn1 |= PixelAt(shot, InnerX(100 + x), y) == kBlack;
    }
  }
  EXPECT_TRUE(textInColumn0);
  EXPECT_FALSE(textInColumn1);
}

TEST_F(ListboxTest, GridLineStyles) {
  list->SetColumnCount(2);
  Fill(2);
  struct Case {
    int style;
    bool line;
  };
  // Styles 0 and 1 are expected to draw no line and 2 to 4 a kGrid line, set for both directions
  // at once.
  for (Case c : {Case{0, false}, Case{1, false}, Case{2, true}, Case{3, true}, Case{4, true}}) {
    SCOPED_TRACE(c.style);
    list->SetGridLinesHorizontal(c.style);
    list->SetGridLinesVertical(c.style);
    QImage shot = testing_support::Grab(window);
    // The bottom pixel row of row 0 and the right pixel column of column 0 (even offsets, which
    // a dotted line also covers).
    EXPECT_EQ(PixelAt(shot, InnerX(150), RowY(0, 19)) == kGrid, c.line);
    // Only rows 0 and 1 hold data, so row 2 is a filler row; x 99 is column 0's last pixel.
    EXPECT_EQ(PixelAt(shot, InnerX(99), RowY(2, 2)) == kGrid, c.line) << "also across filler rows";
  }
}

TEST_F(ListboxTest, ClicksSelectAndDoubleClickOpens) {
  Fill(3);
  int doubles = 0;
  list->InstallEventHandler<void()>("DoubleClick", std::function<void()>([&] { ++doubles; }));
  // RowY(1) is window y 41, inside row 1; clicking an unselected row selects it and raises one
  // Change.
  testing_support::Click(window, InnerX(50), RowY(1));
  EXPECT_EQ(list->ListIndex(), 1);
  EXPECT_EQ(changes, 1);
  testing_support::Click(window, InnerX(50), RowY(1));
  EXPECT_EQ(changes, 1) << "clicking the selected row changes nothing";

  QTest::mouseDClick(window.ContentWidget()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                     QPoint(InnerX(50), RowY(2)));
  EXPECT_EQ(list->ListIndex(), 2);
  EXPECT_EQ(doubles, 1);
  // RowY(5) lies below the three rows: a double click there must raise no DoubleClick and must
  // clear the selection.
  QTest::mouseDClick(window.ContentWidget()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                     QPoint(InnerX(50), RowY(5)));
  EXPECT_EQ(doubles, 1) << "a double click below the rows opens nothing";
  EXPECT_EQ(list->ListIndex(), -1) << "a click below the rows clears the selection";

  // With RequiresSelection a click below the rows keeps it.
  list->SetRequiresSelection(true);
  list->SetListIndex(0);
  changes = 0;
  // RowY(6) is below the rows; with RequiresSelection both the selection and the Change count stay
  // as they were.
  testing_support::Click(window, InnerX(50), RowY(6));
  EXPECT_EQ(list->ListIndex(), 0);
  EXPECT_EQ(changes, 0);

  // A disabled list takes no clicks.
  list->SetEnabled(false);
  testing_support::Click(window, InnerX(50), RowY(2));
  EXPECT_EQ(list->ListIndex(), 0);
}

TEST_F(ListboxTest, ArrowKeysMoveTheSelection) {
  Fill(3);
  QWidget* w = testing_support::WidgetOf(*list);
  // With nothing selected Down picks row 0; Down at the last row raises no Change, so three moves
  // down and one up make four Changes.
  QTest::keyClick(w, Qt::Key_Down);
  EXPECT_EQ(list->ListIndex(), 0);
  QTest::keyClick(w, Qt::Key_Down);
  QTest::keyClick(w, Qt::Key_Down);
  QTest::keyClick(w, Qt::Key_Down);
  EXPECT_EQ(list->ListIndex(), 2) << "stops at the last row";
  QTest::keyClick(w, Qt::Key_Up);
  EXPECT_EQ(list->ListIndex(), 1);
  EXPECT_EQ(changes, 4);

  // A KeyDown handler that takes the key keeps the list from moving.
  list->InstallEventHandler<bool(const fw::String&)>(
      "KeyDown", std::function<bool(const fw::String&)>([](const fw::String&) { return true; }));
  QTest::keyClick(w, Qt::Key_Up);
  EXPECT_EQ(list->ListIndex(), 1);
}

TEST_F(ListboxTest, ScrollingKeepsTheChosenRowInView) {
  // The bar is turned on for this test only; 30 rows of 20 overflow the 7.4 visible rows.
  list->SetScrollBarVertical(true);
  Fill(30);
  EXPECT_EQ(list->ScrollPosition(), 0);
  list->SetListIndex(20);
  int top = list->ScrollPosition();
  EXPECT_GT(top, 0);
  EXPECT_LE(top, 20);
  // top + 7 > 20 keeps row 20 among the roughly seven rows shown, so top lies in 14 to 20.
  EXPECT_GT(top + 7, 20);
  // RowFromXY takes list coordinates; a point 5 pixels inside the 1 pixel frame is in the first
  // visible row, which must equal the scroll position.
  EXPECT_EQ(list->RowFromXY(1 + 5, 1 + 5), top);
  list->DeleteAllRows();
  // Deleting every row brings the scroll position back to 0.
  EXPECT_EQ(list->ScrollPosition(), 0);
}

}  // namespace
