// Platform-private: the sound server's client library, loaded when the output volume is first
// changed rather than linked into the program. It brings the server's common code and that one's
// sample file formats and codecs (libsndfile, FLAC, Ogg, Vorbis, Opus, MP3) and its name look-up
// library; a desk whose volume is never changed maps none of them for it.
#pragma once

#include <pulse/pulseaudio.h>

#include <optional>

namespace pf {

struct PulseLibrary {
  static constexpr const char* kSoname = "libpulse.so.0";

  decltype(&::pa_mainloop_new) mainloop_new = nullptr;
  decltype(&::pa_mainloop_free) mainloop_free = nullptr;
  decltype(&::pa_mainloop_get_api) mainloop_get_api = nullptr;
  decltype(&::pa_mainloop_prepare) mainloop_prepare = nullptr;
  decltype(&::pa_mainloop_poll) mainloop_poll = nullptr;
  decltype(&::pa_mainloop_dispatch) mainloop_dispatch = nullptr;
  decltype(&::pa_context_new) context_new = nullptr;
  decltype(&::pa_context_unref) context_unref = nullptr;
  decltype(&::pa_context_connect) context_connect = nullptr;
  decltype(&::pa_context_disconnect) context_disconnect = nullptr;
  decltype(&::pa_context_get_state) context_get_state = nullptr;
  decltype(&::pa_context_get_sink_info_by_name) context_get_sink_info_by_name = nullptr;
  decltype(&::pa_context_set_sink_volume_by_index) context_set_sink_volume_by_index = nullptr;
  decltype(&::pa_operation_unref) operation_unref = nullptr;
  decltype(&::pa_cvolume_set) cvolume_set = nullptr;

  // The library with every function found, loaded on the first call (from any thread) and kept
  // for the rest of the run; nil when it cannot be loaded or lacks a function.
  static const PulseLibrary* Get();

  // Loads `soname`: nothing when it does not load or lacks a function (it is closed again).
  // A complete library stays loaded.
  static std::optional<PulseLibrary> Load(const char* soname);
};

}  // namespace pf
