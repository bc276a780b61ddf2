// The music keyboard panel (activity page 14): three octaves of keys (21 white, 15 black,
// notes 48 to 83) that light up under the mouse and sound when clicked, two rows of computer
// keys that play the middle octaves, the instrument slider and the velocity slider with its
// two megaphones. What is played is KeyboardNotes; this panel holds the controls around it.
//
// A click plays the note of the key under the mouse until the mouse leaves the keyboard (the
// rectangle behind the keys). A typed key plays until Timer1's 100 ms poll of the held keys
// finds it up; the music launcher starts Timer1 and every page change stops it. Notes go to
// the installed pf::NotePlayer, set up the first time the music page shows.
#pragma once

#include <functional>

#include "framework/ContainerControl.h"
#include "framework/Graphics.h"
#include "learning/KeyboardNotes.h"

namespace pd {

class KeyboardWindow : public fw::ContainerControl {
 public:
  static const fw::ClassInfo& Class();
  const fw::ClassInfo& GetClass() const override { return Class(); }

  // Key geometry: the left edge of key index 0 to 35; white keys are 20 x 88, black 14 x 58.
  static int KeyLeft(int index);
  static bool IsBlack(int index);
  static constexpr int kKeyTop = 47;
  static constexpr int kKeys = 36;

  KeyboardNotes& Notes() { return notes_; }

  // The music page shows. The first time, the note player starts setting itself up in the
  // background (the SoundFont is large: a desk whose music page is never opened does not read
  // it); a note played before the set-up ends is held by the player and sounds once it is
  // ready.
  void PageShown();

  // Handlers.
  void KeyboardRectangle_MouseExit();
  void WhiteKey_MouseEnter(int index);
  void WhiteKey_MouseExit(int index);
  void BlackKey_MouseEnter(int index);
  void BlackKey_MouseExit(int index);
  void NoteVelocitySlider_ValueChanged();
  void Timer1_Action();
  void pianoNoteSlider_ValueChanged();
  bool Canvas1_MouseDown(int x, int y);
  bool Canvas3_MouseDown(int x, int y);

  void Event_Open() override;
  void Event_Close() override {}
  void Event_Deactivate() override {}
  bool Event_MouseDown(int x, int y) override;
  bool Event_KeyDown(const fw::String& key) override;
  void Event_Paint(fw::Graphics& g) override;

  void Keypressed(const fw::String& typed);
  static int KeyCode(const fw::String& typed) { return KeyboardNotes::KeyCode(typed); }

  // The held-key state Timer1 polls (fw::Keyboard::AsyncKeyDown unless a test sets another);
  // nil restores the real one.
  static void SetKeyStateForTest(std::function<bool(int)> keyDown);

 protected:
  void Layout() override;
  void CreateControls() override;
  bool HasPaintHandler() const override { return true; }

 private:
  void BindKeys();
  // The mouse left one of the keyboard's controls: unless it enters another one at once, it
  // left the keyboard.
  void LeftAKeyboardControl();
  void EnteredAKeyboardControl();
  void LeaveCheck_Action();

  KeyboardNotes notes_;
  bool playerSetUp_ = false;
};

}  // namespace pd
