// What the music keyboard plays, without its controls: the note a click plays (following the
// mouse over the keys), the notes started by clicks until the mouse leaves the keyboard, and
// the notes of held computer keys until the key-release poll finds their keys up.
//
// Key index k (0 to 35, by semitone from the lowest key) plays note k - MiddleCIndex + MiddleC,
// that is k + 48. The computer keys are the characters of KeyChars in semitone order, "c"
// landing on middle C. Arrays hold a placeholder at index 0; entries sit at 1 and up.
#pragma once

#include <functional>
#include <vector>

#include "framework/Types.h"
#include "platform/sound/NotePlayer.h"

namespace pd {

class KeyboardNotes {
 public:
  int BlackNote = 0;     // the black key under the mouse; 0 on none
  int MiddleCIndex = 0;  // key index of middle C
  int MiddleC = 0;       // note of middle C
  int NoteVelocity = 0;  // velocity of notes started from now on
  int WhiteNote = 0;     // the white key the mouse entered last; 0 after leaving the keyboard
  int Note = 0;          // the note a click plays; a typed key sets it too
  int Cindex = 0;        // key index of the typed "c"
  fw::String KeyChars;
  std::vector<int> LastNote{0};     // clicked notes not yet silenced
  std::vector<int> ActiveCodes{0};  // Mac key codes of the held computer keys with a note
  std::vector<int> ActiveNotes{0};  // their notes, entry for entry
  int CKey = 0;                     // position of "c" in KeyChars, from 1

  static constexpr const char* kKeyChars = "azsxcfvgbnjmk,l./'";

  // The starting values (velocity aside: the panel sets it through its slider).
  void InitializeNotes();
  void InitializeKeys();
  int NoteOfKey(int index) const { return MiddleC + index - MiddleCIndex; }

  // The mouse over the keys; hovering sounds nothing.
  void EnterWhiteKey(int index);
  void EnterBlackKey(int index);
  void ExitBlackKey();
  // A click: plays Note and keeps it until the mouse leaves the keyboard.
  void Click(pf::NotePlayer& player);
  // Leaving the keyboard: no note under the mouse, every clicked note silenced.
  void LeaveKeyboard(pf::NotePlayer& player);

  // A typed character: plays its note unless that note already sounds for a held key (so the
  // keyboard's repeat of a held key starts nothing). True when a note started and was
  // registered: the key-release poll must run.
  bool Keypressed(const fw::String& typed, pf::NotePlayer& player);
  // The key-release poll: ends the note of every registered key that `keyDown` reports up.
  // False when no typed note remains registered.
  bool PollReleases(const std::function<bool(int)>& keyDown, pf::NotePlayer& player);

  // The classic Mac virtual key code of the ANSI key that types the character; -1 for none,
  // and for a text of several characters, which no one key types ("cv" is not the "c" key).
  static int KeyCode(const fw::String& typed);
};

}  // namespace pd
