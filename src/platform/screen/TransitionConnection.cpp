/*
 * Keeps two factories, each in a function-local static: the one installed through InstallFactory
 * and the system's one. Create prefers the installed factory and falls back to the system's.
 */
#include "platform/screen/TransitionConnection.h"

#include "platform/ServiceSlot.h"

namespace pf {
namespace {
TransitionConnection::Factory& Slot() {
  static TransitionConnection::Factory factory;
  return factory;
}

TransitionConnection::Factory& SystemFactory() {
  static TransitionConnection::Factory factory;
  return factory;
}
}  // namespace

std::unique_ptr<TransitionConnection> TransitionConnection::Create() {
  if (Slot()) return Slot()();
  // If neither factory is set, NoImplementationInstalled is called with the type's name.
  if (!SystemFactory()) NoImplementationInstalled("TransitionConnection");
  return SystemFactory()();
}

void TransitionConnection::InstallFactory(Factory factory) {
  // Installing an empty factory makes Create go back to the system's factory.
  Slot() = std::move(factory);
}

void TransitionConnection::SetSystemFactory(Factory factory) {
  SystemFactory() = std::move(factory);
}

}  // namespace pf
