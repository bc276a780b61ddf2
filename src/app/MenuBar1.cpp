/*
 * Builds the single menu bar in its constructor, the File menu first and then the Edit menu. Each
 * menu is a top-level item that is found again by its name so its entries can be appended.
 */
#include "app/MenuBar1.h"

#include <memory>

#include "framework/QuitMenuItem.h"

namespace pd {
namespace {

// Item picks the concrete class: the Quit entry is made as the framework's quit item, and every
// other entry is a plain menu item.
template <class Item = fw::MenuItem>
std::unique_ptr<fw::MenuItem> MakeItem(const char* name, const char* text, bool autoEnable,
                                       const char* shortcut) {
  auto item = std::make_unique<Item>();
  item->SetName(name);
  item->SetAutoEnable(autoEnable);
  item->SetText(text);
  item->SetKeyboardShortcut(shortcut);
  return item;
}

}  // namespace

MenuBar1& MenuBar1::Instance() {
  static MenuBar1 bar;
  return bar;
}

MenuBar1::MenuBar1() {
  Untitled1();
  Untitled2();
}

void MenuBar1::Untitled1() {
  Append(MakeItem("FileMenu", "&File", true, ""));
  // Quit is the only item that is not auto-enabled.
  Child("FileMenu")->Append(MakeItem<fw::QuitMenuItem>("FileQuit", "Quit", false, ""));
}

void MenuBar1::Untitled2() {
  Append(MakeItem("EditMenu", "&Edit", true, ""));
  fw::MenuItem* edit = Child("EditMenu");
  edit->Append(MakeItem("EditUndo", "Undo", true, "Cmd+Z"));
  // The text "-" makes this entry the separator between Undo and Cut.
  edit->Append(MakeItem("UntitledMenu0", "-", true, ""));
  edit->Append(MakeItem("EditCut", "Cut", true, "Cmd+X"));
  edit->Append(MakeItem("EditCopy", "Copy", true, "Cmd+C"));
  edit->Append(MakeItem("EditPaste", "Paste", true, "Cmd+V"));
  edit->Append(MakeItem("EditClear", "Clear", true, ""));
}

}  // namespace pd
