/*
 * Keeps the process-wide NetworkStatus in one shared pointer. Installed() creates a
 * LinuxNetworkStatus on first use or after Install(nullptr).
 */
#include "platform/NetworkStatus.h"

#include "platform/LinuxNetworkStatus.h"

namespace pf {
namespace {
std::shared_ptr<NetworkStatus>& Slot() {
  static std::shared_ptr<NetworkStatus> slot;
  return slot;
}
}  // namespace

NetworkStatus& NetworkStatus::Installed() {
  if (!Slot()) Slot() = std::make_shared<LinuxNetworkStatus>();
  return *Slot();
}

void NetworkStatus::Install(std::shared_ptr<NetworkStatus> status) {
  Slot() = std::move(status);
}

}  // namespace pf
