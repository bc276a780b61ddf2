#include "learning/KeyboardNotes.h"

#include "framework/Text.h"

namespace pd {
namespace {

// The characters of the ANSI keys by their Mac virtual key codes 0 to 47 (the character at
// position p stands for code p - 1; "v" and "p" come twice, the first occurrence counts).
constexpr const char* kCodeChars = "asdfhgzxcvvbqweryt123465=97-80]ou[ipplj'k;\\,/nm.";

}  // namespace

void KeyboardNotes::InitializeNotes() {
  MiddleC = 60;
  MiddleCIndex = 12;
  Note = 0;
  WhiteNote = 0;
  BlackNote = 0;
}

void KeyboardNotes::InitializeKeys() {
  KeyChars = kKeyChars;
  Cindex = MiddleCIndex;
  CKey = static_cast<int>(fw::InStr(KeyChars, "c"));
}

void KeyboardNotes::EnterWhiteKey(int index) {
  WhiteNote = NoteOfKey(index);
  // While the mouse is on a black key, that key keeps precedence.
  if (BlackNote == 0) Note = WhiteNote;
}

void KeyboardNotes::EnterBlackKey(int index) {
  BlackNote = NoteOfKey(index);
  Note = BlackNote;
}

void KeyboardNotes::ExitBlackKey() {
  BlackNote = 0;
  Note = WhiteNote;
}

void KeyboardNotes::Click(pf::NotePlayer& player) {
  player.PlayNote(Note, NoteVelocity);
  LastNote.push_back(Note);
}

void KeyboardNotes::LeaveKeyboard(pf::NotePlayer& player) {
  BlackNote = 0;
  WhiteNote = 0;
  Note = 0;
  for (size_t i = LastNote.size() - 1; i >= 1; --i) {
    player.PlayNote(LastNote[i], 0);
    LastNote.erase(LastNote.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

bool KeyboardNotes::Keypressed(const fw::String& typed, pf::NotePlayer& player) {
  const int code = KeyCode(typed);
  const int p = static_cast<int>(fw::InStr(KeyChars, typed));
  Note = p - CKey + Cindex - MiddleCIndex + MiddleC;
  for (size_t i = ActiveNotes.size() - 1; i >= 1; --i) {
    if (ActiveNotes[i] == Note) return false;  // already sounding for a held key
  }
  player.PlayNote(Note, NoteVelocity);
  ActiveCodes.push_back(code);
  ActiveNotes.push_back(Note);
  return true;
}

bool KeyboardNotes::PollReleases(const std::function<bool(int)>& keyDown, pf::NotePlayer& player) {
  for (size_t i = ActiveCodes.size() - 1; i >= 1; --i) {
    if (!keyDown(ActiveCodes[i])) {
      player.PlayNote(ActiveNotes[i], 0);
      ActiveCodes.erase(ActiveCodes.begin() + static_cast<std::ptrdiff_t>(i));
      ActiveNotes.erase(ActiveNotes.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  return ActiveCodes.size() > 1;
}

int KeyboardNotes::KeyCode(const fw::String& typed) {
  if (typed.empty()) return -1;
  if (typed == " ") return 49;
  if (typed == "`") return 50;
  const int64_t p = fw::InStr(kCodeChars, typed);
  return p > 0 && fw::Len(typed) == 1 ? static_cast<int>(p - 1) : -1;
}

}  // namespace pd
