#include "framework/PulseSimpleLibrary.h"

#include <dlfcn.h>

namespace fw {
namespace {

template <class F>
bool Find(void* handle, const char* name, F& function) {
  function = reinterpret_cast<F>(dlsym(handle, name));
  return function != nullptr;
}

}  // namespace

std::optional<PulseSimpleLibrary> PulseSimpleLibrary::Load(const char* soname) {
  void* handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return std::nullopt;
  PulseSimpleLibrary lib;
  const bool all =
      Find(handle, "pa_simple_new", lib.simple_new) && Find(handle, "pa_simple_free", lib.simple_free) &&
      Find(handle, "pa_simple_write", lib.simple_write) && Find(handle, "pa_simple_flush", lib.simple_flush);
  if (!all) {
    dlclose(handle);
    return std::nullopt;
  }
  // The library stays loaded: streams opened from it may live until the program ends.
  return lib;
}

const PulseSimpleLibrary* PulseSimpleLibrary::Get() {
  static const std::optional<PulseSimpleLibrary> lib = Load(kSoname);
  return lib ? &*lib : nullptr;
}

}  // namespace fw
