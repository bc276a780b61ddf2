/*
 * Routes ScreenChanges's install, lookup and system-maker calls to one slot named "ScreenChanges",
 * a function-local static made on first call and shared by every caller.
 */
#include "platform/screen/ScreenChanges.h"

#include "platform/ServiceSlot.h"

namespace pf {
namespace {
ServiceSlot<ScreenChanges>& Slot() {
  static ServiceSlot<ScreenChanges> slot("ScreenChanges");
  return slot;
}
}  // namespace

ScreenChanges& ScreenChanges::Installed() {
  return Slot().Get();
}

void ScreenChanges::Install(std::shared_ptr<ScreenChanges> changes) {
  Slot().Install(std::move(changes));
}

void ScreenChanges::SetSystemMaker(std::function<std::shared_ptr<ScreenChanges>()> make) {
  Slot().SetSystemMaker(std::move(make));
}

}  // namespace pf
