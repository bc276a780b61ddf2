#include "framework/EspeakLibrary.h"

#include "framework/DynamicLibrary.h"

namespace fw {
namespace {

// The library of the headers the program is built with.
static_assert(ESPEAK_API_REVISION == 12, "eSpeak NG of this interface is loaded as libespeak-ng.so.1");

}  // namespace

std::optional<EspeakLibrary> EspeakLibrary::Load(const char* soname) {
  fw::DynamicLibrary library(soname);
  EspeakLibrary lib;
  const bool all = library.Find("espeak_Initialize", lib.initialize) &&
                   library.Find("espeak_SetVoiceByName", lib.set_voice_by_name) &&
                   library.Find("espeak_SetSynthCallback", lib.set_synth_callback) &&
                   library.Find("espeak_Synth", lib.synth);
  if (!all) return std::nullopt;  // closed again as `library` goes
  // The library stays loaded: it keeps one global state for the rest of the run.
  library.Keep();
  return lib;
}

const EspeakLibrary* EspeakLibrary::Get() {
  static const std::optional<EspeakLibrary> lib = Load(kSoname);
  return lib ? &*lib : nullptr;
}

}  // namespace fw
