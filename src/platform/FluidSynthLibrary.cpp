/*
 * Loads the FluidSynth shared library at run time and resolves every function the program calls
 * into one static table. Get loads only once per process: the first call decides, and later calls
 * return the same table or the same null, even if the library appears later.
 */
#include "platform/FluidSynthLibrary.h"

#include <dlfcn.h>

namespace pf {
namespace {

// The library of the FluidSynth 2 headers the program is built with.
static_assert(FLUIDSYNTH_VERSION_MAJOR == 2, "FluidSynth 2 is loaded as libfluidsynth.so.3");
constexpr const char* kLibrary = "libfluidsynth.so.3";

// Casts the dlsym result to the pointer type of the table field it fills; the result is true only
// when the symbol was found.
template <class F>
bool Find(void* handle, const char* name, F& function) {
  function = reinterpret_cast<F>(dlsym(handle, name));
  return function != nullptr;
}

FluidSynthLibrary* Load() {
  // RTLD_NOW resolves all symbols at load time, so a broken library fails here and not at a later
  // call. RTLD_LOCAL keeps its symbols out of the global namespace.
  void* handle = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return nullptr;
  // The table is static so the pointer returned outlives Load; Load itself runs once, through
  // Get's static initializer.
  static FluidSynthLibrary lib;
  // The && chain stops at the first missing symbol, and a partly filled table is never returned.
  const bool all = Find(handle, "fluid_set_log_function", lib.set_log_function) &&
                   Find(handle, "new_fluid_settings", lib.new_settings) &&
                   Find(handle, "delete_fluid_settings", lib.delete_settings) &&
                   Find(handle, "fluid_settings_setnum", lib.settings_setnum) &&
                   Find(handle, "fluid_settings_setint", lib.settings_setint) &&
                   Find(handle, "fluid_settings_setstr", lib.settings_setstr) &&
                   Find(handle, "new_fluid_synth", lib.new_synth) &&
                   Find(handle, "delete_fluid_synth", lib.delete_synth) &&
                   Find(handle, "fluid_synth_sfload", lib.synth_sfload) &&
                   Find(handle, "fluid_synth_program_change", lib.synth_program_change) &&
                   Find(handle, "fluid_synth_noteon", lib.synth_noteon) &&
                   Find(handle, "fluid_synth_noteoff", lib.synth_noteoff) &&
                   Find(handle, "fluid_synth_all_notes_off", lib.synth_all_notes_off) &&
                   Find(handle, "fluid_synth_write_float", lib.synth_write_float) &&
                   Find(handle, "new_fluid_audio_driver", lib.new_audio_driver) &&
                   Find(handle, "delete_fluid_audio_driver", lib.delete_audio_driver);
  // The library stays loaded: synthesizers made from it may live until the program ends.
  return all ? &lib : nullptr;
}

}  // namespace

const FluidSynthLibrary* FluidSynthLibrary::Get() {
  // A function-local static is initialized exactly once, and C++11 makes that thread-safe, so
  // concurrent first calls share a single Load.
  static const FluidSynthLibrary* const lib = Load();
  return lib;
}

}  // namespace pf
