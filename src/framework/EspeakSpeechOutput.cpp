#include "framework/EspeakSpeechOutput.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "framework/EspeakLibrary.h"
#include "framework/PulseAudioSink.h"

namespace fw {
namespace {

// The library keeps one global state: every output renders under this lock.
std::mutex& LibraryMutex() {
  static std::mutex mutex;
  return mutex;
}

// The library's sample rate after its set-up, 0 before, -1 when it cannot speak.
int& LibraryRate() {
  static int rate = 0;
  return rate;
}

int InitializeLibrary() {
  if (LibraryRate() != 0) return LibraryRate();
  const EspeakLibrary* espeak = EspeakLibrary::Get();
  int rate = -1;  // without the library it cannot speak
  if (espeak != nullptr) {
    // Buffer length 50 ms: the callback sees small blocks, so a cancel takes effect quickly.
    rate = espeak->initialize(AUDIO_OUTPUT_SYNCHRONOUS, 50, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (rate <= 0 || espeak->set_voice_by_name("en") != EE_OK) rate = -1;
  }
  LibraryRate() = rate;
  return rate;
}

}  // namespace

struct EspeakSpeechOutput::Impl {
  struct Request {
    String text;
    uint64_t generation = 0;
    bool interrupt = false;
  };

  std::unique_ptr<AudioSink> sink;
  std::mutex mutex;
  std::condition_variable wake;
  std::condition_variable idle;
  std::deque<Request> queue;
  bool busy = false;
  bool stopping = false;
  // Raised by every interruption; a rendering of an older generation stops.
  std::atomic<uint64_t> generation{0};
  uint64_t rendering = 0;  // generation of the request being rendered (audio thread)
  std::chrono::steady_clock::time_point nextOpenAttempt{};
  std::thread thread;

  void Run();
  void Render(const Request& request);
  static int Callback(short* wav, int count, espeak_EVENT* events);
};

EspeakSpeechOutput::EspeakSpeechOutput() : EspeakSpeechOutput(std::make_unique<PulseAudioSink>()) {}

EspeakSpeechOutput::EspeakSpeechOutput(std::unique_ptr<AudioSink> sink) : d_(std::make_unique<Impl>()) {
  d_->sink = std::move(sink);
  d_->thread = std::thread([impl = d_.get()] { impl->Run(); });
}

EspeakSpeechOutput::~EspeakSpeechOutput() {
  {
    std::lock_guard<std::mutex> lock(d_->mutex);
    d_->stopping = true;
    d_->queue.clear();
    ++d_->generation;
  }
  d_->wake.notify_all();
  d_->thread.join();
}

void EspeakSpeechOutput::Speak(const String& text, bool interrupt) {
  {
    std::lock_guard<std::mutex> lock(d_->mutex);
    if (interrupt) {
      d_->queue.clear();
      ++d_->generation;
    }
    d_->queue.push_back({text, d_->generation.load(), interrupt});
  }
  d_->wake.notify_all();
}

bool EspeakSpeechOutput::WaitUntilIdle(int timeoutMs) {
  std::unique_lock<std::mutex> lock(d_->mutex);
  return d_->idle.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                           [this] { return d_->queue.empty() && !d_->busy; });
}

void EspeakSpeechOutput::Impl::Run() {
  for (;;) {
    Request request;
    {
      std::unique_lock<std::mutex> lock(mutex);
      busy = false;
      idle.notify_all();
      wake.wait(lock, [this] { return stopping || !queue.empty(); });
      if (stopping) return;
      request = std::move(queue.front());
      queue.pop_front();
      busy = true;
    }
    Render(request);
  }
}

void EspeakSpeechOutput::Impl::Render(const Request& request) {
  if (request.generation != generation.load()) return;  // interrupted while waiting
  std::lock_guard<std::mutex> library(LibraryMutex());
  int rate = InitializeLibrary();
  if (rate <= 0) return;
  auto now = std::chrono::steady_clock::now();
  if (now < nextOpenAttempt) return;
  if (!sink->Open(rate)) {
    // No sound server: stay silent, and do not knock at every hint.
    nextOpenAttempt = now + std::chrono::seconds(5);
    return;
  }
  if (request.interrupt) sink->Discard();
  if (request.text.empty()) return;
  rendering = request.generation;
  const EspeakLibrary& espeak = *EspeakLibrary::Get();  // loaded: the set-up gave a rate
  espeak.set_synth_callback(&Impl::Callback);
  espeak.synth(request.text.c_str(), request.text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr,
               this);
  if (rendering != generation.load()) sink->Discard();
}

int EspeakSpeechOutput::Impl::Callback(short* wav, int count, espeak_EVENT* events) {
  Impl* self = events != nullptr ? static_cast<Impl*>(events->user_data) : nullptr;
  if (self == nullptr) return 0;
  if (self->rendering != self->generation.load()) return 1;  // interrupted: stop rendering
  if (wav != nullptr && count > 0) self->sink->Write(wav, static_cast<size_t>(count));
  return 0;
}

}  // namespace fw
