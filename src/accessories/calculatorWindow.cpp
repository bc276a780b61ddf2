#include "accessories/calculatorWindow.h"

namespace pd {

const fw::ClassInfo& calculatorWindow::Class() {
  static const fw::ClassInfo info("calculatorWindow", &fw::ContainerControl::Class(), {}, {});
  return info;
}

void calculatorWindow::Layout() {
  SetWidth(260);
  SetHeight(288);
}

}  // namespace pd
