/*
 * Registers QuitMenuItem's class info, adding no properties or events to MenuItem's.
 */
#include "framework/QuitMenuItem.h"

namespace fw {

const ClassInfo& QuitMenuItem::Class() {
  static const ClassInfo info("QuitMenuItem", &MenuItem::Class(), {}, {});
  return info;
}

}  // namespace fw
