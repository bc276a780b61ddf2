/*
 * Sets the default output's volume in one short, blocking exchange with the sound server.
 * SetVolume builds a private main loop and context and connects without starting a server. Once
 * the context is ready, it asks for the default sink's info. OnSinkInfo then sets every channel of
 * that sink to the converted volume, and OnVolumeSet ends the change when the server answers. The
 * loop stops on that answer, on any failure or at kTimeoutMs, and then the operations, the context
 * and the loop are released in that order.
 */
#include "platform/sound/PulseSoundVolume.h"

#include <chrono>
#include <cmath>

#include "platform/sound/PulseLibrary.h"

namespace pf {
namespace {

// The state one change carries through the server's callbacks.
struct Change {
  // OnSinkInfo reaches the loaded functions through this; it is set before any callback can run.
  const PulseLibrary* pulse = nullptr;
  pa_volume_t volume = PA_VOLUME_NORM;
  // Ends SetVolume's loop. It is set when the server answers the set request, when there is no
  // default output, or when the set request cannot be sent.
  bool done = false;
  // The set-volume operation OnSinkInfo started; SetVolume drops its reference after the loop.
  pa_operation* pending = nullptr;
};

// Any answer ends the change; the success flag is ignored, since the result is not reported.
void OnVolumeSet(pa_context*, int, void* data) {
  static_cast<Change*>(data)->done = true;
}

// The server calls this for each matching sink and once more with eol set at the end of the list.
void OnSinkInfo(pa_context* context, const pa_sink_info* info, int eol, void* data) {
  auto* change = static_cast<Change*>(data);
  if (eol != 0 || info == nullptr) {
    // At the end of the list, done is set only when no set request was started; otherwise the
    // change waits for OnVolumeSet.
    if (change->pending == nullptr) change->done = true;  // no default output
    return;
  }
  const PulseLibrary& pulse = *change->pulse;
  pa_cvolume volume;
  pulse.cvolume_set(&volume, info->volume.channels, change->volume);
  // A further entry replaces the earlier request, so the earlier operation's reference is dropped
  // first.
  if (change->pending != nullptr) pulse.operation_unref(change->pending);
  change->pending =
      pulse.context_set_sink_volume_by_index(context, info->index, &volume, OnVolumeSet, change);
  if (change->pending == nullptr) change->done = true;
}

}  // namespace

// Values at or below 0, and NaN, give muted, and 1 or above gives normal, so nothing above the
// server's normal volume is ever asked for. For example, 0.5 gives lround(0.5 × PA_VOLUME_NORM).
unsigned PulseSoundVolume::ServerVolume(double volume) {
  if (!(volume > 0.0)) return PA_VOLUME_MUTED;  // NaN too
  if (volume >= 1.0) return PA_VOLUME_NORM;
  return static_cast<unsigned>(std::lround(volume * PA_VOLUME_NORM));
}

void PulseSoundVolume::SetVolume(double volume) {
  const PulseLibrary* pulse = PulseLibrary::Get();
  if (pulse == nullptr) return;  // as without a server
  pa_mainloop* loop = pulse->mainloop_new();
  if (loop == nullptr) return;
  pa_context* context = pulse->context_new(pulse->mainloop_get_api(loop), "Pippadoon");
  Change change;
  change.pulse = pulse;
  change.volume = ServerVolume(volume);
  pa_operation* query = nullptr;
  // PA_CONTEXT_NOAUTOSPAWN keeps the call from starting a server. Without a connection the loop is
  // skipped and only the cleanup runs.
  if (context != nullptr && pulse->context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kTimeoutMs);
    while (!change.done && std::chrono::steady_clock::now() < deadline) {
      const pa_context_state_t state = pulse->context_get_state(context);
      if (!PA_CONTEXT_IS_GOOD(state)) break;  // no server, or it went away
      // The sink query is sent once, on the first pass that finds the context ready; after that,
      // query stays non-null.
      if (state == PA_CONTEXT_READY && query == nullptr) {
        query = pulse->context_get_sink_info_by_name(context, "@DEFAULT_SINK@", OnSinkInfo, &change);
        if (query == nullptr) break;
      }
      // Short waits, so the deadline holds even when the server never answers.
      if (pulse->mainloop_prepare(loop, 50 * 1000) < 0 || pulse->mainloop_poll(loop) < 0 ||
          pulse->mainloop_dispatch(loop) < 0) {
        break;
      }
    }
  }
  if (query != nullptr) pulse->operation_unref(query);
  if (change.pending != nullptr) pulse->operation_unref(change.pending);
  if (context != nullptr) {
    pulse->context_disconnect(context);
    pulse->context_unref(context);
  }
  // The loop is freed last, after the context that was built on its API.
  pulse->mainloop_free(loop);
}

}  // namespace pf
