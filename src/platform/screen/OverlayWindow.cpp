/*
 * Keeps two factories in function-local statics, one installed by tests and one set by the
 * program's start; New prefers the installed one.
 */
#include "platform/screen/OverlayWindow.h"

#include "platform/ServiceSlot.h"

namespace pf {
namespace {
OverlayWindow::Factory& Slot() {
  static OverlayWindow::Factory factory;
  return factory;
}

OverlayWindow::Factory& SystemFactory() {
  static OverlayWindow::Factory factory;
  return factory;
}
}  // namespace

std::shared_ptr<OverlayWindow> OverlayWindow::New() {
  if (Slot()) return Slot()();
  // With neither factory set, NoImplementationInstalled is called first, naming the service.
  if (!SystemFactory()) NoImplementationInstalled("OverlayWindow");
  return SystemFactory()();
}

void OverlayWindow::InstallFactory(Factory factory) {
  Slot() = std::move(factory);
}

void OverlayWindow::SetSystemFactory(Factory factory) {
  SystemFactory() = std::move(factory);
}

}  // namespace pf
