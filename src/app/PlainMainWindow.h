// A main window without the activities: the 1024 x 768 frameless window centred on the
// screen, with the big cursor's follower timer `Timer1` (1 ms) and the single-shot
// `QuitTimer` (100 ms) that calls App::QUITMethod, and hidden controls under the names the
// settings switch. It behaves like the program's main window
// towards start-up and quit, and stands in until that window is linked (MainWindowLink).
#pragma once

#include <memory>

#include "framework/Window.h"

namespace pd {

class PlainMainWindow : public fw::Window {
 public:
  static PlainMainWindow& Get();
  static PlainMainWindow* Existing();
  static void Release();

  // Locks the user interface (mode 3, options 61) and starts or stops Timer1 from the big
  // cursor setting.
  void Event_Open() override;

 protected:
  void Layout() override;
  void CreateControls() override;

 private:
  void Timer1_Action();
  void QuitTimer_Action();
};

}  // namespace pd
