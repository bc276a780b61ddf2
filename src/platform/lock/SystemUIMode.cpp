/*
 * Keeps the UI-mode lookup in one ServiceSlot, made on first use and shared by Installed, Install
 * and SetSystemMaker, which decides the implementation returned.
 */
#include "platform/lock/SystemUIMode.h"

#include "platform/ServiceSlot.h"

namespace pf {
namespace {
ServiceSlot<SystemUIMode>& Slot() {
  static ServiceSlot<SystemUIMode> slot("SystemUIMode");
  return slot;
}
}  // namespace

SystemUIMode& SystemUIMode::Installed() {
  return Slot().Get();
}

void SystemUIMode::Install(std::shared_ptr<SystemUIMode> mode) {
  Slot().Install(std::move(mode));
}

void SystemUIMode::SetSystemMaker(std::function<std::shared_ptr<SystemUIMode>()> make) {
  Slot().SetSystemMaker(std::move(make));
}

}  // namespace pf
