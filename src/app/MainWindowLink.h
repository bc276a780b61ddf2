// How the application object reaches the main window: through the accessors linked here.
// Until something else is linked, a plain main window (PlainMainWindow) stands in; the
// program's real main window links its own accessors, tests link small windows with the
// controls they look at.
#pragma once

#include <functional>

#include "framework/Window.h"

namespace pd {

class MainWindowLink {
 public:
  struct Accessors {
    std::function<fw::Window&()> get;       // the single instance, built on the first call
    std::function<fw::Window*()> existing;  // the instance when it was built, else nil
    std::function<void()> release;          // destroys the instance
  };

  static void Link(Accessors accessors);
  // Back to the plain stand-in.
  static void Unlink();

  static fw::Window& Get();
  static fw::Window* Existing();
  static void Release();
};

}  // namespace pd
