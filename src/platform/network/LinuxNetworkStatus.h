// The network status on Linux. There is no dial-up status to report (kNoPPPStatus). The local
// address is the first IPv4 or IPv6 address of an interface that is up and running, taken
// from the kernel's interface list (getifaddrs) at every call: an outside interface's when
// there is one, else the loopback interface's, because the dictionary server is on this
// machine unless a build names another (then a missing outside network shows as a failed
// connection).
#pragma once

#include "platform/network/NetworkStatus.h"

namespace pf {

class LinuxNetworkStatus : public NetworkStatus {
 public:
  int PPPStatus() override { return kNoPPPStatus; }
  std::string LocalAddress() override;
};

}  // namespace pf
