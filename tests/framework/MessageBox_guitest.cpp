/*
 * Checks the test seam behind fw::MsgBox: queued answers are handed out in order, one per call,
 * and after that each call answers OK. Every shown text is recorded, and ResetForTest clears
 * answers and records and makes the seam inactive.
 */
#include <gtest/gtest.h>

#include "framework/MessageBox.h"

TEST(MessageBoxSeam, AnswersInTurnRecordsTextsThenAnswersOK) {
  fw::MessageBoxSeam::ResetForTest();
  fw::MessageBoxSeam::SetAnswerForTest(fw::kMsgNo);
  fw::MessageBoxSeam::SetAnswerForTest(fw::kMsgCancel);
  EXPECT_TRUE(fw::MessageBoxSeam::Active());
  EXPECT_EQ(fw::MsgBox("Delete it?", 4), fw::kMsgNo);
  EXPECT_EQ(fw::MsgBox("Sure?", 1), fw::kMsgCancel);
  EXPECT_EQ(fw::MsgBox("Oops. Type a name for this note."), fw::kMsgOK);  // no answer left
  EXPECT_EQ(fw::MessageBoxSeam::ShownForTest(),
            (std::vector<fw::String>{"Delete it?", "Sure?", "Oops. Type a name for this note."}));
  fw::MessageBoxSeam::ResetForTest();
  EXPECT_FALSE(fw::MessageBoxSeam::Active());
  EXPECT_TRUE(fw::MessageBoxSeam::ShownForTest().empty());
}
