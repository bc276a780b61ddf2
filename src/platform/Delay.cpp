/*
 * Routes the Delay service through a ServiceSlot named "Delay", so Installed() makes the system
 * maker's implementation on first use and DelayMBS pauses through whichever one is installed.
 */
#include "platform/Delay.h"

#include "platform/ServiceSlot.h"

namespace pf {
namespace {
ServiceSlot<Delay>& Slot() {
  static ServiceSlot<Delay> slot("Delay");
  return slot;
}
}  // namespace

Delay& Delay::Installed() {
  return Slot().Get();
}

void Delay::Install(std::shared_ptr<Delay> delay) {
  Slot().Install(std::move(delay));
}

void Delay::SetSystemMaker(std::function<std::shared_ptr<Delay>()> make) {
  Slot().SetSystemMaker(std::move(make));
}

void DelayMBS(double seconds) {
  Delay::Installed().Pause(seconds);
}

}  // namespace pf
