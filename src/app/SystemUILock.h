// The user-interface lock: one call of the system's "SetSystemUIMode", looked up by name in
// "Carbon.framework" at every call, no address kept between calls. When the lookup finds
// nothing the call is not made and fw::FunctionNotFoundException is raised at the call site.
#pragma once

#include <cstdint>

namespace pd {

class SystemUILock {
 public:
  static constexpr uint32_t kMode = 3;  // every part of the desktop hidden
  // The menu bar may show at the top edge; system menu, switching, force quit, log-out off.
  static constexpr uint32_t kOptionsMenuBarAtTop = 61;
  static constexpr uint32_t kOptionsNoMenuBar = 60;  // the same without the menu bar

  // Sets the mode; its status is ignored.
  static void Set(uint32_t mode, uint32_t options);
};

}  // namespace pd
