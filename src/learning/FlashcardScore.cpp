#include "learning/FlashcardScore.h"

#include "framework/Text.h"

namespace pd {

bool FlashcardScore::AnswerMatches(const fw::String& typed, const fw::String& expected) {
  return fw::TextEquals(fw::Trim(typed), expected);
}

std::vector<FlashcardScore::Slice> FlashcardScore::Slices(int right, int wrong, int asked) {
  std::vector<Slice> slices;
  // A quiz always has cards; with none there is no share to show (and no division by zero).
  if (asked <= 0) return slices;
  const double rightShare = static_cast<double>(right) / asked * 100;
  const double wrongShare = static_cast<double>(wrong) / asked * 100;
  if (rightShare > 0) {
    slices.push_back({fw::ToInteger(rightShare), rightShare == 100 ? kAllRightCaption : kRightCaption,
                      fw::Color{0, 255, 0}});
  }
  if (wrongShare > 0) slices.push_back({fw::ToInteger(wrongShare), kWrongCaption, fw::Color{255, 0, 0}});
  return slices;
}

fw::String FlashcardScore::Sentence(int right, int asked) {
  return "You got " + fw::Str(int64_t{right}) + " out of " + fw::Str(int64_t{asked}) + " questions right.";
}

}  // namespace pd
