// The output volume through the sound server's client library (libpulse, loaded on the first
// change: PulseLibrary). Each change opens a short connection, sets the volume of every channel
// of the default output and closes it again, so nothing is kept running between changes. The
// connection never starts a sound server and gives up after a short wait: without a server, or
// without the library, the call does nothing.
#pragma once

#include "platform/sound/SoundVolume.h"

namespace pf {

class PulseSoundVolume : public SoundVolume {
 public:
  // How long one change may wait for the server, in milliseconds.
  static constexpr int kTimeoutMs = 1000;

  void SetVolume(double volume) override;

  // The server's volume value for `volume` (0.0 to 1.0, clamped): linear between silence and
  // the server's normal (100 %) volume.
  static unsigned ServerVolume(double volume);
};

}  // namespace pf
