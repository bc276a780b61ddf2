// The first-run assistant: a movable modal window in front of the main window on a start
// that found no preferences file. Page 0 greets the parent, page 1 asks for the parent
// password twice, page 2 shows where the lock button is; its last button fills the parents'
// settings panel with the first-run defaults, turns the main window to the parents' settings
// page (18) and closes the assistant. The password goes only into App's record, as a hash
// (App::SetParentPassword); nothing is written to disk until the parent saves the settings.
#pragma once

#include "framework/Window.h"

namespace pd {

class firstStartWindow : public fw::Window {
 public:
  static const fw::ClassInfo& Class();
  const fw::ClassInfo& GetClass() const override { return Class(); }

  // The single instance, built (and shown) on first use.
  static firstStartWindow& Get();

  static constexpr const char* kTip =
      "Tip: You should choose a password that your kids won't be able to guess.";
  static constexpr const char* kNoPassword = "Please enter a Parent Password before continuing.";
  static constexpr const char* kNoConfirmation = "Please confirm your Parent Password before continuing.";
  static constexpr const char* kMismatch =
      "Your password doesn't match what you typed in the confirmation field. Please recheck your password to "
      "make sure they match.";
  static constexpr const char* kNotStored = "Sorry, the password could not be stored. Please try again.";

  void PushButton2_Action();  // "Let's Go..."
  void PushButton1_Action();  // "Next Step..."
  void PushButton5_Action();  // "View Parent Settings..."
  void Panel1ErrorStaticText_Open();

  void Event_Open() override {}
  void Event_Close() override {}

 protected:
  void Layout() override;
  void CreateControls() override;
};

}  // namespace pd
