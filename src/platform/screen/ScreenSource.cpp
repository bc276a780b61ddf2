/*
 * Forwards ScreenSource's static lookup, install and system-maker calls to one slot that all three
 * share.
 */
#include "platform/screen/ScreenSource.h"

#include "platform/ServiceSlot.h"

namespace pf {
namespace {
ServiceSlot<ScreenSource>& Slot() {
  // A function-local static is built on its first use, so no static initialiser elsewhere can
  // reach it before it exists.
  static ServiceSlot<ScreenSource> slot("ScreenSource");
  return slot;
}
}  // namespace

ScreenSource& ScreenSource::Installed() {
  return Slot().Get();
}

void ScreenSource::Install(std::shared_ptr<ScreenSource> source) {
  Slot().Install(std::move(source));
}

void ScreenSource::SetSystemMaker(std::function<std::shared_ptr<ScreenSource>()> make) {
  Slot().SetSystemMaker(std::move(make));
}

}  // namespace pf
