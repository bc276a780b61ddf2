// The parents' quit panel on activity page 17 of the main window (parentQuitWindow1): behind
// the parent password the parent quits ("Quit", which starts the main window's single-shot
// QuitTimer) or opens the parents' settings ("Parent Preferences..."); "Cancel" goes home. A
// wrong password shows the red line incorrectText, which then stays for the run, and empties
// the field. Passwords are checked only through App::CheckParentPassword.
#pragma once

#include "framework/ContainerControl.h"

namespace pd {

class parentQuitWindow : public fw::ContainerControl {
 public:
  static const fw::ClassInfo& Class();
  const fw::ClassInfo& GetClass() const override { return Class(); }

  static constexpr const char* kIncorrect = "Sorry, the password you entered is incorrect.";

  // The handlers of the layout's buttons.
  void PushButton1_Action();  // Quit
  void PushButton2_Action();  // Cancel
  void PushButton3_Action();  // Parent Preferences...

  void Event_Paint(fw::Graphics& g) override;  // the red frame
  void Event_Open() override {}
  void Event_Close() override {}

 protected:
  void Layout() override;
  void CreateControls() override;
  bool HasPaintHandler() const override { return true; }

 private:
  bool PasswordMatches() const;
  // The answer to a wrong password: the red line shows, the field is emptied and focused.
  void RefusePassword();
};

}  // namespace pd
