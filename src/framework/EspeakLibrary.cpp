#include "framework/EspeakLibrary.h"

#include <dlfcn.h>

namespace fw {
namespace {

// The library of the headers the program is built with.
static_assert(ESPEAK_API_REVISION == 12, "eSpeak NG of this interface is loaded as libespeak-ng.so.1");

template <class F>
bool Find(void* handle, const char* name, F& function) {
  function = reinterpret_cast<F>(dlsym(handle, name));
  return function != nullptr;
}

}  // namespace

std::optional<EspeakLibrary> EspeakLibrary::Load(const char* soname) {
  void* handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return std::nullopt;
  EspeakLibrary lib;
  const bool all = Find(handle, "espeak_Initialize", lib.initialize) &&
                   Find(handle, "espeak_SetVoiceByName", lib.set_voice_by_name) &&
                   Find(handle, "espeak_SetSynthCallback", lib.set_synth_callback) &&
                   Find(handle, "espeak_Synth", lib.synth);
  if (!all) {
    dlclose(handle);
    return std::nullopt;
  }
  // The library stays loaded: it keeps one global state for the rest of the run.
  return lib;
}

const EspeakLibrary* EspeakLibrary::Get() {
  static const std::optional<EspeakLibrary> lib = Load(kSoname);
  return lib ? &*lib : nullptr;
}

}  // namespace fw
