// One flashcard: the question, the expected answer and whether the child answered it right the
// last time it was asked. Both texts are kept trimmed and are never empty in a deck.
#pragma once

#include "framework/Types.h"

namespace pd {

struct FlashcardQuestionsClass {
  fw::String Question;
  fw::String Answer;
  bool isCorrect = false;
};

}  // namespace pd
