#include "app/FirstRunHandOver.h"

#include "app/App.h"
#include "app/MainWindowLink.h"
#include "framework/MessageBox.h"
#include "framework/NewPasswordPrompt.h"
#include "framework/PagePanel.h"

namespace pd {

void FirstRunHandOver::ShowModal() {
  for (;;) {
    const fw::String password = fw::NewPasswordPrompt::Ask(kTitle, kPrompt);
    if (password.empty()) return;  // the program is quitting
    if (App::Instance()->SetParentPassword(password)) break;
    fw::MsgBox("The password could not be stored. Please try again.");
  }
  if (fw::Window* main = MainWindowLink::Existing()) {
    if (auto* panel = main->Find<fw::PagePanel>("mainPanel")) panel->SetValue(kParentsSettingsPage);
  }
}

}  // namespace pd
