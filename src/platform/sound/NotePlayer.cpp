/*
 * Keeps the installed note player in a named service slot, along with a separate maker for tests
 * that Installed tries before the slot's Get.
 */
#include "platform/sound/NotePlayer.h"

#include <utility>

#include "platform/ServiceSlot.h"

namespace pf {
namespace {
ServiceSlot<NotePlayer>& Slot() {
  static ServiceSlot<NotePlayer> slot("NotePlayer");
  return slot;
}

std::function<std::shared_ptr<NotePlayer>()>& Maker() {
  static std::function<std::shared_ptr<NotePlayer>()> make;
  return make;
}
}  // namespace

NotePlayer& NotePlayer::Installed() {
  // The test maker is called only while Current() is empty, so it runs again only after
  // Install(nullptr) clears the slot.
  if (!Slot().Current() && Maker()) Slot().Install(Maker()());
  return Slot().Get();
}

void NotePlayer::SetMakerForTest(std::function<std::shared_ptr<NotePlayer>()> make) {
  Maker() = std::move(make);
}

void NotePlayer::Install(std::shared_ptr<NotePlayer> player) {
  // The outgoing player is silenced before it is replaced, so none of its notes keeps sounding.
  if (Slot().Current()) Slot().Current()->AllNotesOff();
  Slot().Install(std::move(player));
}

void NotePlayer::SetSystemMaker(std::function<std::shared_ptr<NotePlayer>()> make) {
  Slot().SetSystemMaker(std::move(make));
}

}  // namespace pf
