#include "platform/NotePlayer.h"

#include "platform/FluidSynthNotePlayer.h"

namespace pf {
namespace {
std::shared_ptr<NotePlayer>& Slot() {
  static std::shared_ptr<NotePlayer> slot;
  return slot;
}
}  // namespace

NotePlayer& NotePlayer::Installed() {
  if (!Slot()) Slot() = std::make_shared<FluidSynthNotePlayer>(FluidSynthNotePlayer::Output::kSoundServer);
  return *Slot();
}

void NotePlayer::Install(std::shared_ptr<NotePlayer> player) {
  if (Slot()) Slot()->AllNotesOff();
  Slot() = std::move(player);
}

}  // namespace pf
