#include "learning/KeyboardWindow.h"

#include "layout/PanelMembers.h"

namespace pd {

const fw::ClassInfo& KeyboardWindow::Class() {
  static const fw::ClassInfo info("KeyboardWindow", &fw::ContainerControl::Class(), {}, {});
  return info;
}

void KeyboardWindow::Layout() {
  SetWidth(539);
  SetHeight(163);
}

void KeyboardWindow::CreateControls() {
  PanelMembers::AddTimer(*this, "Timer1", 0, 250);
}

}  // namespace pd
