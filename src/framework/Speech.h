// Speaking text aloud. `Speak` hands the text to the installed speech output and returns at
// once; the output speaks it on its own audio thread, so the event loop never waits for speech.
// With `interrupt` true, whatever is being spoken (or waiting to be) stops first and the new
// text is spoken at once; with false it is spoken after what is already queued.
//
// The default output (EspeakSpeechOutput, whose maker the program's start installs) renders
// with the speech library and plays through the desktop's sound server. With no sound server or no speech data it stays silent, without an
// error. Tests install a RecordingSpeechOutput instead.
#pragma once

#include <functional>
#include <memory>

#include "framework/Types.h"

namespace fw {

class SpeechOutput {
 public:
  virtual ~SpeechOutput();
  virtual void Speak(const String& text, bool interrupt) = 0;

  // Replaces the output every Speak goes to; nullptr brings back the default one, which is
  // made on first use.
  static void Install(std::shared_ptr<SpeechOutput> output);
  static SpeechOutput& Installed();
  // What makes the default output (EspeakSpeechOutput), given by the program's start with the
  // platform's services; with none, the first use ends the program with a message.
  static void SetSystemMaker(std::function<std::shared_ptr<SpeechOutput>()> make);
};

void Speak(const String& text, bool interrupt);

}  // namespace fw
