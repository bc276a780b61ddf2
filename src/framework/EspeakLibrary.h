// Framework-private to the speech output: eSpeak NG's library, loaded when the first request is
// rendered rather than linked into the program. It brings its own audio and pitch libraries
// (pcaudio, ALSA, sonic); a desk that never speaks maps none of them.
#pragma once

#include <espeak-ng/speak_lib.h>

#include <optional>

namespace fw {

struct EspeakLibrary {
  static constexpr const char* kSoname = "libespeak-ng.so.1";

  decltype(&::espeak_Initialize) initialize = nullptr;
  decltype(&::espeak_SetVoiceByName) set_voice_by_name = nullptr;
  decltype(&::espeak_SetSynthCallback) set_synth_callback = nullptr;
  decltype(&::espeak_Synth) synth = nullptr;

  // The library with every function found, loaded on the first call (from any thread) and kept
  // for the rest of the run; nil when it cannot be loaded or lacks a function.
  static const EspeakLibrary* Get();

  // Loads `soname`: nothing when it does not load or lacks a function (it is closed again).
  // A complete library stays loaded.
  static std::optional<EspeakLibrary> Load(const char* soname);
};

}  // namespace fw
