// The sound server's simple blocking client library, loaded when speech first opens its output
// rather than linked into the program. It brings the server's full client library and that one's
// sample file formats and codecs (libsndfile, FLAC, Ogg, Vorbis, Opus, MP3); a desk that never
// speaks maps none of them for it.
#pragma once

#include <pulse/simple.h>

#include <optional>

namespace fw {

struct PulseSimpleLibrary {
  static constexpr const char* kSoname = "libpulse-simple.so.0";

  decltype(&::pa_simple_new) simple_new = nullptr;
  decltype(&::pa_simple_free) simple_free = nullptr;
  decltype(&::pa_simple_write) simple_write = nullptr;
  decltype(&::pa_simple_flush) simple_flush = nullptr;

  // The library with every function found, loaded on the first call (from any thread) and kept
  // for the rest of the run; nil when it cannot be loaded or lacks a function.
  static const PulseSimpleLibrary* Get();

  // Loads `soname`: nothing when it does not load or lacks a function (it is closed again).
  // A complete library stays loaded.
  static std::optional<PulseSimpleLibrary> Load(const char* soname);
};

}  // namespace fw
