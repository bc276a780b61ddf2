/*
 * Tests the MenuBar1 singleton. Each row names a parent menu, or none for the bar itself, and
 * gives the item expected at the next position under that parent. So the rows must be listed in
 * menu order. The final counts show that no items exist beyond the rows.
 */
#include "app/MenuBar1.h"

#include <gtest/gtest.h>

#include "framework/QuitMenuItem.h"

TEST(MenuBar1, HoldsFileAndEditMenusInOrder) {
  pd::MenuBar1& bar = pd::MenuBar1::Instance();
  // Every call returns the same object.
  EXPECT_EQ(&bar, &pd::MenuBar1::Instance());
  ASSERT_EQ(bar.Count(), 2);
  EXPECT_EQ(bar.Item(0), bar.Child("FileMenu"));
  EXPECT_EQ(bar.Item(1), bar.Child("EditMenu"));

  struct Row {
    const char* menu;
    const char* name;
    const char* text;
    const char* shortcut;
    bool autoEnable;
    bool quitItem;
  };
  const Row rows[] = {
      {nullptr, "FileMenu", "&File", "", true, false},
      {"FileMenu", "FileQuit", "Quit", "", false, true},
      {nullptr, "EditMenu", "&Edit", "", true, false},
      {"EditMenu", "EditUndo", "Undo", "Cmd+Z", true, false},
      {"EditMenu", "UntitledMenu0", "-", "", true, false},
      {"EditMenu", "EditCut", "Cut", "Cmd+X", true, false},
      {"EditMenu", "EditCopy", "Copy", "Cmd+C", true, false},
      {"EditMenu", "EditPaste", "Paste", "Cmd+V", true, false},
      {"EditMenu", "EditClear", "Clear", "", true, false},
  };
  std::map<std::string, int> position;  // next index per menu, to check the order
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const fw::MenuItem* parent = r.menu ? bar.Child(r.menu) : &bar;
    ASSERT_NE(parent, nullptr);
    // Top-level rows share the empty key, so every parent keeps its own running index.
    const fw::MenuItem* item = parent->Item(position[r.menu ? r.menu : ""]++);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Name(), r.name);
    EXPECT_EQ(item->Text(), r.text);
    EXPECT_EQ(item->KeyboardShortcut(), r.shortcut);
    EXPECT_EQ(item->AutoEnable(), r.autoEnable);
    // Only FileQuit is of the quit-item class.
    EXPECT_EQ(item->GetClass().IsA(fw::QuitMenuItem::Class()), r.quitItem);
    // The item whose text is "-" is the only separator.
    EXPECT_EQ(item->IsSeparator(), std::string(r.name) == "UntitledMenu0");
  }
  // Together with the Edit count, this proves the rows cover every item in both menus.
  EXPECT_EQ(bar.Child("FileMenu")->Count(), 1);
  EXPECT_EQ(bar.Child("EditMenu")->Count(), 6);
}
