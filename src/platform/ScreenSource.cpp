/*
 * Keeps the process-wide ScreenSource in one shared pointer. Installed() creates an
 * X11ScreenSource on first use or after Install(nullptr).
 */
#include "platform/ScreenSource.h"

#include "platform/X11ScreenSource.h"

namespace pf {
namespace {
std::shared_ptr<ScreenSource>& Slot() {
  static std::shared_ptr<ScreenSource> slot;
  return slot;
}
}  // namespace

ScreenSource& ScreenSource::Installed() {
  if (!Slot()) Slot() = std::make_shared<X11ScreenSource>();
  return *Slot();
}

void ScreenSource::Install(std::shared_ptr<ScreenSource> source) {
  Slot() = std::move(source);
}

}  // namespace pf
