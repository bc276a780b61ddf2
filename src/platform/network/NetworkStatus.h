// What the dictionary asks before a look-up: whether the computer has a network connection.
// These are the two values the old socket class offered: the dial-up (PPP) connection's
// status and the machine's local address. The dictionary refuses a look-up only when the PPP
// status is neither 0 nor 5 and there is no local address. Tests install a recording fake.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace pf {

class NetworkStatus {
 public:
  // What a platform without dial-up status answers for PPPStatus: neither 0 nor 5, so the
  // local address alone decides.
  static constexpr int kNoPPPStatus = -1;

  virtual ~NetworkStatus() = default;
  virtual int PPPStatus() = 0;
  // An address of this machine on an interface that is up; "" when there is none.
  virtual std::string LocalAddress() = 0;

  // The installed implementation: the system's unless a test installed another.
  static NetworkStatus& Installed();
  // Installs `status`; nil goes back to the system's implementation.
  static void Install(std::shared_ptr<NetworkStatus> status);
  // What Installed() makes when nothing is installed: the system's implementation, given by
  // the program's start (SystemServices).
  static void SetSystemMaker(std::function<std::shared_ptr<NetworkStatus>()> make);
};

}  // namespace pf
