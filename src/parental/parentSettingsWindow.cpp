#include "parental/parentSettingsWindow.h"

namespace pd {

const fw::ClassInfo& parentSettingsWindow::Class() {
  static const fw::ClassInfo info("parentSettingsWindow", &fw::ContainerControl::Class(), {}, {});
  return info;
}

void parentSettingsWindow::Layout() {
  SetWidth(643);
  SetHeight(440);
}

}  // namespace pd
