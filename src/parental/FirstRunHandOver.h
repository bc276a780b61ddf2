// The hand-over at the end of a first start: the first-run assistant (firstStartWindow) is
// shown modally in front of the main window. It stores the parent password as a hash through
// App::SetParentPassword and ends on the main window's parents' settings page (18), where the
// parent saves the settings. Nothing is written to the preferences file here.
#pragma once

#include <functional>

namespace pd {

class firstStartWindow;

class FirstRunHandOver {
 public:
  static void ShowModal();

  // Tests: once set, the assistant is built but not shown modally; `driver` is given it and
  // plays the parent (it types and presses its buttons). An empty function restores the
  // modal show.
  static void SetDriverForTest(std::function<void(firstStartWindow&)> driver);
};

}  // namespace pd
