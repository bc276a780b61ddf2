// Message boxes. The text is always plain text.
#pragma once

#include <vector>

#include "framework/Types.h"

namespace fw {

// Answers of MsgBox.
constexpr int kMsgOK = 1;
constexpr int kMsgCancel = 2;
constexpr int kMsgYes = 6;
constexpr int kMsgNo = 7;

// Buttons of MsgBox: 0 OK, 1 OK and Cancel, 3 Yes, No and Cancel, 4 Yes and No.
// Shows `text` modally and returns the button chosen (closing the box answers Cancel where
// there is one, otherwise OK or No).
int MsgBox(const String& text, int buttons = 0, const String& title = "");

// The test seam: once a test set an answer, message boxes are not shown; each one is recorded
// and answered with the next queued answer (OK when none is left).
class MessageBoxSeam {
 public:
  static void SetAnswerForTest(int answer);
  // The texts of the message boxes answered so far.
  static const std::vector<String>& ShownForTest();
  // Back to real message boxes; forgets answers and texts.
  static void ResetForTest();
  static bool Active();
};

}  // namespace fw
