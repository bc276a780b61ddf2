// The real speech output: renders text with the eSpeak NG library into 16-bit samples and
// writes them to an audio sink (the desktop's sound server unless a test gives another).
//
// One dedicated audio thread per output does all the work (library set-up, rendering,
// playing), so Speak never blocks the event loop. Requests wait in a queue; an interrupting
// request empties the queue, stops the rendering in progress at its next block of samples
// and drops what the sink still holds. The text goes to the library as plain UTF-8 text (no
// markup, no phoneme codes), never through a shell. Without speech data or a sink that opens,
// requests are dropped silently.
#pragma once

#include <memory>

#include "framework/AudioSink.h"
#include "framework/Speech.h"

namespace fw {

class EspeakSpeechOutput : public SpeechOutput {
 public:
  // Plays through PulseAudioSink.
  EspeakSpeechOutput();
  explicit EspeakSpeechOutput(std::unique_ptr<AudioSink> sink);
  ~EspeakSpeechOutput() override;  // stops speaking and ends the audio thread

  void Speak(const String& text, bool interrupt) override;

  // Tests: waits until every request so far has been rendered or dropped. False on timeout.
  bool WaitUntilIdle(int timeoutMs);

 private:
  struct Impl;
  std::unique_ptr<Impl> d_;
};

}  // namespace fw
