/*
 * Makes transition connections through the installed factory, or as a LinuxTransitionConnection
 * while none is installed; each Create builds a new object.
 */
#include "platform/TransitionConnection.h"

#include "platform/LinuxTransitionConnection.h"

namespace pf {
namespace {
TransitionConnection::Factory& Slot() {
  static TransitionConnection::Factory factory;
  return factory;
}
}  // namespace

std::unique_ptr<TransitionConnection> TransitionConnection::Create() {
  if (Slot()) return Slot()();
  return std::make_unique<LinuxTransitionConnection>();
}

void TransitionConnection::InstallFactory(Factory factory) {
  Slot() = std::move(factory);
}

}  // namespace pf
