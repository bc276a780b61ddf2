// A modal window that asks for a new password twice and answers it once both entries are
// given and agree. It offers no way to cancel and refuses the window manager's close
// request: it is the step of a first start that must not be skipped.
#pragma once

#include <utility>
#include <vector>

#include "framework/Types.h"

namespace fw {

class NewPasswordPrompt {
 public:
  static constexpr const char* kEmptyPassword = "Please type a password.";
  static constexpr const char* kEmptyConfirmation = "Please type the password again below.";
  static constexpr const char* kDifferent = "The two passwords are not the same. Please type them again.";

  // What is wrong with these entries, or "" when they may be taken.
  static String Problem(const String& password, const String& confirmation);

  // Shows the window until acceptable entries were given; returns the password, or "" when
  // the program quit while the window was open.
  static String Ask(const String& title, const String& prompt);

  // Tests: once set, no window is shown; each pair is taken as one try of the user, in
  // order, until one is acceptable (the problems of the refused ones are recorded). When the
  // pairs run out, the last answer given is "" and the prompt gives up.
  static void SetAnswersForTest(std::vector<std::pair<String, String>> tries);
  static const std::vector<String>& ProblemsShownForTest();
  static int AskedForTest();
  static void ResetForTest();
};

}  // namespace fw
