/*
 * Event handlers and own logic of the flashcard panel. The make page appends trimmed
 * question-and-answer cards to QuizQuestionsArray. StartQuiz zeroes the counters and shows card 0
 * on the quiz page. Each submit goes through CheckQuestion, which grades the card, stores the
 * result on it and moves currentQuestionIndex_ on. After the last card, ShowResults tallies
 * correctCount and wrongCount, and graphResults charts them. The review page lists the deck and
 * deletes by list index, and BackToMakePage recomputes the question number and the buttons from
 * the deck. Every control is looked up by name on each use, so a missing name throws
 * NilObjectException and ends that handler.
 */
#include "learning/FlashcardMainWin.h"

#include <any>

#include "app/App.h"
#include "app/MainWindowLink.h"
#include "assets/Pictures.h"
#include "framework/Canvas.h"
#include "framework/Dispatch.h"
#include "framework/EditField.h"
#include "framework/Graphics.h"
#include "framework/Listbox.h"
#include "framework/PagePanel.h"
#include "framework/Picture.h"
#include "framework/ProgressBar.h"
#include "framework/Random.h"
#include "framework/StaticText.h"
#include "framework/System.h"
#include "framework/Text.h"
#include "layout/HandlerTable.h"
#include "layout/MemberLookup.h"
#include "learning/FlashcardMainWinRows.h"
#include "learning/FlashcardScore.h"
#include "learning/chartPart.h"

namespace pd {
namespace {

// Hover and resting background colours of the two make-page fields: MouseEnter sets the hover
// colour and MouseExit restores the resting one.
const fw::Color kQuestionHover = fw::Color::FromHex(0xB892FF);
const fw::Color kQuestionField = fw::Color::FromHex(0xCAADFF);
const fw::Color kAnswerHover = fw::Color::FromHex(0xFDD374);
const fw::Color kAnswerField = fw::Color::FromHex(0xFDE4AB);

// Maps each control event to its handler. It is built once, on the first call (a function-local
// static), and passed to CreateRows by CreateControls.
const HandlerTable<FlashcardMainWin>& Handlers() {
  using W = FlashcardMainWin;
  static const HandlerTable<W> table = {
      PD_HANDLER(W, quizQuestionText, MouseEnter),
      PD_HANDLER(W, quizQuestionText, MouseExit),
      PD_HANDLER(W, quizQuestionText, GotFocus),
      PD_HANDLER(W, quizQuestionText, LostFocus),
      PD_HANDLER(W, quizAnswerText, MouseEnter),
      PD_HANDLER(W, quizAnswerText, MouseExit),
      PD_HANDLER(W, quizAnswerText, GotFocus),
      PD_HANDLER(W, quizAnswerText, LostFocus),
      PD_HANDLER(W, quizNextQBut, MouseExit),
      PD_HANDLER(W, quizNextQBut, MouseEnter),
      PD_HANDLER(W, quizNextQBut, MouseDown),
      PD_HANDLER(W, quizReviewQBut, MouseEnter),
      PD_HANDLER(W, quizReviewQBut, MouseExit),
      PD_HANDLER(W, quizReviewQBut, MouseDown),
      PD_HANDLER(W, quizStartBut, MouseEnter),
      PD_HANDLER(W, quizStartBut, MouseExit),
      PD_HANDLER(W, quizStartBut, MouseDown),
      PD_HANDLER(W, quizResetBut, MouseEnter),
      PD_HANDLER(W, quizResetBut, MouseExit),
      PD_HANDLER(W, quizResetBut, MouseDown),
      PD_HANDLER(W, questionText, Open),
      PD_HANDLER(W, answerText, Open),
      PD_HANDLER(W, finishedText1, Open),
      PD_HANDLER(W, finalScoreListbox, Open),
      PD_HANDLER(W, finalScoreListbox, CellTextPaint),
      PD_HANDLER(W, finalScoreListbox, CellBackgroundPaint),
      PD_HANDLER(W, reviewListbox, Open),
      PD_HANDLER(W, reviewListbox, Change),
      PD_HANDLER(W, reviewListbox, CellBackgroundPaint),
      PD_HANDLER(W, deleteBut, MouseDown),
      PD_HANDLER(W, AnswerPicCanvas, Paint),
      PD_HANDLER(W, AnswerPicCanvas, MouseDown),
      PD_HANDLER(W, QuestionPicCanvas, Paint),
      PD_HANDLER(W, QuestionPicCanvas, MouseDown),
      PD_HANDLER(W, goBackToQuizBut, MouseDown),
      PD_HANDLER(W, Canvas2, Paint),
      PD_HANDLER(W, Canvas3, Paint),
      PD_HANDLER(W, deleteBut1, MouseDown),
      PD_HANDLER(W, Canvas4, MouseDown),
      PD_HANDLER(W, Canvas1, MouseDown),
      PD_HANDLER(W, StaticText18, MouseDown),
      PD_HANDLER(W, editquestionsbutt, MouseDown),
      PD_HANDLER(W, StaticText19, MouseDown),
  };
  return table;
}

// Draws `icon` lit or faded: the mask is written into the icon's own mask before every drawing,
// because two canvases share each icon picture and the other one may have left the other mask.
void PaintIcon(fw::Graphics& g, const fw::PicturePtr& icon, const fw::PicturePtr& mask) {
  // A missing picture throws rather than drawing nothing, which ends the paint handler.
  if (icon == nullptr) throw fw::NilObjectException("flashcard icon picture missing");
  if (mask == nullptr) throw fw::NilObjectException("flashcard icon mask missing");
  icon->Mask()->GetGraphics().DrawPicture(mask, 0, 0);
  g.DrawPicture(icon, 0, 0);
}

// Finger pointer while the mouse is over a canvas button, standard pointer once it leaves.
void SetButtonCursor(fw::Canvas& button, bool over) {
  auto& cursors = fw::System::Cursors();
  button.SetMouseCursor(over ? cursors.FingerPointer() : cursors.StandardPointer());
}

}  // namespace

// CurrentQuestionIndex is the only one of the seven properties given a setter
// (SetCurrentQuestionIndex). The other six are declared with fw::Unwritten.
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

const char* FlashcardMainWin::Cheer(int number) {
  static const char* const kCheers[] = {
      "Great Job!",
      "You're All Done!",
      "That Was A Tough One!",
      "See, Learning Can Be Fun!",
      "Got Through That One!",
      "You Finished!",
      "That Was Quick, You're Done!",
      "What A Great Ending!",
      "Quiz Done!",
      "3-2-1...You're All Done!",
  };
  // Numbers 1 to 10 map to kCheers[0] to kCheers[9], so Cheer(3) gives "That Was A Tough One!".
  // Any other number, such as 0 or 11, gives the first cheer.
  if (number < 1 || number > 10) return kCheers[0];
  return kCheers[number - 1];
}

void FlashcardMainWin::Layout() {
  // Fixed panel size of 643 by 440.
  SetWidth(643);
  SetHeight(440);
}

void FlashcardMainWin::CreateControls() {
  CreateRows(*this, FlashcardMainWinRows(), Handlers());
}

// ---- Hints and hover colours of the make page.

void FlashcardMainWin::ShowHint(const char* hint) {
  // Writes the hint into the main window's hint line. The exit handlers pass "" here.
  MainWindowLink::ShowDrawingHint(hint);
}

void FlashcardMainWin::quizQuestionText_MouseEnter() {
  ShowHint("The Quiz Question");
  Member<fw::EditField>(*this, "quizQuestionText").SetBackColor(kQuestionHover);
}
void FlashcardMainWin::quizQuestionText_MouseExit() {
  ShowHint("");
  Member<fw::EditField>(*this, "quizQuestionText").SetBackColor(kQuestionField);
}
void FlashcardMainWin::quizAnswerText_MouseEnter() {
  ShowHint("The Quiz Answer");
  Member<fw::EditField>(*this, "quizAnswerText").SetBackColor(kAnswerHover);
}
void FlashcardMainWin::quizAnswerText_MouseExit() {
  ShowHint("");
  Member<fw::EditField>(*this, "quizAnswerText").SetBackColor(kAnswerField);
}

// Generates the MouseEnter and MouseExit pair for each of the four canvas buttons. #control turns
// the handler's control name into the member name that is looked up, so each pair acts on its own
// button.
#define PD_FLASHCARD_BUTTON_HINT(control, hint)              \
  void FlashcardMainWin::control##_MouseEnter() {            \
    SetButtonCursor(Member<fw::Canvas>(*this, #control), true); \
    ShowHint(hint);                                          \
  }                                                          \
  void FlashcardMainWin::control##_MouseExit() {             \
    SetButtonCursor(Member<fw::Canvas>(*this, #control), false); \
    ShowHint("");                                            \
  }
PD_FLASHCARD_BUTTON_HINT(quizNextQBut, "Next Quiz Question")
PD_FLASHCARD_BUTTON_HINT(quizReviewQBut, "Review Questions")
PD_FLASHCARD_BUTTON_HINT(quizStartBut, "Start The Quiz!")
PD_FLASHCARD_BUTTON_HINT(quizResetBut, "Start New Quiz")
#undef PD_FLASHCARD_BUTTON_HINT

// ---- Focus cues.

void FlashcardMainWin::quizQuestionText_GotFocus() {
  // The flag chooses the mask in QuestionPicCanvas_Paint, and Refresh(true) repaints the icon so
  // that it lights up together with the focus. The question number text is enabled and disabled in
  // step with it.
  questionIconEnabled = true;
  Member<fw::Canvas>(*this, "QuestionPicCanvas").Refresh(true);
  Member<fw::StaticText>(*this, "quizQNumText").SetEnabled(true);
}
void FlashcardMainWin::quizQuestionText_LostFocus() {
  questionIconEnabled = false;
  Member<fw::Canvas>(*this, "QuestionPicCanvas").Refresh(true);
  Member<fw::StaticText>(*this, "quizQNumText").SetEnabled(false);
}
void FlashcardMainWin::quizAnswerText_GotFocus() {
  answerIconEnabled = true;
  Member<fw::Canvas>(*this, "AnswerPicCanvas").Refresh(true);
  Member<fw::StaticText>(*this, "answerStaticText").SetEnabled(true);
}
void FlashcardMainWin::quizAnswerText_LostFocus() {
  answerIconEnabled = false;
  Member<fw::Canvas>(*this, "AnswerPicCanvas").Refresh(true);
  Member<fw::StaticText>(*this, "answerStaticText").SetEnabled(false);
}

// ---- The icons.

void FlashcardMainWin::QuestionPicCanvas_Paint(fw::Graphics& g) {
  // While questionIconEnabled is true the icon is drawn with its normal mask, otherwise with the
  // disabled mask.
  PaintIcon(g, flashcardQuestionIconUp(),
            questionIconEnabled ? flashcardQuestionIconMask() : flashcardQuestionIconMaskDisabled());
}
void FlashcardMainWin::AnswerPicCanvas_Paint(fw::Graphics& g) {
  PaintIcon(g, answerUp(), answerIconEnabled ? answerMask() : answerMaskDisabled());
}
// Canvas2 and Canvas3 always draw the faded form of the question and answer icons.
void FlashcardMainWin::Canvas2_Paint(fw::Graphics& g) {
  PaintIcon(g, flashcardQuestionIconUp(), flashcardQuestionIconMaskDisabled());
}
void FlashcardMainWin::Canvas3_Paint(fw::Graphics& g) {
  PaintIcon(g, answerUp(), answerMaskDisabled());
}
// Clicking an icon puts the keyboard focus into its field.
bool FlashcardMainWin::QuestionPicCanvas_MouseDown(int, int) {
  Member<fw::EditField>(*this, "quizQuestionText").SetFocus();
  return true;
}
bool FlashcardMainWin::AnswerPicCanvas_MouseDown(int, int) {
  Member<fw::EditField>(*this, "quizAnswerText").SetFocus();
  return true;
}

// ---- Writing cards.

void FlashcardMainWin::AddNewQuestion() {
  // New cards always start with isCorrect false. Blank fields are not checked here: AddQFromForm
  // checks them before calling this.
  QuizQuestionsArray.push_back({fw::Trim(Member<fw::EditField>(*this, "quizQuestionText").Text()),
                                fw::Trim(Member<fw::EditField>(*this, "quizAnswerText").Text()), false});
}

void FlashcardMainWin::AddQFromForm(bool keepForm) {
  auto& question = Member<fw::EditField>(*this, "quizQuestionText");
  auto& answer = Member<fw::EditField>(*this, "quizAnswerText");
  // The question field is checked first. When it is blank, its warning shows, it gets the focus,
  // and the answer field is not checked at all.
  if (fw::Trim(question.Text()).empty()) {
    Member<fw::StaticText>(*this, "noQstatictext").SetVisible(true);
    question.SetFocus();
    return;
  }
  if (fw::Trim(answer.Text()).empty()) {
    Member<fw::StaticText>(*this, "noAstatictext1").SetVisible(true);
    answer.SetFocus();
    return;
  }
  Member<fw::StaticText>(*this, "noQstatictext").SetVisible(false);
  Member<fw::StaticText>(*this, "noAstatictext1").SetVisible(false);
  AddNewQuestion();
  // With keepForm true (StartQuiz) the text stays in the fields, and the number and buttons are
  // left as they are.
  if (keepForm) return;
  question.SetText("");
  answer.SetText("");
  SetNextQuestionNumber();
  question.SetFocus();
  UpdateMakePageButtons();
}

void FlashcardMainWin::SetNextQuestionNumber() {
  // The number is the deck size plus one, so with 3 cards the text reads "Question #4...".
  Member<fw::StaticText>(*this, "quizQNumText")
      .SetText("Question #" + fw::Str(static_cast<int64_t>(QuizQuestionsArray.size()) + 1) + "...");
}

void FlashcardMainWin::UpdateMakePageButtons() {
  // The start and review buttons show only from two cards upward: with a single card both are
  // hidden.
  const bool enough = QuizQuestionsArray.size() >= 2;
  Member<fw::Canvas>(*this, "quizStartBut").SetVisible(enough);
  Member<fw::Canvas>(*this, "quizReviewQBut").SetVisible(enough);
}

bool FlashcardMainWin::quizNextQBut_MouseDown(int, int) {
  AddQFromForm(false);
  return false;
}

// ---- The quiz.

void FlashcardMainWin::StartQuiz() {
  // The counters are zeroed here because ShowResults only adds to them.
  correctCount = 0;
  wrongCount = 0;
  questionNum = 0;
  // A filled-in form becomes one more card before the quiz starts. A blank one only shows its
  // warning, and the quiz starts with the deck as it is.
  AddQFromForm(true);
  // Only reached with two or more cards (the start button shows from two, "Try Again" only after
  // a quiz); an emptied deck would have no card to show.
  if (QuizQuestionsArray.empty()) return;
  // The maximum is the deck size, and DisplayQuestion sets the value to the card index. With 5
  // cards, the bar stands at 4 of 5 while the last card is asked.
  Member<fw::ProgressBar>(*this, "quizProgressBar").SetMaximum(static_cast<int>(QuizQuestionsArray.size()));
  DisplayQuestion(0);
  Member<fw::PagePanel>(*this, "PagePanel1").SetValue(kQuizPage);
  auto& answer = Member<fw::EditField>(*this, "answerText");
  answer.SetText("");
  answer.SetFocus();
}

bool FlashcardMainWin::quizStartBut_MouseDown(int, int) {
  StartQuiz();
  return false;
}
bool FlashcardMainWin::Canvas1_MouseDown(int, int) {
  StartQuiz();
  return false;
}
bool FlashcardMainWin::StaticText18_MouseDown(int, int) {
  StartQuiz();
  return false;
}

void FlashcardMainWin::DisplayQuestion(int index) {
  // An index outside the deck is ignored, and the display keeps its current card.
  if (index < 0 || index >= static_cast<int>(QuizQuestionsArray.size())) return;
  currentQuestionIndex_ = index;
  Member<fw::StaticText>(*this, "questionNumText").SetText("Question #" + fw::Str(int64_t{index} + 1) + "...");
  Member<fw::StaticText>(*this, "questionText").SetText(QuizQuestionsArray[index].Question);
  Member<fw::ProgressBar>(*this, "quizProgressBar").SetValue(index);
}

void FlashcardMainWin::CheckQuestion(int index) {
  if (index < 0 || index >= static_cast<int>(QuizQuestionsArray.size())) return;
  auto& answer = Member<fw::EditField>(*this, "answerText");
  const fw::String typed = fw::Trim(answer.Text());
  // A blank answer shows the warning and stays on the same card without grading it.
  if (typed.empty()) {
    Member<fw::StaticText>(*this, "noAnswerText").SetVisible(true);
    return;
  }
  Member<fw::StaticText>(*this, "noAnswerText").SetVisible(false);
  // The result is stored on the card, where ShowResults counts it and CellBackgroundPaint colours
  // its row. The answer field is cleared only when the quiz moves on to another card.
  QuizQuestionsArray[index].isCorrect = FlashcardScore::AnswerMatches(typed, QuizQuestionsArray[index].Answer);
  // With 3 cards, index 0 or 1 shows the next card, while index 2 ends the quiz on the results
  // page.
  if (index < static_cast<int>(QuizQuestionsArray.size()) - 1) {
    answer.SetText("");
    currentQuestionIndex_ = index + 1;
    DisplayQuestion(index + 1);
    return;
  }
  // -1 marks that no card is being asked. Another Canvas4 click then fails the range check in
  // CheckQuestion and does nothing.
  currentQuestionIndex_ = -1;
  ShowResults();
  Member<fw::PagePanel>(*this, "PagePanel1").SetValue(kResultsPage);
}

bool FlashcardMainWin::Canvas4_MouseDown(int, int) {
  CheckQuestion(currentQuestionIndex_);
  return false;
}

bool FlashcardMainWin::deleteBut1_MouseDown(int, int) {
  // Returns to the make page directly, without the recomputing that BackToMakePage does.
  Member<fw::PagePanel>(*this, "PagePanel1").SetValue(kMakePage);
  return false;
}

void FlashcardMainWin::questionText_Open() {}

void FlashcardMainWin::answerText_Open() {
  Member<fw::EditField>(*this, "answerText").SetFocus();
}

// ---- Results.

void FlashcardMainWin::finishedText1_Open() {
  // A missing App or random generator throws. A number outside 1 to 10 would still give a cheer,
  // because Cheer falls back to its first entry.
  App* app = App::Instance();
  if (app == nullptr || app->randGlobal == nullptr) throw fw::NilObjectException("no random generator");
  Member<fw::StaticText>(*this, "finishedText1").SetText(Cheer(app->randGlobal->InRange(1, 10)));
}

void FlashcardMainWin::ShowResults() {
  // The total is the deck size, which is used as the chart's maximum and in the score sentence.
  questionNum = static_cast<int>(QuizQuestionsArray.size());
  auto& list = Member<fw::Listbox>(*this, "finalScoreListbox");
  list.DeleteAllRows();
  for (size_t i = 0; i < QuizQuestionsArray.size(); ++i) {
    const auto& card = QuizQuestionsArray[i];
    const int row = static_cast<int>(i);
    // Column 0 holds the question, column 1 the answer, and column 2's cell tag holds the
    // isCorrect bool that CellBackgroundPaint reads back.
    list.AddRow(card.Question);
    list.SetCell(row, 1, card.Answer);
    list.SetCellTag(row, 2, card.isCorrect);
    if (card.isCorrect) {
      ++correctCount;
    } else {
      ++wrongCount;
    }
  }
  // graphResults runs after the loop because it reads the finished counts.
  list.Refresh();
  graphResults();
}

void FlashcardMainWin::graphResults() {
  auto& graph = Member<chartPart>(*this, "graph");
  graph.resetChart();
  // Auto-scaling is off and the maximum is the number of cards, so the slices are measured against
  // the whole deck.
  graph.autoScale = false;
  graph.max = questionNum;
  graph.chartType = 2;
  graph.shadowSize = 2;
  // One chart value for each slice that FlashcardScore::Slices returns for these counts.
  for (const auto& slice : FlashcardScore::Slices(correctCount, wrongCount, questionNum)) {
    graph.addColoredValue(slice.value, slice.caption, slice.colour);
  }
  graph.redraw();
  Member<fw::StaticText>(*this, "resultDetailsText").SetText(FlashcardScore::Sentence(correctCount, questionNum));
}

void FlashcardMainWin::finalScoreListbox_Open() {}

bool FlashcardMainWin::finalScoreListbox_CellTextPaint(fw::Graphics& g, int, int column, int, int) {
  // Text in column 2 is drawn in red.
  if (column == 2) g.ForeColor = fw::Color{255, 0, 0};
  return false;
}

bool FlashcardMainWin::finalScoreListbox_CellBackgroundPaint(fw::Graphics& g, int row, int column) {
  auto& list = Member<fw::Listbox>(*this, "finalScoreListbox");
  // Only rows that exist are painted. Each existing row is filled green or red across every
  // column.
  if (row < list.ListCount()) {
    const std::any tag = list.CellTag(row, 2);
    // Any tag that is not a bool true counts as wrong, so its row paints red.
    const bool right = tag.type() == typeid(bool) && std::any_cast<bool>(tag);
    if (right) {
      g.ForeColor = fw::Color{0, 159, 0};
      g.FillRect(0, 0, g.Width(), g.Height());
      if (column == 2) {
        const fw::PicturePtr tick = flashcardCorrectAnswerUp();
        // The tick is placed at a quarter of column 2's actual width: an 80-pixel column puts it
        // at x = 20.
        if (tick != nullptr) g.DrawPicture(tick, list.Column(2).widthActual / 2 / 2, 0);
      }
    } else {
      g.ForeColor = fw::Color{159, 0, 0};
      g.FillRect(0, 0, g.Width(), g.Height());
    }
  }
  return true;
}

// ---- The review page.

void FlashcardMainWin::FillReviewList() {
  auto& list = Member<fw::Listbox>(*this, "reviewListbox");
  list.DeleteAllRows();
  // Rows follow the deck order, so a row's list index is the card index that deleteBut_MouseDown
  // erases.
  for (const auto& card : QuizQuestionsArray) {
    list.AddRow(card.Question);
    list.SetCell(list.LastIndex(), 1, card.Answer);
  }
}

bool FlashcardMainWin::quizReviewQBut_MouseDown(int, int) {
  FillReviewList();
  // The reset button is disabled while the review page is shown. BackToMakePage enables it again.
  Member<fw::Canvas>(*this, "quizResetBut").SetEnabled(false);
  Member<fw::PagePanel>(*this, "PagePanel1").SetValue(kReviewPage);
  return false;
}

void FlashcardMainWin::reviewListbox_Open() {}

void FlashcardMainWin::reviewListbox_Change() {
  // The delete button shows only while the list's Text is non-empty.
  Member<fw::Canvas>(*this, "deleteBut").SetVisible(!Member<fw::Listbox>(*this, "reviewListbox").Text().empty());
}

bool FlashcardMainWin::reviewListbox_CellBackgroundPaint(fw::Graphics& g, int row, int) {
  auto& list = Member<fw::Listbox>(*this, "reviewListbox");
  // Even rows get a light stripe. A selected row is then filled over with the selection colour and
  // given white text, and every other row gets black text.
  if (row % 2 == 0) {
    g.ForeColor = fw::Color{237, 243, 254};
    g.FillRect(0, 0, g.Width(), g.Height());
  }
  if (row < list.ListCount() && list.Selected(row)) {
    g.ForeColor = fw::Color{61, 128, 223};
    g.FillRect(0, 0, g.Width(), g.Height());
    g.ForeColor = fw::Color{255, 255, 255};
  } else {
    g.ForeColor = fw::Color{0, 0, 0};
  }
  return false;
}

bool FlashcardMainWin::deleteBut_MouseDown(int, int) {
  const int selected = Member<fw::Listbox>(*this, "reviewListbox").ListIndex();
  // A ListIndex below 0 (no selection) or past the end of the deck does nothing.
  if (selected < 0 || selected >= static_cast<int>(QuizQuestionsArray.size())) return false;
  QuizQuestionsArray.erase(QuizQuestionsArray.begin() + selected);
  // The list is refilled so that its rows line up with the deck again. The delete button's
  // visibility is not changed here.
  FillReviewList();
  return false;
}

// ---- Emptying the deck and the ways back.

bool FlashcardMainWin::quizResetBut_MouseDown(int, int) {
  // Empties the deck and the form and sets the number back to #1. Start and review are hidden
  // because the deck now has no cards.
  QuizQuestionsArray.clear();
  auto& question = Member<fw::EditField>(*this, "quizQuestionText");
  question.SetText("");
  Member<fw::EditField>(*this, "quizAnswerText").SetText("");
  Member<fw::StaticText>(*this, "quizQNumText").SetText("Question #1...");
  Member<fw::Canvas>(*this, "quizStartBut").SetVisible(false);
  Member<fw::Canvas>(*this, "quizReviewQBut").SetVisible(false);
  question.SetFocus();
  return false;
}

void FlashcardMainWin::BackToMakePage() {
  Member<fw::PagePanel>(*this, "PagePanel1").SetValue(kMakePage);
  // The number and the buttons are recomputed because deletions on the review page may have
  // changed the deck size.
  SetNextQuestionNumber();
  UpdateMakePageButtons();
  Member<fw::Canvas>(*this, "quizResetBut").SetEnabled(true);
}

bool FlashcardMainWin::goBackToQuizBut_MouseDown(int, int) {
  BackToMakePage();
  return false;
}
bool FlashcardMainWin::StaticText19_MouseDown(int, int) {
  BackToMakePage();
  return false;
}
bool FlashcardMainWin::editquestionsbutt_MouseDown(int, int) {
  // Unlike goBackToQuizBut and StaticText19, this button also clears the form fields before going
  // back.
  Member<fw::EditField>(*this, "quizQuestionText").SetText("");
  Member<fw::EditField>(*this, "quizAnswerText").SetText("");
  BackToMakePage();
  return false;
}

}  // namespace pd
