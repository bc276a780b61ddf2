// The codes of a socket's "Error" event, one set for every kind of socket (TCPSocket,
// HTTPSocket): a caller that handles both reads the same numbers. The sockets inherit them, so
// `TCPSocket::kErrorTimedOut` and `HTTPSocket::kErrorTimedOut` are one constant.
#pragma once

#include <cstdint>

namespace fw {

struct SocketErrors {
  static constexpr int32_t kErrorOpenDriver = 100;      // no network module
  static constexpr int32_t kErrorLostConnection = 102;  // refused, closed by the peer, or broken
  static constexpr int32_t kErrorAddress = 103;         // unknown host, malformed URL
  static constexpr int32_t kErrorInvalidPort = 107;
  static constexpr int32_t kErrorTimedOut = 110;
  static constexpr int32_t kErrorReplyTooLarge = 111;
};

}  // namespace fw
