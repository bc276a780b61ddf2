/*
 * Sets the interface mode by resolving the named function through the installed mode table on
 * every call; a failed lookup throws before any mode is set.
 */
#include "app/SystemUILock.h"

#include "framework/FunctionNotFoundException.h"
#include "platform/lock/SystemUIMode.h"

namespace pd {

void SystemUILock::Set(uint32_t mode, uint32_t options) {
  static const char* const kLibrary = "Carbon.framework";
  static const char* const kFunction = "SetSystemUIMode";
  pf::SystemUIMode::Function setMode = pf::SystemUIMode::Installed().Resolve(kLibrary, kFunction);
  if (!setMode) throw fw::FunctionNotFoundException(kFunction, kLibrary);
  setMode(mode, options);
}

}  // namespace pd
