/*
 * Picks one address of this machine as text. It prefers the first non-loopback address found on an
 * interface that is up and running, and falls back to the first such loopback address.
 */
#include "platform/network/LinuxNetworkStatus.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

namespace pf {
namespace {

// Formats an IPv4 or IPv6 address; any other family, or a formatting failure, gives an empty
// string.
std::string AddressText(const sockaddr* addr) {
  char text[INET6_ADDRSTRLEN] = {};
  if (addr->sa_family == AF_INET) {
    const auto* v4 = reinterpret_cast<const sockaddr_in*>(addr);
    if (inet_ntop(AF_INET, &v4->sin_addr, text, sizeof text) == nullptr) return {};
  } else if (addr->sa_family == AF_INET6) {
    const auto* v6 = reinterpret_cast<const sockaddr_in6*>(addr);
    if (inet_ntop(AF_INET6, &v6->sin6_addr, text, sizeof text) == nullptr) return {};
  } else {
    return {};
  }
  return text;
}

}  // namespace

// Returns an empty string when the interfaces cannot be listed, or when none that is up and
// running has an IPv4 or IPv6 address.
std::string LinuxNetworkStatus::LocalAddress() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return {};
  std::string outside;
  std::string loopback;
  for (ifaddrs* it = list; it != nullptr; it = it->ifa_next) {
    if (it->ifa_addr == nullptr) continue;
    const unsigned flags = it->ifa_flags;
    // An interface must be both up and running; an interface that is up but has no link is passed
    // over.
    if ((flags & IFF_UP) == 0 || (flags & IFF_RUNNING) == 0) continue;
    std::string text = AddressText(it->ifa_addr);
    if (text.empty()) continue;
    if ((flags & IFF_LOOPBACK) != 0) {
      if (loopback.empty()) loopback = text;
    } else if (outside.empty()) {
      outside = text;
    }
  }
  freeifaddrs(list);
  return outside.empty() ? loopback : outside;
}

}  // namespace pf
