/*
 * Loads the PulseAudio client library by soname and resolves each function the volume code calls
 * into a PulseLibrary; Get does this once for kSoname and shares the result.
 */
#include "platform/sound/PulseLibrary.h"

#include "framework/DynamicLibrary.h"

namespace pf {

std::optional<PulseLibrary> PulseLibrary::Load(const char* soname) {
  fw::DynamicLibrary library(soname);
  PulseLibrary lib;
  // The && chain stops at the first name not found; nothing of a partly filled table leaves Load.
  const bool all =
      library.Find("pa_mainloop_new", lib.mainloop_new) &&
      library.Find("pa_mainloop_free", lib.mainloop_free) &&
      library.Find("pa_mainloop_get_api", lib.mainloop_get_api) &&
      library.Find("pa_mainloop_prepare", lib.mainloop_prepare) &&
      library.Find("pa_mainloop_poll", lib.mainloop_poll) &&
      library.Find("pa_mainloop_dispatch", lib.mainloop_dispatch) &&
      library.Find("pa_context_new", lib.context_new) &&
      library.Find("pa_context_unref", lib.context_unref) &&
      library.Find("pa_context_connect", lib.context_connect) &&
      library.Find("pa_context_disconnect", lib.context_disconnect) &&
      library.Find("pa_context_get_state", lib.context_get_state) &&
      library.Find("pa_context_get_sink_info_by_name", lib.context_get_sink_info_by_name) &&
      library.Find("pa_context_set_sink_volume_by_index", lib.context_set_sink_volume_by_index) &&
      library.Find("pa_operation_unref", lib.operation_unref) &&
      library.Find("pa_cvolume_set", lib.cvolume_set);
  if (!all) return std::nullopt;  // closed again as `library` goes
  // The library stays loaded for the rest of the run: each volume change uses it again.
  library.Keep();
  // Returned by value: the table holds only function pointers, which stay valid because the
  // library is kept.
  return lib;
}

const PulseLibrary* PulseLibrary::Get() {
  // Initialized once even when threads call Get together; a failed load stays empty and is not
  // tried again.
  static const std::optional<PulseLibrary> lib = Load(kSoname);
  // A pointer into the static optional, valid for the rest of the run; nil when the load failed.
  return lib ? &*lib : nullptr;
}

}  // namespace pf
