/*
 * Routes NetworkStatus's static install, lookup and system-maker calls to one slot, a
 * function-local static made on first call, so every caller shares the same installed
 * implementation.
 */
#include "platform/network/NetworkStatus.h"

#include "platform/ServiceSlot.h"

namespace pf {
namespace {
ServiceSlot<NetworkStatus>& Slot() {
  static ServiceSlot<NetworkStatus> slot("NetworkStatus");
  return slot;
}
}  // namespace

NetworkStatus& NetworkStatus::Installed() {
  return Slot().Get();
}

void NetworkStatus::Install(std::shared_ptr<NetworkStatus> status) {
  Slot().Install(std::move(status));
}

void NetworkStatus::SetSystemMaker(std::function<std::shared_ptr<NetworkStatus>()> make) {
  Slot().SetSystemMaker(std::move(make));
}

}  // namespace pf
