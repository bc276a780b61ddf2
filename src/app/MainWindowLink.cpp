#include "app/MainWindowLink.h"

#include "framework/Dispatch.h"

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
  if (!Linked().get) throw fw::NilObjectException("no main window linked");
  return Linked().get();
}

fw::Window* MainWindowLink::Existing() {
  return Linked().existing ? Linked().existing() : nullptr;
}

void MainWindowLink::Release() {
  if (Linked().release) Linked().release();
}

void MainWindowLink::ShowPage(ActivityPage page) {
  if (!Linked().showPage) throw fw::NilObjectException("no main window linked");
  Get();
  Linked().showPage(page);
}

ActivityPage MainWindowLink::CurrentPage() {
  if (!Linked().currentPage) throw fw::NilObjectException("no main window linked");
  Get();
  return Linked().currentPage();
}

void MainWindowLink::ShowSaveAndPrint() {
  if (!Linked().showSaveAndPrint) throw fw::NilObjectException("no main window linked");
  Get();
  Linked().showSaveAndPrint();
}

void MainWindowLink::CentreInFront(fw::Window& window) {
  if (const fw::Window* main = Existing()) {
    window.SetLeft(main->Left() + (main->Width() - window.Width()) / 2);
    window.SetTop(main->Top() + (main->Height() - window.Height()) / 2);
  }
}

}  // namespace pd
