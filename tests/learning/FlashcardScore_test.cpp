// The quiz arithmetic: answer matching and the results pie's values, captions and sentence.
#include "learning/FlashcardScore.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using pd::FlashcardScore;

// Matching folds letter case and trims spaces and tabs at both ends, but keeps inner spacing and
// punctuation. So "  PARIS \t" matches "Paris", while "Par is", "Paris." and "New  York" with two
// spaces do not. An empty answer does not match a non-empty one.
TEST(FlashcardScore, AnswerMatchingIgnoresCaseAndOuterSpaceOnly) {
  struct Case {
    const char* typed;
    const char* expected;
    bool right;
  };
  const Case cases[] = {
      {"Paris", "Paris", true},      {"paris", "Paris", true},   {"  PARIS \t", "Paris", true},
      {"Par is", "Paris", false},    {"Paris.", "Paris", false}, {"New York", "new york", true},
      {"New  York", "new york", false}, {"", "Paris", false},    {"42", "42", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FlashcardScore::AnswerMatches(c.typed, c.expected), c.right) << c.typed << " / " << c.expected;
  }
}

// Slice values are truncated whole percentages, so the two values need not sum to 100. For
// example, 2 of 3 gives 66 and 33, and 1 of 7 gives 14 and 85. A side with no answers gets no
// slice, and a perfect score replaces the "Yes" caption.
TEST(FlashcardScore, SlicesAndSentenceForAFinishedQuiz) {
  const fw::Color green{0, 255, 0};
  const fw::Color red{255, 0, 0};
  struct Case {
    int right, wrong, asked;
    std::vector<FlashcardScore::Slice> slices;
    const char* sentence;
  };
  const Case cases[] = {
      {1, 1, 2, {{50, "Yes", green}, {50, "No", red}}, "You got 1 out of 2 questions right."},
      {2, 1, 3, {{66, "Yes", green}, {33, "No", red}}, "You got 2 out of 3 questions right."},
      {3, 0, 3, {{100, "100% Right! Great Job!", green}}, "You got 3 out of 3 questions right."},
      {0, 2, 2, {{100, "No", red}}, "You got 0 out of 2 questions right."},
      {1, 6, 7, {{14, "Yes", green}, {85, "No", red}}, "You got 1 out of 7 questions right."},
      // No cards: nothing to share out (and no division by zero).
      {0, 0, 0, {}, "You got 0 out of 0 questions right."},
  };
  for (const Case& c : cases) {
    const auto slices = FlashcardScore::Slices(c.right, c.wrong, c.asked);
    // ASSERT stops the case here, because the loop below indexes both vectors by the same i.
    ASSERT_EQ(slices.size(), c.slices.size()) << c.right << "/" << c.asked;
    for (size_t i = 0; i < slices.size(); ++i) {
      EXPECT_EQ(slices[i].value, c.slices[i].value) << c.right << "/" << c.asked << " slice " << i;
      EXPECT_EQ(slices[i].caption, c.slices[i].caption) << c.right << "/" << c.asked << " slice " << i;
      EXPECT_TRUE(slices[i].colour == c.slices[i].colour) << c.right << "/" << c.asked << " slice " << i;
    }
    // The sentence takes only right and asked, so 0 of 0 still reads as a full sentence.
    EXPECT_EQ(FlashcardScore::Sentence(c.right, c.asked), c.sentence);
  }
}

}  // namespace
