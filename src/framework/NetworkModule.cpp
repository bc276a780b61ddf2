#include "framework/NetworkModule.h"

#include <cstdio>

#include "framework/ProgramModule.h"

namespace fw {
namespace {

// Loaded on the first call; one line, once, when it cannot be. Neither the path nor the
// loader's message (which names folders) is written.
NetworkModule::NewConnectionFunction Factory() {
  static const auto factory = reinterpret_cast<NetworkModule::NewConnectionFunction>(ProgramModule::Factory(
      ProgramModule::PathBeside(PIPPADOON_NETWORK_MODULE_FILE), NetworkModule::kNewConnectionName));
  static bool said = false;
  if (factory == nullptr && !said) {
    said = true;
    std::fputs("pippadoon: the network module could not be loaded; no connection can be made\n", stderr);
  }
  return factory;
}

}  // namespace

SocketConnection* NetworkModule::NewConnection(SocketConnection::Listener* listener) {
  const NewConnectionFunction make = Factory();
  return make != nullptr ? make(listener) : nullptr;
}

}  // namespace fw
