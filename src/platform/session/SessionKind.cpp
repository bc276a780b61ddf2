/*
 * Routes Installed, Install and SetSystemMaker to one named service slot, made on first use by a
 * function-local static, so all three reach the same slot.
 */
#include "platform/session/SessionKind.h"

#include "platform/ServiceSlot.h"

namespace pf {
namespace {
ServiceSlot<SessionKind>& Slot() {
  static ServiceSlot<SessionKind> slot("SessionKind");
  return slot;
}
}  // namespace

SessionKind& SessionKind::Installed() {
  return Slot().Get();
}

void SessionKind::Install(std::shared_ptr<SessionKind> kind) {
  Slot().Install(std::move(kind));
}

void SessionKind::SetSystemMaker(std::function<std::shared_ptr<SessionKind>()> make) {
  Slot().SetSystemMaker(std::move(make));
}

}  // namespace pf
