/*
 * Holds the installed SystemUIMode: Installed() makes an X11SystemUIMode on first use, and
 * installing an empty pointer brings that back at the next call.
 */
#include "platform/SystemUIMode.h"

#include "platform/X11SystemUIMode.h"

namespace pf {
namespace {
std::shared_ptr<SystemUIMode>& Slot() {
  static std::shared_ptr<SystemUIMode> slot;
  return slot;
}
}  // namespace

SystemUIMode& SystemUIMode::Installed() {
  if (!Slot()) Slot() = std::make_shared<X11SystemUIMode>();
  return *Slot();
}

void SystemUIMode::Install(std::shared_ptr<SystemUIMode> mode) {
  Slot() = std::move(mode);
}

}  // namespace pf
