#include "platform/Delay.h"

#include "platform/SleepingDelay.h"

namespace pf {
namespace {
std::shared_ptr<Delay>& Slot() {
  static std::shared_ptr<Delay> slot;
  return slot;
}
}  // namespace

Delay& Delay::Installed() {
  if (!Slot()) Slot() = std::make_shared<SleepingDelay>();
  return *Slot();
}

void Delay::Install(std::shared_ptr<Delay> delay) {
  Slot() = std::move(delay);
}

void DelayMBS(double seconds) {
  Delay::Installed().Pause(seconds);
}

}  // namespace pf
