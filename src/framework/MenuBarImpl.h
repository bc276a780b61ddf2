// Framework-private: the toolkit menu bar built from a MenuBar model. Used only by framework
// and platform code that shows the menu bar.
#pragma once

#include <QKeySequence>
#include <QMenuBar>

#include "framework/MenuBar.h"

namespace fw {

// A "Cmd+Z" style shortcut as a key sequence ("Cmd" is Control on Linux); empty for none.
QKeySequence MenuShortcutToKeySequence(const String& shortcut);

// Builds a toolkit menu bar mirroring `bar` (menus, items, separators, shortcuts). The quit
// item asks the installed application to quit; the Edit items named EditUndo, EditCut,
// EditCopy, EditPaste and EditClear act on the text field that has the keyboard focus.
// The model must outlive the returned menu bar's use; it is read once here.
QMenuBar* CreateToolkitMenuBar(const MenuBar& bar, QWidget* parent = nullptr);

}  // namespace fw
