// The flashcard quiz panel (activity page 8), as the main window needs it so far: its designed size,
// the quiz position that the window's record sets and the question field that the flashcards
// launcher focuses. The flashcards' own issue gives it its pages, deck and behaviour.
#pragma once

#include "framework/ContainerControl.h"

namespace pd {

class FlashcardMainWin : public fw::ContainerControl {
 public:
  static const fw::ClassInfo& Class();
  const fw::ClassInfo& GetClass() const override { return Class(); }
  int CurrentQuestionIndex() const { return currentQuestionIndex_; }
  void SetCurrentQuestionIndex(int v) { currentQuestionIndex_ = v; }

 protected:
  void Layout() override;
  void CreateControls() override;

 private:
  int currentQuestionIndex_ = -1;
};

}  // namespace pd
