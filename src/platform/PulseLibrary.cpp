/*
 * Loads the PulseAudio client library by name at run time and fills a table of the functions used
 * for volume changes. Load returns nothing if the library is missing or lacks any one of those
 * functions. Get loads kSoname once and hands out a pointer to the same table for the rest of the
 * run.
 */
#include "platform/PulseLibrary.h"

#include <dlfcn.h>

namespace pf {
namespace {

template <class F>
bool Find(void* handle, const char* name, F& function) {
  function = reinterpret_cast<F>(dlsym(handle, name));
  return function != nullptr;
}

}  // namespace

std::optional<PulseLibrary> PulseLibrary::Load(const char* soname) {
  void* handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return std::nullopt;
  PulseLibrary lib;
  const bool all =
      Find(handle, "pa_mainloop_new", lib.mainloop_new) &&
      Find(handle, "pa_mainloop_free", lib.mainloop_free) &&
      Find(handle, "pa_mainloop_get_api", lib.mainloop_get_api) &&
      Find(handle, "pa_mainloop_prepare", lib.mainloop_prepare) &&
      Find(handle, "pa_mainloop_poll", lib.mainloop_poll) &&
      Find(handle, "pa_mainloop_dispatch", lib.mainloop_dispatch) &&
      Find(handle, "pa_context_new", lib.context_new) &&
      Find(handle, "pa_context_unref", lib.context_unref) &&
      Find(handle, "pa_context_connect", lib.context_connect) &&
      Find(handle, "pa_context_disconnect", lib.context_disconnect) &&
      Find(handle, "pa_context_get_state", lib.context_get_state) &&
      Find(handle, "pa_context_get_sink_info_by_name", lib.context_get_sink_info_by_name) &&
      Find(handle, "pa_context_set_sink_volume_by_index", lib.context_set_sink_volume_by_index) &&
      Find(handle, "pa_operation_unref", lib.operation_unref) &&
      Find(handle, "pa_cvolume_set", lib.cvolume_set);
  // A partial load is unloaded at once; lib is a local table, so none of its pointers escape.
  if (!all) {
    dlclose(handle);
    return std::nullopt;
  }
  // The library stays loaded for the rest of the run: each volume change uses it again.
  return lib;
}

const PulseLibrary* PulseLibrary::Get() {
  // The first call decides for the whole run: a library installed later is not picked up.
  static const std::optional<PulseLibrary> lib = Load(kSoname);
  return lib ? &*lib : nullptr;
}

}  // namespace pf
