// The flashcard quiz panel (activity page of the flashcards). Its page panel PagePanel1 holds
// four pages: the make page (0) where the child writes question-and-answer cards, the quiz page
// (1) that asks them one by one, the results page (2) with the score sentence, a pie chart of
// right and wrong answers and the list of every card, and the review page (3) listing the deck
// with a delete button.
//
// The deck lives in memory only, for the run: nothing here reads or writes a file or a setting.
// The make page's controls write a hint into the main window's hint line while the mouse is over
// them (shown only, never spoken); the question and answer icons light up while their field has
// the keyboard focus.
#pragma once

#include <vector>

#include "framework/ContainerControl.h"
#include "learning/FlashcardQuestionsClass.h"

namespace fw {
class Graphics;
}

namespace pd {

class FlashcardMainWin : public fw::ContainerControl {
 public:
  static const fw::ClassInfo& Class();
  const fw::ClassInfo& GetClass() const override { return Class(); }

  // The page numbers of PagePanel1.
  static constexpr int kMakePage = 0;
  static constexpr int kQuizPage = 1;
  static constexpr int kResultsPage = 2;
  static constexpr int kReviewPage = 3;

  // The ten cheers of the results page; the panel picks one when it is created.
  static const char* Cheer(int number);  // 1 to 10

  // ---- Quiz state (the figures of the last finished quiz, the deck, the card being asked).
  int wrongCount = 0;
  int questionNum = 0;
  int correctCount = 0;
  bool questionIconEnabled = false;
  bool answerIconEnabled = false;
  std::vector<FlashcardQuestionsClass> QuizQuestionsArray;
  int CurrentQuestionIndex() const { return currentQuestionIndex_; }
  void SetCurrentQuestionIndex(int v) { currentQuestionIndex_ = v; }

  // ---- Handlers, in the order of the layout.
  void quizQuestionText_MouseEnter();
  void quizQuestionText_MouseExit();
  void quizQuestionText_GotFocus();
  void quizQuestionText_LostFocus();
  void quizAnswerText_MouseEnter();
  void quizAnswerText_MouseExit();
  void quizAnswerText_GotFocus();
  void quizAnswerText_LostFocus();
  void quizNextQBut_MouseExit();
  void quizNextQBut_MouseEnter();
  bool quizNextQBut_MouseDown(int x, int y);
  void quizReviewQBut_MouseEnter();
  void quizReviewQBut_MouseExit();
  bool quizReviewQBut_MouseDown(int x, int y);
  void quizStartBut_MouseEnter();
  void quizStartBut_MouseExit();
  bool quizStartBut_MouseDown(int x, int y);
  void quizResetBut_MouseEnter();
  void quizResetBut_MouseExit();
  bool quizResetBut_MouseDown(int x, int y);
  void questionText_Open();
  void answerText_Open();
  void finishedText1_Open();
  void finalScoreListbox_Open();
  bool finalScoreListbox_CellTextPaint(fw::Graphics& g, int row, int column, int x, int y);
  bool finalScoreListbox_CellBackgroundPaint(fw::Graphics& g, int row, int column);
  void reviewListbox_Open();
  void reviewListbox_Change();
  bool reviewListbox_CellBackgroundPaint(fw::Graphics& g, int row, int column);
  bool deleteBut_MouseDown(int x, int y);
  void AnswerPicCanvas_Paint(fw::Graphics& g);
  bool AnswerPicCanvas_MouseDown(int x, int y);
  void QuestionPicCanvas_Paint(fw::Graphics& g);
  bool QuestionPicCanvas_MouseDown(int x, int y);
  bool goBackToQuizBut_MouseDown(int x, int y);
  void Canvas2_Paint(fw::Graphics& g);
  void Canvas3_Paint(fw::Graphics& g);
  bool deleteBut1_MouseDown(int x, int y);
  bool Canvas4_MouseDown(int x, int y);
  bool Canvas1_MouseDown(int x, int y);
  bool StaticText18_MouseDown(int x, int y);
  bool editquestionsbutt_MouseDown(int x, int y);
  bool StaticText19_MouseDown(int x, int y);

  // ---- Own methods.
  void graphResults();
  void AddNewQuestion();
  void DisplayQuestion(int index);
  void CheckQuestion(int index);
  void AddQFromForm(bool keepForm);
  void ShowResults();

 protected:
  void Layout() override;
  void CreateControls() override;

 private:
  void ShowHint(const char* hint);
  void StartQuiz();
  void FillReviewList();
  void BackToMakePage();
  void UpdateMakePageButtons();
  void SetNextQuestionNumber();

  int currentQuestionIndex_ = -1;
};

}  // namespace pd
