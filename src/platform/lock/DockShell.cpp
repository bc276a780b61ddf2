/*
 * Keeps the Dock shell in one ServiceSlot, made on first use, through which Installed, Install and
 * SetSystemMaker all pass.
 */
#include "platform/lock/DockShell.h"

#include "platform/ServiceSlot.h"

namespace pf {
namespace {
ServiceSlot<DockShell>& Slot() {
  static ServiceSlot<DockShell> slot("DockShell");
  return slot;
}
}  // namespace

DockShell& DockShell::Installed() {
  return Slot().Get();
}

void DockShell::Install(std::shared_ptr<DockShell> shell) {
  Slot().Install(std::move(shell));
}

void DockShell::SetSystemMaker(std::function<std::shared_ptr<DockShell>()> make) {
  Slot().SetSystemMaker(std::move(make));
}

}  // namespace pf
