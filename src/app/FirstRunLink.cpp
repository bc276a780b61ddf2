/*
 * Keeps one linked callback in a function-local static and calls it from ShowModal.
 */
#include "app/FirstRunLink.h"

#include <utility>

namespace pd {
namespace {
std::function<void()>& Linked() {
  static std::function<void()> showModal;
  return showModal;
}
}  // namespace

void FirstRunLink::Link(std::function<void()> showModal) {
  Linked() = std::move(showModal);
}

void FirstRunLink::ShowModal() {
  // With nothing linked, it returns at once.
  if (Linked()) Linked()();
}

}  // namespace pd
