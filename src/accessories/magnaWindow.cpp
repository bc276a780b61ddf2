#include "accessories/magnaWindow.h"

#include "layout/PanelMembers.h"

namespace pd {

const fw::ClassInfo& magnaWindow::Class() {
  static const fw::ClassInfo info("magnaWindow", &fw::ContainerControl::Class(), {}, {});
  return info;
}

void magnaWindow::Layout() {
  SetWidth(362);
  SetHeight(362);
  SetVisible(false);
}

void magnaWindow::CreateControls() {
  PanelMembers::AddTimer(*this, "Timer1", 0, 10);
}

}  // namespace pd
