#include "framework/PulseSimpleLibrary.h"

#include "framework/DynamicLibrary.h"

namespace fw {

std::optional<PulseSimpleLibrary> PulseSimpleLibrary::Load(const char* soname) {
  fw::DynamicLibrary library(soname);
  PulseSimpleLibrary lib;
  const bool all =
      library.Find("pa_simple_new", lib.simple_new) && library.Find("pa_simple_free", lib.simple_free) &&
      library.Find("pa_simple_write", lib.simple_write) && library.Find("pa_simple_flush", lib.simple_flush);
  if (!all) return std::nullopt;  // closed again as `library` goes
  // The library stays loaded: streams opened from it may live until the program ends.
  library.Keep();
  return lib;
}

const PulseSimpleLibrary* PulseSimpleLibrary::Get() {
  static const std::optional<PulseSimpleLibrary> lib = Load(kSoname);
  return lib ? &*lib : nullptr;
}

}  // namespace fw
