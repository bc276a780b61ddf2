// How the application object reaches the main window: through the accessors linked here.
// The entry sequence links the program's main window (backgroundWindow); tests may link a
// window of their own. With nothing linked there is no main window: Get raises the
// framework's nil-object error, Existing answers nil and Release does nothing.
// ShowPage is the one way the program's areas turn the main window to an activity page.
#pragma once

#include <functional>

#include "app/ActivityPage.h"
#include "framework/Window.h"

namespace pd {

class MainWindowLink {
 public:
  struct Accessors {
    std::function<fw::Window&()> get;       // the single instance, built on the first call
    std::function<fw::Window*()> existing;  // the instance when it was built, else nil
    std::function<void()> release;          // destroys the instance
    std::function<void(ActivityPage)> showPage;  // turns the built instance to a page
    std::function<ActivityPage()> currentPage;   // the page the built instance shows
    std::function<void()> showSaveAndPrint;      // shows the save-and-print area
  };

  static void Link(Accessors accessors);
  // Nothing linked any more.
  static void Unlink();

  static fw::Window& Get();
  static fw::Window* Existing();
  static void Release();
  // Builds the main window when needed and turns it to `page`; raises the nil-object error
  // when nothing is linked.
  static void ShowPage(ActivityPage page);
  // The page the main window shows (building it when needed); raises the nil-object error
  // when nothing is linked.
  static ActivityPage CurrentPage();
  // Shows the main window's save-and-print area (after a picture was put on the painting
  // page); raises the nil-object error when nothing is linked.
  static void ShowSaveAndPrint();
  // Places `window` centred on the main window when there is one (a dialog whose placement
  // would otherwise leave it at the screen's corner).
  static void CentreInFront(fw::Window& window);
};

}  // namespace pd
