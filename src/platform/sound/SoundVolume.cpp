/*
 * Routes the static SoundVolume calls to one ServiceSlot, made on first use. SetSoundVolumeMBS
 * acts on whichever implementation the slot gives at the moment of the call.
 */
#include "platform/sound/SoundVolume.h"

#include "platform/ServiceSlot.h"

namespace pf {
namespace {
ServiceSlot<SoundVolume>& Slot() {
  static ServiceSlot<SoundVolume> slot("SoundVolume");
  return slot;
}
}  // namespace

SoundVolume& SoundVolume::Installed() {
  return Slot().Get();
}

void SoundVolume::Install(std::shared_ptr<SoundVolume> volume) {
  Slot().Install(std::move(volume));
}

void SoundVolume::SetSystemMaker(std::function<std::shared_ptr<SoundVolume>()> make) {
  Slot().SetSystemMaker(std::move(make));
}

void SetSoundVolumeMBS(double volume) {
  SoundVolume::Installed().SetVolume(volume);
}

}  // namespace pf
