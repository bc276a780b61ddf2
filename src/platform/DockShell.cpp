/*
 * Keeps the process-wide DockShell in one shared pointer. Installed() creates a LinuxDockShell on
 * first use or after Install(nullptr).
 */
#include "platform/DockShell.h"

#include "platform/LinuxDockShell.h"

namespace pf {
namespace {
std::shared_ptr<DockShell>& Slot() {
  static std::shared_ptr<DockShell> slot;
  return slot;
}
}  // namespace

DockShell& DockShell::Installed() {
  if (!Slot()) Slot() = std::make_shared<LinuxDockShell>();
  return *Slot();
}

void DockShell::Install(std::shared_ptr<DockShell> shell) {
  Slot() = std::move(shell);
}

}  // namespace pf
