/*
 * Keeps one installed SoundVolume, made as a PulseSoundVolume on first use when none is installed;
 * SetSoundVolumeMBS sets the volume through it.
 */
#include "platform/SoundVolume.h"

#include "platform/PulseSoundVolume.h"

namespace pf {
namespace {
std::shared_ptr<SoundVolume>& Slot() {
  static std::shared_ptr<SoundVolume> slot;
  return slot;
}
}  // namespace

SoundVolume& SoundVolume::Installed() {
  if (!Slot()) Slot() = std::make_shared<PulseSoundVolume>();
  return *Slot();
}

// An empty pointer makes the next Installed() build the Pulse one again.
void SoundVolume::Install(std::shared_ptr<SoundVolume> volume) {
  Slot() = std::move(volume);
}

void SetSoundVolumeMBS(double volume) {
  SoundVolume::Installed().SetVolume(volume);
}

}  // namespace pf
