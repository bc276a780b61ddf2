/*
 * Sets up a FluidSynth synthesizer on a thread that the constructor starts, while callers go on
 * playing notes. Until the set-up ends, PlayNote keeps notes in held_ under mutex_. SetUp then
 * either fails, recording problem_ and dropping the held notes, or hands over its engine, applies
 * instrument_, sounds the held notes and sets ready_. done_ and finished_ let WaitUntilReady wait
 * for either end. Once ready_ is set, calls go straight to the synthesizer without the lock.
 */
#include "platform/sound/FluidSynthNotePlayer.h"

#include "platform/sound/FluidSynthLibrary.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace pf {
namespace {

// Every note and instrument change goes to this one MIDI channel.
constexpr int kChannel = 0;

int Clamp(int v, int lo, int hi) {
  return std::min(std::max(v, lo), hi);
}

// FluidSynth prints its complaints (no sound server, say) itself; the player reports them
// through Problem() instead.
void Quiet(int /*level*/, const char* /*message*/, void* /*data*/) {}

}  // namespace

struct FluidSynthNotePlayer::Engine {
  explicit Engine(const FluidSynthLibrary& library) : fs(library) {}
  const FluidSynthLibrary& fs;
  fluid_settings_t* settings = nullptr;
  fluid_synth_t* synth = nullptr;
  fluid_audio_driver_t* driver = nullptr;

  // Frees in the reverse of the order of making: the driver draws from the synth, and the synth
  // was made from the settings.
  ~Engine() {
    if (driver != nullptr) fs.delete_audio_driver(driver);
    if (synth != nullptr) fs.delete_synth(synth);
    if (settings != nullptr) fs.delete_settings(settings);
  }
};

FluidSynthNotePlayer::FluidSynthNotePlayer(Output output, std::string soundFont) {
  const char* debug = std::getenv("PIPPADOON_DEBUG_NOTES");
  // Only exactly "1" turns the log on; any other value leaves it off.
  debugLog_ = debug != nullptr && std::strcmp(debug, "1") == 0;
  // The set-up starts last, once debugLog_ is set; the font is moved into the thread's lambda.
  setUp_ = std::thread([this, output, font = std::move(soundFont)]() mutable { SetUp(output, std::move(font)); });
}

FluidSynthNotePlayer::~FluidSynthNotePlayer() {
  // Joining first means SetUp can no longer hand over or drop the engine while it is silenced and
  // freed below.
  if (setUp_.joinable()) setUp_.join();
  AllNotesOff();
  ready_ = false;
  engine_.reset();
}

void FluidSynthNotePlayer::Fail(const std::string& problem) {
  std::lock_guard<std::mutex> lock(mutex_);
  engine_.reset();
  // Held notes go with the failure, and done_ set below makes PlayNote stop holding new ones.
  held_.clear();
  problem_ = problem;
  done_ = true;
  finished_.notify_all();
}

void FluidSynthNotePlayer::SetUp(Output output, std::string soundFont) {
  const FluidSynthLibrary* fs = FluidSynthLibrary::Get();
  if (fs == nullptr) return Fail("FluidSynth is not installed.");
  // Every log level from FLUID_PANIC to FLUID_DBG is routed to Quiet, so FluidSynth prints nothing
  // of its own.
  for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level) fs->set_log_function(level, Quiet, nullptr);
  // Built in a local engine, so on any failure below what was made so far is freed as the function
  // returns and engine_ is never half set.
  auto engine = std::make_unique<Engine>(*fs);
  engine->settings = fs->new_settings();
  if (engine->settings == nullptr) return Fail("FluidSynth could not start.");
  fs->settings_setnum(engine->settings, "synth.sample-rate", kSampleRate);
  fs->settings_setint(engine->settings, "synth.midi-channels", 16);
  fs->settings_setint(engine->settings, "audio.period-size", kPeriodFrames);
  fs->settings_setint(engine->settings, "audio.periods", kPeriods);
  fs->settings_setstr(engine->settings, "audio.driver", "pulseaudio");
  fs->settings_setstr(engine->settings, "audio.pulseaudio.media-role", "music");
  engine->synth = fs->new_synth(engine->settings);
  if (engine->synth == nullptr) return Fail("FluidSynth could not start.");
  // The last argument 1 asks FluidSynth to reset the presets to the new font.
  if (fs->synth_sfload(engine->synth, soundFont.c_str(), 1) == FLUID_FAILED) {
    return Fail("The SoundFont " + soundFont + " could not be read.");
  }
  // kNone makes no driver: the synth is then only read through RenderForTest.
  if (output == Output::kSoundServer) {
    engine->driver = fs->new_audio_driver(engine->settings, engine->synth);
    if (engine->driver == nullptr) return Fail("No sound server to play through.");
  }
  // The lock keeps PlayNote, SetInstrument and AllNotesOff from touching held_ or instrument_
  // between the hand-over and ready_.
  std::lock_guard<std::mutex> lock(mutex_);
  engine_ = std::move(engine);
  // Instruments 1 to 128 are programs 0 to 127: instrument 1 becomes program 0.
  engine_->fs.synth_program_change(engine_->synth, kChannel, instrument_ - 1);
  // Held notes sound oldest first and only after the program change, so they use the chosen
  // instrument.
  for (const HeldNote& held : held_) Sound(held.note, held.velocity);
  held_.clear();
  ready_ = true;
  done_ = true;
  finished_.notify_all();
}

void FluidSynthNotePlayer::PlayNote(int note, int velocity) {
  note = Clamp(note, 0, 127);
  velocity = Clamp(velocity, 0, 127);
  if (debugLog_) std::fprintf(stderr, "note %d %d\n", note, velocity);
  if (!ready_) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Checked again under the lock: the set-up may have ended (and played what was held)
    // since.
    if (!ready_) {
      // After a failed set-up done_ is true and ready_ false, so the note is dropped; once 256
      // notes are held, newer ones are dropped too.
      if (!done_ && held_.size() < kMostHeldNotes) held_.push_back({note, velocity});
      return;
    }
  }
  // ready_ is set only after engine_ is in place, so the engine is there to sound on.
  Sound(note, velocity);
}

void FluidSynthNotePlayer::Sound(int note, int velocity) {
  if (velocity == 0) {
    engine_->fs.synth_noteoff(engine_->synth, kChannel, note);
  } else {
    engine_->fs.synth_noteon(engine_->synth, kChannel, note, velocity);
  }
}

void FluidSynthNotePlayer::SetInstrument(int instrument) {
  std::lock_guard<std::mutex> lock(mutex_);  // the set-up applies the instrument as it ends
  instrument_ = Clamp(instrument, 1, 128);
  // Before the set-up ends only instrument_ changes; SetUp applies it as it hands over.
  if (ready_) engine_->fs.synth_program_change(engine_->synth, kChannel, instrument_ - 1);
}

void FluidSynthNotePlayer::AllNotesOff() {
  if (!ready_) {
    std::lock_guard<std::mutex> lock(mutex_);
    held_.clear();  // what was held would end at once
    // The set-up may have ended while the lock was awaited; the synthesizer is then silenced below
    // as well.
    if (!ready_) return;
  }
  // Channel -1 selects every channel in FluidSynth, not only kChannel.
  engine_->fs.synth_all_notes_off(engine_->synth, -1);
}

bool FluidSynthNotePlayer::WaitUntilReady(int timeoutMs) {
  std::unique_lock<std::mutex> lock(mutex_);
  // The predicate guards against spurious wake-ups; on a timeout ready_ is still false while the
  // set-up runs.
  finished_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return done_; });
  return ready_;
}

std::string FluidSynthNotePlayer::Problem() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return problem_;
}

std::vector<float> FluidSynthNotePlayer::RenderForTest(int frames) {
  // A player with a driver is not rendered here, because the driver already reads the synth.
  if (!ready_ || engine_->driver != nullptr || frames <= 0) return {};
  // Two floats per frame, left at offset 0 and right at offset 1, each with stride 2: 3 frames
  // fill L R L R L R.
  std::vector<float> out(static_cast<size_t>(frames) * 2);
  engine_->fs.synth_write_float(engine_->synth, frames, out.data(), 0, 2, out.data(), 1, 2);
  return out;
}

}  // namespace pf
