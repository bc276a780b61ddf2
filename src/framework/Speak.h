// Speech output: Speak(text, interrupt) hands the text to the desktop's speech service
// (speech-dispatcher's "spd-say", when installed; otherwise nothing is spoken). With interrupt
// true, speech in progress is cut off first. Nothing is reported back.
#pragma once

#include <functional>

#include "framework/Types.h"

namespace fw {

void Speak(const String& text, bool interrupt = false);

// Tests: every Speak goes to `speaker` instead (an empty function restores the service).
void SetSpeakerForTesting(std::function<void(const String& text, bool interrupt)> speaker);

}  // namespace fw
