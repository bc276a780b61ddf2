#include "app/MainWindowLink.h"

#include "app/PlainMainWindow.h"

namespace pd {
namespace {
MainWindowLink::Accessors& Linked() {
  static MainWindowLink::Accessors accessors;
  return accessors;
}
}  // namespace

void MainWindowLink::Link(Accessors accessors) {
  Linked() = std::move(accessors);
}

void MainWindowLink::Unlink() {
  Linked() = Accessors{};
}

fw::Window& MainWindowLink::Get() {
  if (Linked().get) return Linked().get();
  return PlainMainWindow::Get();
}

fw::Window* MainWindowLink::Existing() {
  if (Linked().existing) return Linked().existing();
  return PlainMainWindow::Existing();
}

void MainWindowLink::Release() {
  if (Linked().release) {
    Linked().release();
  } else {
    PlainMainWindow::Release();
  }
}

}  // namespace pd
