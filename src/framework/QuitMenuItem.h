// The menu item that quits the program: choosing it asks the application to quit through
// its ordinary quit (Application::Quit), which the application's CancelClose may refuse.
#pragma once

#include "framework/MenuItem.h"

namespace fw {

class QuitMenuItem : public MenuItem {
 public:
  static const ClassInfo& Class();
  const ClassInfo& GetClass() const override { return Class(); }
};

}  // namespace fw
