// Where rendered speech goes: 16-bit signed mono samples. Used only from the speech output's
// audio thread. PulseAudioSink plays them; tests collect them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace fw {

class AudioSink {
 public:
  virtual ~AudioSink() = default;
  // Prepares playback at `sampleRate`; false when there is nowhere to play (then nothing
  // else is called until the next Open).
  virtual bool Open(int sampleRate) = 0;
  // Plays the samples; may block until the device has room (on the audio thread only).
  virtual void Write(const int16_t* samples, size_t count) = 0;
  // Drops what was written but not yet heard (an interruption).
  virtual void Discard() = 0;
};

}  // namespace fw
