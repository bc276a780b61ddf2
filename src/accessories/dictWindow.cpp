#include "accessories/dictWindow.h"

#include "layout/LayoutValues.h"
#include "layout/PanelMembers.h"

namespace pd {

const fw::ClassInfo& dictWindow::Class() {
  static const fw::ClassInfo info("dictWindow", &fw::ContainerControl::Class(), {}, {});
  return info;
}

void dictWindow::Layout() {
  SetWidth(628);
  SetHeight(433);
}

void dictWindow::CreateControls() {
  using namespace layout;
  PanelMembers::AddControl(*this, "EditField2", "EditField", 118, 78, 403, 49);
  PanelMembers::AddControl(*this, "wordCopyText", "StaticText", 75, 9, 533, 35,
                           {Str("Text", "Type a word...")});
  PanelMembers::AddControl(*this, "startLetterText", "StaticText", 18, 3, 36, 35);
}

}  // namespace pd
