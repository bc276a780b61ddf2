// The program's menu bar: File with Quit, Edit with Undo, a separator, Cut, Copy, Paste and
// Clear. No handler of the program answers its items: Quit is the framework's quit item and
// the Edit items are the framework's standard edit commands for the focused text field.
#pragma once

#include "framework/MenuBar.h"

namespace pd {

class MenuBar1 : public fw::MenuBar {
 public:
  // The single menu bar, built on first use and kept until exit.
  static MenuBar1& Instance();

  MenuBar1();  // builds the File menu, then the Edit menu

 private:
  void Untitled1();  // the File menu
  void Untitled2();  // the Edit menu
};

}  // namespace pd
