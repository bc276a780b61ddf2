// The hand-over at the end of a first start: a modal window in front of the main window asks
// the parent for the parent password twice and stores it through App::SetParentPassword;
// then the main window turns to the parents' settings page (18), where the parent saves the
// settings. Nothing is written to the preferences file here.
#pragma once

namespace pd {

class FirstRunHandOver {
 public:
  static constexpr const char* kTitle = "Welcome to Pippadoon";
  static constexpr const char* kPrompt =
      "Please choose the parent password. It is needed to quit Pippadoon and to change its settings.";
  static constexpr int kParentsSettingsPage = 18;

  static void ShowModal();
};

}  // namespace pd
