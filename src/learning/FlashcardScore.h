// The arithmetic of the flashcard quiz, apart from the panel's controls: whether a typed answer
// is right, and what the results page shows for a finished quiz (the pie chart's values and
// captions and the summary sentence).
#pragma once

#include <vector>

#include "framework/Types.h"
#include "learning/FlashcardQuestionsClass.h"

namespace pd {

class FlashcardScore {
 public:
  // One value of the results pie.
  struct Slice {
    int value;           // a percentage, the fraction dropped
    fw::String caption;  // "Yes", "100% Right! Great Job!" or "No"
    fw::Color colour;
  };

  static constexpr const char* kRightCaption = "Yes";
  static constexpr const char* kAllRightCaption = "100% Right! Great Job!";
  static constexpr const char* kWrongCaption = "No";

  // The typed answer, trimmed at both ends, against the card's answer, ignoring letter case.
  // Inner spaces and punctuation count.
  static bool AnswerMatches(const fw::String& typed, const fw::String& expected);

  // The pie's values for `right` and `wrong` answers out of `asked`: the right share first (when
  // above 0), then the wrong share. Nothing for a quiz of no cards.
  static std::vector<Slice> Slices(int right, int wrong, int asked);

  // "You got <right> out of <asked> questions right."
  static fw::String Sentence(int right, int asked);
};

}  // namespace pd
