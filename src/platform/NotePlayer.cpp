/*
 * Keeps the process-wide NotePlayer and builds it lazily in Installed(). A test maker is used
 * first if one was set; otherwise it builds a FluidSynth player sending to the sound server.
 */
#include "platform/NotePlayer.h"

#include <utility>

#include "platform/FluidSynthNotePlayer.h"

namespace pf {
namespace {
std::shared_ptr<NotePlayer>& Slot() {
  static std::shared_ptr<NotePlayer> slot;
  return slot;
}

std::function<std::shared_ptr<NotePlayer>()>& Maker() {
  static std::function<std::shared_ptr<NotePlayer>()> make;
  return make;
}
}  // namespace

NotePlayer& NotePlayer::Installed() {
  if (!Slot()) {
    // A maker that returns null also falls through to the FluidSynth default.
    Slot() = Maker() ? Maker()() : nullptr;
    if (!Slot()) Slot() = std::make_shared<FluidSynthNotePlayer>(FluidSynthNotePlayer::Output::kSoundServer);
  }
  return *Slot();
}

void NotePlayer::SetMakerForTest(std::function<std::shared_ptr<NotePlayer>()> make) {
  Maker() = std::move(make);
}

void NotePlayer::Install(std::shared_ptr<NotePlayer> player) {
  // Silences the outgoing player before dropping it, so none of its notes are left sounding after
  // the swap.
  if (Slot()) Slot()->AllNotesOff();
  Slot() = std::move(player);
}

}  // namespace pf
