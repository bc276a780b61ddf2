// The note player of the music keyboard: MIDI note numbers (60 is middle C), velocities 0 to
// 127 (0 ends the sounding note of that number) and General MIDI instruments 1 to 128, all on
// one channel. The Linux implementation is FluidSynthNotePlayer; tests install a recording one.
// Calls never block and never fail: a player that cannot sound stays silent.
#pragma once

#include <functional>
#include <memory>

namespace pf {

class NotePlayer {
 public:
  virtual ~NotePlayer() = default;
  // Starts `note` at `velocity` on the current instrument; velocity 0 ends the sounding note of
  // that number. Values outside 0 to 127 are taken as the nearer end.
  virtual void PlayNote(int note, int velocity) = 0;
  // The instrument of the notes started afterwards, 1 to 128 (the nearer end for others).
  virtual void SetInstrument(int instrument) = 0;
  virtual int Instrument() const = 0;
  // Ends every sounding note at once.
  virtual void AllNotesOff() = 0;

  // The installed player: FluidSynth's unless a test installed another. Made on first use
  // (FluidSynth's then starts reading its SoundFont in the background).
  static NotePlayer& Installed();
  // Installs `player`; nil goes back to a player made anew on the next use. The player that is
  // replaced silences its notes as it goes.
  static void Install(std::shared_ptr<NotePlayer> player);
  // What makes the player on first use; nil goes back to FluidSynth's. Tests count the set-ups.
  // What makes the player on first use when no maker for tests is set: the system's (FluidSynth's
  // on the sound server), given by the program's start (SystemServices).
  static void SetSystemMaker(std::function<std::shared_ptr<NotePlayer>()> make);
  static void SetMakerForTest(std::function<std::shared_ptr<NotePlayer>()> make);
};

}  // namespace pf
