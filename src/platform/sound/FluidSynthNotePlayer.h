// The note player on FluidSynth with the General MIDI SoundFont from Debian
// (fluid-soundfont-gm), channel 0. Setting up the synthesizer (loading FluidSynth's library,
// reading the 140 MB SoundFont) and opening the sound server's output happen on a thread of
// their own, so neither start-up nor the event loop waits for them. Notes played meanwhile are
// held and start, in the order played, the moment the synthesizer is ready (a key pressed as
// soon as the music page shows is heard, a little late rather than never); the chosen
// instrument is applied first. Without a sound server the synthesizer is dropped, the held
// notes with it, and the player stays silent. Destruction ends every note, then the output.
//
// With PIPPADOON_DEBUG_NOTES=1 in the environment every PlayNote also writes one line to
// stderr, "note <note> <velocity>", so that end-to-end tests can see notes without sound.
#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/sound/NotePlayer.h"

namespace pf {

class FluidSynthNotePlayer : public NotePlayer {
 public:
  static constexpr const char* kSoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
  static constexpr int kSampleRate = 44100;
  // The output's buffer: two periods of 256 frames, about 12 ms at 44.1 kHz.
  static constexpr int kPeriodFrames = 256;
  static constexpr int kPeriods = 2;

  enum class Output {
    kSoundServer,  // plays through the desktop's sound server
    kNone,         // no output: the sound is only rendered on request (RenderForTest)
  };

  explicit FluidSynthNotePlayer(Output output, std::string soundFont = kSoundFont);
  ~FluidSynthNotePlayer() override;

  void PlayNote(int note, int velocity) override;
  void SetInstrument(int instrument) override;
  int Instrument() const override { return instrument_; }
  void AllNotesOff() override;

  // Waits until the set-up has finished, up to `timeoutMs`; answers whether the player can
  // sound (false: set-up failed, no SoundFont or no sound server, or still running).
  bool WaitUntilReady(int timeoutMs);
  // What stopped the set-up ("" while it runs or when it succeeded).
  std::string Problem() const;
  // Renders `frames` frames of the synthesizer's output (left and right interleaved); only for
  // a player without output. Empty when it is not ready.
  std::vector<float> RenderForTest(int frames);

 private:
  struct Engine;
  void SetUp(Output output, std::string soundFont);
  void Fail(const std::string& problem);
  void Sound(int note, int velocity);  // only once ready

  struct HeldNote {
    int note;
    int velocity;
  };
  // How many notes are held at most while the set-up runs; later ones are dropped.
  static constexpr size_t kMostHeldNotes = 256;

  std::unique_ptr<Engine> engine_;
  std::atomic<bool> ready_{false};
  std::atomic<int> instrument_{1};
  mutable std::mutex mutex_;  // guards the hand-over of the set-up's result and held_
  std::vector<HeldNote> held_;  // played before the set-up ended, oldest first
  std::condition_variable finished_;
  bool done_ = false;
  std::string problem_;
  bool debugLog_ = false;
  std::thread setUp_;
};

}  // namespace pf
