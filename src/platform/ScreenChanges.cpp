/*
 * Keeps the process-wide ScreenChanges in one shared pointer. Installed() creates an
 * X11ScreenChanges on first use or after Install(nullptr).
 */
#include "platform/ScreenChanges.h"

#include "platform/X11ScreenChanges.h"

namespace pf {
namespace {
std::shared_ptr<ScreenChanges>& Slot() {
  static std::shared_ptr<ScreenChanges> slot;
  return slot;
}
}  // namespace

ScreenChanges& ScreenChanges::Installed() {
  if (!Slot()) Slot() = std::make_shared<X11ScreenChanges>();
  return *Slot();
}

void ScreenChanges::Install(std::shared_ptr<ScreenChanges> changes) {
  Slot() = std::move(changes);
}

}  // namespace pf
