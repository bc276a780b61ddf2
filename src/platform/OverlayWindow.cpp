/*
 * Creates overlay windows through an installable factory. Each New() makes a fresh window, from
 * the factory when one is set and otherwise as a QtOverlayWindow.
 */
#include "platform/OverlayWindow.h"

#include "platform/QtOverlayWindow.h"

namespace pf {
namespace {
OverlayWindow::Factory& Slot() {
  static OverlayWindow::Factory factory;
  return factory;
}
}  // namespace

std::shared_ptr<OverlayWindow> OverlayWindow::New() {
  if (Slot()) return Slot()();
  return std::make_shared<QtOverlayWindow>();
}

void OverlayWindow::InstallFactory(Factory factory) {
  Slot() = std::move(factory);
}

}  // namespace pf
