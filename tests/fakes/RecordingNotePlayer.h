// The note player for tests: records every call as a line ("play 60 96", "instrument 74",
// "all off"), sounds nothing.
#pragma once

#include <string>
#include <vector>

#include "platform/sound/NotePlayer.h"

namespace pf {

class RecordingNotePlayer : public NotePlayer {
 public:
  void PlayNote(int note, int velocity) override {
    calls_.push_back("play " + std::to_string(note) + " " + std::to_string(velocity));
  }
  void SetInstrument(int instrument) override {
    instrument_ = instrument;
    calls_.push_back("instrument " + std::to_string(instrument));
  }
  int Instrument() const override { return instrument_; }
  void AllNotesOff() override { calls_.push_back("all off"); }

  const std::vector<std::string>& Calls() const { return calls_; }
  void Clear() { calls_.clear(); }

 private:
  int instrument_ = 1;
  std::vector<std::string> calls_;
};

}  // namespace pf
