#include "accessories/clockWindow.h"

#include "layout/PanelMembers.h"

namespace pd {

const fw::ClassInfo& clockWindow::Class() {
  static const fw::ClassInfo info("clockWindow", &fw::ContainerControl::Class(), {}, {});
  return info;
}

void clockWindow::Layout() {
  SetWidth(510);
  SetHeight(113);
  SetEraseBackground(false);
}

void clockWindow::CreateControls() {
  PanelMembers::AddTimer(*this, "clockDetailTimer", 0, 500);
}

}  // namespace pd
