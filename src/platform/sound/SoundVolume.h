// Sets the desktop's output volume: the plug-in kit's SetSoundVolumeMBS. The Linux
// implementation talks to the sound server (PulseAudio, or PipeWire's PulseAudio interface)
// and changes the volume of its default output; without a sound server it does nothing.
#pragma once

#include <functional>
#include <memory>

namespace pf {

class SoundVolume {
 public:
  virtual ~SoundVolume() = default;
  // `volume` from 0.0 (silent) to 1.0 (full); values outside are taken as the nearer end.
  // Whether the volume changed is not reported.
  virtual void SetVolume(double volume) = 0;

  // The installed implementation: the sound server's unless a test installed another.
  static SoundVolume& Installed();
  // Installs `volume`; nil goes back to the sound server's implementation.
  static void Install(std::shared_ptr<SoundVolume> volume);
  // What Installed() makes when nothing is installed: the system's implementation, given by
  // the program's start (SystemServices).
  static void SetSystemMaker(std::function<std::shared_ptr<SoundVolume>()> make);
};

// The plug-in kit's global: sets the output volume through the installed implementation.
void SetSoundVolumeMBS(double volume);

}  // namespace pf
