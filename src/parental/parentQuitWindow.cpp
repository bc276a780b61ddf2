#include "parental/parentQuitWindow.h"

#include "mainwindow/LayoutValues.h"
#include "mainwindow/PanelMembers.h"

namespace pd {

const fw::ClassInfo& parentQuitWindow::Class() {
  static const fw::ClassInfo info("parentQuitWindow", &fw::ContainerControl::Class(), {}, {});
  return info;
}

void parentQuitWindow::Layout() {
  SetWidth(502);
  SetHeight(177);
}

void parentQuitWindow::CreateControls() {
  using namespace layout;
  PanelMembers::AddControl(*this, "parentPassLoginText", "EditField", 251, 59, 161, 22,
                           {Bool("Password", true), Bool("Border", true)});
}

}  // namespace pd
