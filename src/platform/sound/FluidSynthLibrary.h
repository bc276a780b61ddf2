// Platform-private: FluidSynth's library, loaded when the note player first sets itself up
// rather than linked into the program. FluidSynth brings some forty libraries of its own (sound
// servers, SDL, sample file formats); a desk whose music page is never opened maps none of them.
#pragma once

#include <fluidsynth.h>

namespace pf {

struct FluidSynthLibrary {
  decltype(&::fluid_set_log_function) set_log_function = nullptr;
  decltype(&::new_fluid_settings) new_settings = nullptr;
  decltype(&::delete_fluid_settings) delete_settings = nullptr;
  decltype(&::fluid_settings_setnum) settings_setnum = nullptr;
  decltype(&::fluid_settings_setint) settings_setint = nullptr;
  decltype(&::fluid_settings_setstr) settings_setstr = nullptr;
  decltype(&::new_fluid_synth) new_synth = nullptr;
  decltype(&::delete_fluid_synth) delete_synth = nullptr;
  decltype(&::fluid_synth_sfload) synth_sfload = nullptr;
  decltype(&::fluid_synth_program_change) synth_program_change = nullptr;
  decltype(&::fluid_synth_noteon) synth_noteon = nullptr;
  decltype(&::fluid_synth_noteoff) synth_noteoff = nullptr;
  decltype(&::fluid_synth_all_notes_off) synth_all_notes_off = nullptr;
  decltype(&::fluid_synth_write_float) synth_write_float = nullptr;
  decltype(&::new_fluid_audio_driver) new_audio_driver = nullptr;
  decltype(&::delete_fluid_audio_driver) delete_audio_driver = nullptr;

  // The library with every function found, loaded on the first call (from any thread) and kept
  // for the rest of the run; nil when it cannot be loaded or lacks a function.
  static const FluidSynthLibrary* Get();
};

}  // namespace pf
