// Plays speech on the desktop's sound server through its simple blocking client interface.
// Opening fails quietly when there is no server; the speech output then stays silent.
#pragma once

#include <memory>

#include "framework/AudioSink.h"

namespace fw {

class PulseAudioSink : public AudioSink {
 public:
  PulseAudioSink();
  ~PulseAudioSink() override;
  bool Open(int sampleRate) override;
  void Write(const int16_t* samples, size_t count) override;
  void Discard() override;

 private:
  struct Impl;
  std::unique_ptr<Impl> d_;
};

}  // namespace fw
