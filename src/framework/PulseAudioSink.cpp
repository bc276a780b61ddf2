#include "framework/PulseAudioSink.h"

#include "framework/PulseSimpleLibrary.h"

namespace fw {

struct PulseAudioSink::Impl {
  pa_simple* stream = nullptr;
  int rate = 0;
};

PulseAudioSink::PulseAudioSink() : d_(std::make_unique<Impl>()) {}

// A stream is made only by a loaded library, so where there is one the library is there.
PulseAudioSink::~PulseAudioSink() {
  if (d_->stream != nullptr) PulseSimpleLibrary::Get()->simple_free(d_->stream);
}

bool PulseAudioSink::Open(int sampleRate) {
  if (d_->stream != nullptr && d_->rate == sampleRate) return true;
  const PulseSimpleLibrary* pulse = PulseSimpleLibrary::Get();
  if (pulse == nullptr) return false;  // as without a sound server
  if (d_->stream != nullptr) pulse->simple_free(d_->stream);
  d_->stream = nullptr;
  pa_sample_spec format{};
  format.format = PA_SAMPLE_S16NE;
  format.rate = static_cast<uint32_t>(sampleRate);
  format.channels = 1;
  // A short buffer (about 100 ms), so an interruption is heard at once.
  pa_buffer_attr attr{};
  attr.maxlength = static_cast<uint32_t>(-1);
  attr.tlength = static_cast<uint32_t>(sampleRate / 10 * 2);
  attr.prebuf = static_cast<uint32_t>(-1);
  attr.minreq = static_cast<uint32_t>(-1);
  attr.fragsize = static_cast<uint32_t>(-1);
  int error = 0;
  d_->stream = pulse->simple_new(nullptr, "Pippadoon", PA_STREAM_PLAYBACK, nullptr, "Speech", &format,
                                 nullptr, &attr, &error);
  d_->rate = sampleRate;
  return d_->stream != nullptr;
}

void PulseAudioSink::Write(const int16_t* samples, size_t count) {
  if (d_->stream == nullptr) return;
  int error = 0;
  const PulseSimpleLibrary& pulse = *PulseSimpleLibrary::Get();
  if (pulse.simple_write(d_->stream, samples, count * sizeof(int16_t), &error) < 0) {
    // The server went away: the next utterance tries to connect again.
    pulse.simple_free(d_->stream);
    d_->stream = nullptr;
  }
}

void PulseAudioSink::Discard() {
  if (d_->stream == nullptr) return;
  int error = 0;
  PulseSimpleLibrary::Get()->simple_flush(d_->stream, &error);
}

}  // namespace fw
