#include "learning/FlashcardMainWin.h"

#include "layout/PanelMembers.h"

namespace pd {

const fw::ClassInfo& FlashcardMainWin::Class() {
  // Its own properties follow the panel's (keys from 40 on), in declaration order.
  static const fw::ClassInfo info(
      "FlashcardMainWin", &fw::ContainerControl::Class(),
      {
          fw::Unwritten("wrongCount"),
          fw::Unwritten("questionNum"),
          fw::Unwritten("correctCount"),
          fw::Unwritten("questionIconEnabled", fw::PropertyType::Boolean),
          fw::Unwritten("answerIconEnabled", fw::PropertyType::Boolean),
          fw::Unwritten("QuizQuestionsArray"),
          fw::Prop("CurrentQuestionIndex", &FlashcardMainWin::SetCurrentQuestionIndex),
      },
      {});
  return info;
}

void FlashcardMainWin::Layout() {
  SetWidth(643);
  SetHeight(440);
}

void FlashcardMainWin::CreateControls() {
  PanelMembers::AddControl(*this, "quizQuestionText", "EditField", 122, 77, 449, 34);
}

}  // namespace pd
