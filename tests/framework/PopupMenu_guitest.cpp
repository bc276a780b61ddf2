// Pop-up menus: rows, the chosen row, and which changes raise Change.
#include <gtest/gtest.h>

#include <QComboBox>
#include <functional>

#include "framework/DesignerRecord.h"
#include "framework/PopupMenu.h"
#include "framework/RecordBuilder.h"
#include "support/GuiKit.h"

namespace {

// The four rows each case starts from, so index 2 is "March" and 3 is "April", and there is no
// index 4.
const char* const kMonths[] = {"January", "February", "March", "April"};

// One menu per test, whose Change handler counts how often Change fires and records ListIndex as
// it stands at that moment.
class PopupMenuTest : public testing::Test {
 protected:
  void SetUp() override {
    menu.InstallEventHandler<void()>("Change", std::function<void()>([this] {
                                       ++changes;
                                       seen = menu.ListIndex();
                                     }));
  }
  // Rebuilds the rows and the choice while the suppressor blocks events, so only the action under
  // test can raise Change. -99 is no valid index, so a stale seen value cannot pass for a real
  // one.
  void Reset(int chosen) {
    fw::Object::EventSuppressor quiet(menu);
    menu.DeleteAllRows();
    for (const char* m : kMonths) menu.AddRow(m);
    menu.SetListIndex(chosen);
    changes = 0;
    seen = -99;
  }
  // The combo box behind the menu, used to check its shown row and row count against the menu's
  // own state.
  QComboBox* Combo() { return static_cast<QComboBox*>(testing_support::WidgetOf(menu)); }

  fw::PopupMenu menu;
  int changes = 0;
  int seen = -99;
};

TEST_F(PopupMenuTest, ChangeOnlyWhenTheChosenRowChanges) {
  struct Case {
    const char* what;
    int start;
    std::function<void(fw::PopupMenu&)> act;
    int changes;
    int index;
    const char* text;
  };
  // For example, "remove a row above it" starts on March at 2. Removing row 0 moves March to 1
  // without Change, since March is still chosen. SetListIndex(4) on rows 0 to 3 leaves no row
  // chosen and does raise Change.
  const Case cases[] = {
      {"choose by code", 0, [](fw::PopupMenu& m) { m.SetListIndex(2); }, 1, 2, "March"},
      {"choose the same row", 2, [](fw::PopupMenu& m) { m.SetListIndex(2); }, 0, 2, "March"},
      {"choose none", 2, [](fw::PopupMenu& m) { m.SetListIndex(-1); }, 1, -1, ""},
      {"a row past the end chooses none", 1, [](fw::PopupMenu& m) { m.SetListIndex(4); }, 1, -1, ""},
      {"remove the chosen row", 1, [](fw::PopupMenu& m) { m.RemoveRow(1); }, 1, -1, ""},
      {"remove a row above it", 2, [](fw::PopupMenu& m) { m.RemoveRow(0); }, 0, 1, "March"},
      {"insert a row above it", 2, [](fw::PopupMenu& m) { m.InsertRow(0, "Zero"); }, 0, 3, "March"},
      {"delete all rows", 2, [](fw::PopupMenu& m) { m.DeleteAllRows(); }, 1, -1, ""},
      {"delete all rows, none chosen", -1, [](fw::PopupMenu& m) { m.DeleteAllRows(); }, 0, -1, ""},
      {"add a row", 3, [](fw::PopupMenu& m) { m.AddRow("May"); }, 0, 3, "April"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reset(c.start);
    c.act(menu);
    EXPECT_EQ(changes, c.changes);
    EXPECT_EQ(menu.ListIndex(), c.index);
    EXPECT_EQ(menu.Text(), c.text);
    if (c.changes > 0) {
      EXPECT_EQ(seen, c.index) << "Change comes after the new choice is in place";
    }
    EXPECT_EQ(Combo()->currentIndex(), c.index) << "the menu shows the chosen row";
    EXPECT_EQ(Combo()->count(), menu.ListCount());
  }
}

TEST_F(PopupMenuTest, AChoiceInTheMenuRaisesChangeOnce) {
  Reset(0);
  // Emitting activated acts as the user picking row 3 in the open menu. A second pick of the same
  // row must not raise Change again.
  emit Combo()->activated(3);
  EXPECT_EQ(menu.ListIndex(), 3);
  EXPECT_EQ(menu.Text(), "April");
  EXPECT_EQ(changes, 1);
  emit Combo()->activated(3);  // choosing the row that is already chosen
  EXPECT_EQ(changes, 1);
}

TEST_F(PopupMenuTest, DesignerRecordSetsRowsAndChoiceWithoutEvents) {
  // InitialValue splits into rows at "\r" and at "\r\n" alike, giving three rows. Applying the
  // record raises no Change, and List outside 0 to ListCount - 1 gives an empty string.
  fw::DesignerRecord::Apply(menu, fw::RecordBuilder(fw::PopupMenu::Class())
                                      .Str("InitialValue", "January\rFebruary\r\nMarch")
                                      .Int("ListIndex", 1)
                                      .Bytes());
  EXPECT_EQ(menu.ListCount(), 3);
  EXPECT_EQ(menu.List(2), "March");
  EXPECT_EQ(menu.ListIndex(), 1);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(menu.List(3), "");
  EXPECT_EQ(menu.List(-1), "");
}

}  // namespace
