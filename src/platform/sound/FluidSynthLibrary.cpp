/*
 * Loads FluidSynth once by soname and resolves each function the player calls into one static
 * table; Get hands out that table, or nil, for the rest of the run.
 */
#include "platform/sound/FluidSynthLibrary.h"

#include "framework/DynamicLibrary.h"

namespace pf {
namespace {

// The library of the FluidSynth 2 headers the program is built with.
static_assert(FLUIDSYNTH_VERSION_MAJOR == 2, "FluidSynth 2 is loaded as libfluidsynth.so.3");
constexpr const char* kLibrary = "libfluidsynth.so.3";

FluidSynthLibrary* Load() {
  fw::DynamicLibrary library(kLibrary);
  // Static so the returned pointer outlives Load; Load runs only once, from Get's static, so the
  // table is filled once.
  static FluidSynthLibrary lib;
  // The && chain stops at the first name not found, which leaves later entries nil; nil is then
  // returned, so a partly filled table is never handed out.
  const bool all = library.Find("fluid_set_log_function", lib.set_log_function) &&
                   library.Find("new_fluid_settings", lib.new_settings) &&
                   library.Find("delete_fluid_settings", lib.delete_settings) &&
                   library.Find("fluid_settings_setnum", lib.settings_setnum) &&
                   library.Find("fluid_settings_setint", lib.settings_setint) &&
                   library.Find("fluid_settings_setstr", lib.settings_setstr) &&
                   library.Find("new_fluid_synth", lib.new_synth) &&
                   library.Find("delete_fluid_synth", lib.delete_synth) &&
                   library.Find("fluid_synth_sfload", lib.synth_sfload) &&
                   library.Find("fluid_synth_program_change", lib.synth_program_change) &&
                   library.Find("fluid_synth_noteon", lib.synth_noteon) &&
                   library.Find("fluid_synth_noteoff", lib.synth_noteoff) &&
                   library.Find("fluid_synth_all_notes_off", lib.synth_all_notes_off) &&
                   library.Find("fluid_synth_write_float", lib.synth_write_float) &&
                   library.Find("new_fluid_audio_driver", lib.new_audio_driver) &&
                   library.Find("delete_fluid_audio_driver", lib.delete_audio_driver);
  if (!all) return nullptr;  // closed again as `library` goes
  // The library stays loaded: synthesizers made from it may live until the program ends.
  library.Keep();
  return &lib;
}

}  // namespace

const FluidSynthLibrary* FluidSynthLibrary::Get() {
  // A function-local static is initialized once even when threads call Get together; a failed load
  // is not tried again.
  static const FluidSynthLibrary* const lib = Load();
  return lib;
}

}  // namespace pf
