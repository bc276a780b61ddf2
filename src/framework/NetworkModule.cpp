#include "framework/NetworkModule.h"

#include "framework/ProgramModule.h"

namespace fw {

SocketConnection* NetworkModule::NewConnection(SocketConnection::Listener* listener) {
  // Loaded on the first call, and only tried once.
  static const auto make = reinterpret_cast<NetworkModule::NewConnectionFunction>(
      ProgramModule::FactoryBeside(PIPPADOON_NETWORK_MODULE_FILE, kNewConnectionName,
                                   "the network module could not be loaded; no connection can be made"));
  return make != nullptr ? make(listener) : nullptr;
}

}  // namespace fw
