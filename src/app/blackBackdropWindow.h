// The black window that covers the whole main screen behind the main window, so nothing of
// the desktop shows around it. One instance, built and shown by its first use: building it
// shows the main window and locks the user interface (mode 3, options 61). A click on it
// does nothing.
#pragma once

#include <memory>

#include "framework/Window.h"

namespace pd {

class blackBackdropWindow : public fw::Window {
 public:
  static const fw::ClassInfo& Class();
  const fw::ClassInfo& GetClass() const override { return Class(); }

  // The single instance, built (and so shown) on the first call.
  static blackBackdropWindow& Get();
  static blackBackdropWindow* Existing();
  static void Release();

  void Event_Open() override;
  bool Event_MouseDown(int x, int y) override;

 protected:
  void Layout() override;
};

}  // namespace pd
