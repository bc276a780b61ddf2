// The network module (pippadoon-network.so, next to the program): the toolkit's network stack
// behind SocketConnection, loaded on the first connection a run makes.
#pragma once

#include "framework/SocketConnection.h"

namespace fw {

class NetworkModule {
 public:
  using NewConnectionFunction = SocketConnection* (*)(SocketConnection::Listener* listener);
  static constexpr const char* kNewConnectionName = "pippadoon_network_new_connection";

  // A new connection reporting to `listener`; nil when the module cannot be loaded (then said
  // once on the standard error, and every later call answers nil at once).
  static SocketConnection* NewConnection(SocketConnection::Listener* listener);
};

}  // namespace fw
