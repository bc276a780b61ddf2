/*
 * Checks the menu model and its conversion to Qt: MenuBar and MenuItem keep children in append
 * order, take ownership of each appended item and return a pointer to it, and CreateToolkitMenuBar
 * builds a QMenuBar whose menus and actions follow that tree. Shortcut strings become key
 * sequences with Cmd turned into Control, and an item whose text is "-" becomes a separator.
 */
#include "framework/MenuItem.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include "framework/MenuBar.h"
#include "framework/MenuBarImpl.h"
#include "framework/QuitMenuItem.h"

namespace {
// The empty default shortcut leaves the item's action with no key sequence.
std::unique_ptr<fw::MenuItem> Item(const char* name, const char* text, const char* shortcut = "") {
  auto item = std::make_unique<fw::MenuItem>();
  item->SetName(name);
  item->SetText(text);
  item->SetKeyboardShortcut(shortcut);
  return item;
}
}  // namespace

TEST(MenuItem, TreeKeepsOrderAndFindsChildrenByName) {
  fw::MenuBar bar;
  fw::MenuItem* file = bar.Append(Item("FileMenu", "&File"));
  file->Append(Item("A", "a"));
  file->Append(Item("B", "b"));
  EXPECT_EQ(bar.Count(), 1);
  EXPECT_EQ(bar.Child("FileMenu"), file);
  EXPECT_EQ(bar.Child("A"), nullptr);  // only direct children
  EXPECT_EQ(file->Item(0)->Name(), "A");
  EXPECT_EQ(file->Item(1)->Name(), "B");
  EXPECT_EQ(file->Item(2), nullptr);
  EXPECT_EQ(file->Item(-1), nullptr);
  // A null item is refused with an exception rather than stored as an empty child.
  EXPECT_THROW(file->Append(nullptr), fw::NilObjectException);
}

TEST(MenuBarImpl, ShortcutsMapCommandToControl) {
  const struct {
    const char* shortcut;
    QKeySequence expected;
  } rows[] = {{"Cmd+Z", QKeySequence(Qt::CTRL | Qt::Key_Z)},
              {"Cmd+V", QKeySequence(Qt::CTRL | Qt::Key_V)},
              {"", QKeySequence()}};
  for (const auto& r : rows) EXPECT_EQ(fw::MenuShortcutToKeySequence(r.shortcut), r.expected) << r.shortcut;
}

TEST(MenuBarImpl, ToolkitMenuBarMirrorsTheModel) {
  fw::MenuBar bar;
  fw::MenuItem* file = bar.Append(Item("FileMenu", "&File"));
  auto quit = std::make_unique<fw::QuitMenuItem>();
  quit->SetName("FileQuit");
  quit->SetText("Quit");
  // AutoEnable is off, yet the mirrored quit action must still come out enabled.
  quit->SetAutoEnable(false);
  file->Append(std::move(quit));
  fw::MenuItem* edit = bar.Append(Item("EditMenu", "&Edit"));
  edit->Append(Item("EditUndo", "Undo", "Cmd+Z"));
  edit->Append(Item("UntitledMenu0", "-"));
  edit->Append(Item("EditClear", "Clear"));

  // The test owns the returned menu bar; the unique_ptr deletes it at the end.
  std::unique_ptr<QMenuBar> qbar(fw::CreateToolkitMenuBar(bar));
  const QList<QAction*> menus = qbar->actions();
  ASSERT_EQ(menus.size(), 2);
  EXPECT_EQ(menus[0]->text(), "&File");
  EXPECT_EQ(menus[1]->text(), "&Edit");
  const QList<QAction*> fileItems = menus[0]->menu()->actions();
  ASSERT_EQ(fileItems.size(), 1);
  EXPECT_TRUE(fileItems[0]->isEnabled());  // the quit item is always available
  const QList<QAction*> editItems = menus[1]->menu()->actions();
  ASSERT_EQ(editItems.size(), 3);
  EXPECT_EQ(editItems[0]->text(), "Undo");
  EXPECT_EQ(editItems[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
  EXPECT_TRUE(editItems[1]->isSeparator());
  EXPECT_EQ(editItems[2]->text(), "Clear");
  EXPECT_TRUE(editItems[2]->shortcut().isEmpty());
}
