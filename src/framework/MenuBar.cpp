/*
 * Class description of MenuBar, registered as a kind of MenuItem.
 */
#include "framework/MenuBar.h"

namespace fw {

const ClassInfo& MenuBar::Class() {
  static const ClassInfo info("MenuBar", &MenuItem::Class(), {}, {});
  return info;
}

}  // namespace fw
