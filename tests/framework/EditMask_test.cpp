#include "framework/EditMask.h"

#include <gtest/gtest.h>

namespace {

TEST(EditMask, EachPositionTakesItsKindAndTheTextMayStopEarly) {
  const std::string password(20, 'a');
  struct Row {
    const char* mask;
    std::string text;
    bool accepted;
  };
  const Row rows[] = {
      // Two digits: the sides field of the drawing page.
      {"##", "", true},
      {"##", "5", true},
      {"##", "12", true},
      {"##", "123", false},
      {"##", "1a", false},
      {"##", "-1", false},
      {"##", "\xd9\xa3", false},  // an Arabic-Indic digit is not one of 0 to 9
      // Twenty letters or digits: every parent password field.
      {password.c_str(), "Secret42", true},
      {password.c_str(), std::string(20, 'x'), true},
      {password.c_str(), std::string(21, 'x'), false},
      {password.c_str(), "pass word", false},
      {password.c_str(), "pass_word", false},
      {password.c_str(), "caf\xc3\xa9", false},  // é: not an ASCII letter
      // The other position kinds and literals.
      {"??", "ab", true},
      {"??", "a1", false},
      {"&&", "a ", true},
      {"&&", "a\t", false},
      {"##/##", "12/3", true},
      {"##/##", "12-3", false},
      {"\\##", "#5", true},
      {"\\##", "55", false},
      // No mask: anything.
      {"", "anything at all, \xe2\x9c\x93", true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.mask) + " / " + r.text);
    EXPECT_EQ(fw::EditMask(r.mask).Accepts(r.text), r.accepted);
  }
}

TEST(EditMask, CapacityCountsPositionsNotBytes) {
  EXPECT_EQ(fw::EditMask("##").Capacity(), 2);
  EXPECT_EQ(fw::EditMask(std::string(20, 'a')).Capacity(), 20);
  EXPECT_EQ(fw::EditMask("\\##").Capacity(), 2);
  EXPECT_TRUE(fw::EditMask("").Empty());
  // Characters beyond ASCII in the text count once each.
  EXPECT_TRUE(fw::EditMask("&&").Accepts("\xc3\xa9\xc3\xa9"));
  EXPECT_FALSE(fw::EditMask("&&").Accepts("\xc3\xa9\xc3\xa9\xc3\xa9"));
}

}  // namespace
