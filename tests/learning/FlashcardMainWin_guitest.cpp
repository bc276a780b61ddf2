// The flashcard panel on the real main window: writing cards, the quiz and its results (the
// pie's values, the sentence, the score list), the review list with delete, emptying the deck,
// the ways back, hover hints and the shared icon pictures' masks.
#include "learning/FlashcardMainWin.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <string>
#include <utility>
#include <vector>

#include "app/ActivityPage.h"
#include "framework/Canvas.h"
#include "framework/EditField.h"
#include "framework/Listbox.h"
#include "framework/PagePanel.h"
#include "framework/Picture.h"
#include "framework/ProgressBar.h"
#include "framework/StaticText.h"
#include "framework/System.h"
#include "assets/ArtStore.h"
#include "assets/Pictures.h"
#include "learning/chartPart.h"
#include "support/GuiKit.h"
#include "support/MainWindowFixture.h"

namespace {

using Card = std::pair<const char*, const char*>;
using testing_support::PixelAt;

constexpr fw::Color kRightRow(0, 159, 0);
constexpr fw::Color kWrongRow(159, 0, 0);

// What a list shows, in its own coordinates.
QImage ListShot(fw::Listbox& list) {
  return testing_support::WidgetOf(list)->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The top left pixel of a cell, in the list's coordinates.
std::pair<int, int> CellPoint(const fw::Listbox& list, int row, int column) {
  int y = 0;
  while (y < list.Height() && list.RowFromXY(10, y) != row) ++y;
  int x = 0;
  while (x < list.Width() && list.ColumnFromXY(x, y) != column) ++x;
  EXPECT_LT(y, list.Height()) << "no row " << row;
  EXPECT_LT(x, list.Width()) << "no column " << column;
  return {x, y};
}

class Flashcards : public testing_support::MainWindowFixture {
 protected:
  Flashcards() : MainWindowFixture(testing_support::MainWindowOptions::RunningDesk()) {}

  pd::FlashcardMainWin& Panel() { return *Window().Find<pd::FlashcardMainWin>("FlashcardMainWin1"); }
  template <class T>
  T& M(const char* name) {
    T* found = Panel().Find<T>(name);
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }
  fw::EditField& Question() { return M<fw::EditField>("quizQuestionText"); }
  fw::EditField& Answer() { return M<fw::EditField>("quizAnswerText"); }
  int Page() { return M<fw::PagePanel>("PagePanel1").Value(); }
  bool Shown(const char* name) { return M<fw::RectControl>(name).Visible(); }
  std::string Text(const char* name) { return M<fw::StaticText>(name).Text(); }

  // Writes a card on the make page and clicks the next-question button.
  void Write(const char* question, const char* answer) {
    Question().SetText(question);
    Answer().SetText(answer);
    Panel().quizNextQBut_MouseDown(0, 0);
  }
  void WriteDeck(const std::vector<Card>& deck) {
    for (const Card& card : deck) Write(card.first, card.second);
  }
  // Answers each card of a started quiz in turn.
  void AnswerAll(const std::vector<const char*>& answers) {
    for (const char* typed : answers) {
      M<fw::EditField>("answerText").SetText(typed);
      Panel().Canvas4_MouseDown(0, 0);
    }
  }
  std::vector<std::string> DeckQuestions() {
    std::vector<std::string> out;
    for (const auto& card : Panel().QuizQuestionsArray) out.push_back(card.Question);
    return out;
  }
};

TEST_F(Flashcards, WritingCardsWarnsOnEmptyFieldsAndNumbersTheNextCard) {
  EXPECT_EQ(Page(), pd::FlashcardMainWin::kMakePage);
  EXPECT_EQ(Text("quizQNumText"), "Question #1...");

  Write("   ", "Paris");  // spaces only count as empty
  EXPECT_TRUE(Shown("noQstatictext"));
  EXPECT_FALSE(Shown("noAstatictext1"));
  EXPECT_TRUE(Panel().QuizQuestionsArray.empty());
  EXPECT_EQ(Answer().Text(), "Paris");  // the other field keeps its text

  Write("Capital of France?", "");
  EXPECT_TRUE(Shown("noQstatictext"));  // an earlier warning stays until a card is added
  EXPECT_TRUE(Shown("noAstatictext1"));
  EXPECT_TRUE(Panel().QuizQuestionsArray.empty());

  Write("  Capital of France? ", " Paris ");
  EXPECT_FALSE(Shown("noQstatictext"));
  EXPECT_FALSE(Shown("noAstatictext1"));
  ASSERT_EQ(Panel().QuizQuestionsArray.size(), 1u);
  EXPECT_EQ(Panel().QuizQuestionsArray[0].Question, "Capital of France?");
  EXPECT_EQ(Panel().QuizQuestionsArray[0].Answer, "Paris");
  EXPECT_EQ(Question().Text(), "");
  EXPECT_EQ(Answer().Text(), "");
  EXPECT_EQ(Text("quizQNumText"), "Question #2...");
  EXPECT_FALSE(Shown("quizStartBut"));
  EXPECT_FALSE(Shown("quizReviewQBut"));

  Write("2 + 2", "4");
  EXPECT_EQ(Text("quizQNumText"), "Question #3...");
  EXPECT_TRUE(Shown("quizStartBut"));
  EXPECT_TRUE(Shown("quizReviewQBut"));
}

TEST_F(Flashcards, QuizResultsTable) {
  struct Case {
    const char* name;
    std::vector<Card> deck;
    std::vector<const char*> answers;
    std::vector<std::pair<int, std::string>> pie;  // value, caption
    const char* sentence;
  };
  const std::vector<Card> two = {{"Red?", "Apple"}, {"Yellow?", "Banana"}};
  const std::vector<Card> three = {{"1+1", "2"}, {"2+2", "4"}, {"3+3", "6"}};
  const Case cases[] = {
      {"half right", two, {"apple", "pear"}, {{50, "Yes"}, {50, "No"}}, "You got 1 out of 2 questions right."},
      {"two of three", three, {"2", "5", "6"}, {{66, "Yes"}, {33, "No"}}, "You got 2 out of 3 questions right."},
      {"all right", two, {"Apple", "Banana"}, {{100, "100% Right! Great Job!"}}, "You got 2 out of 2 questions right."},
      {"none right", two, {"x", "y"}, {{100, "No"}}, "You got 0 out of 2 questions right."},
      {"case and outer spaces", two, {"  APPLE ", "banana\t"}, {{100, "100% Right! Great Job!"}},
       "You got 2 out of 2 questions right."},
      {"inner space counts", two, {"Ap ple", "Banana"}, {{50, "Yes"}, {50, "No"}}, "You got 1 out of 2 questions right."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Panel().quizResetBut_MouseDown(0, 0);
    WriteDeck(c.deck);
    Panel().quizStartBut_MouseDown(0, 0);
    ASSERT_EQ(Page(), pd::FlashcardMainWin::kQuizPage);
    EXPECT_EQ(Text("questionNumText"), "Question #1...");
    EXPECT_EQ(Text("questionText"), c.deck[0].first);
    AnswerAll(c.answers);
    ASSERT_EQ(Page(), pd::FlashcardMainWin::kResultsPage);
    EXPECT_EQ(Panel().CurrentQuestionIndex(), -1);

    auto& graph = M<pd::chartPart>("graph");
    EXPECT_EQ(graph.chartType, 2);
    EXPECT_EQ(graph.shadowSize, 2);
    EXPECT_FALSE(graph.autoScale);
    ASSERT_EQ(graph.Count(), static_cast<int>(c.pie.size()));
    for (size_t i = 0; i < c.pie.size(); ++i) {
      EXPECT_EQ(graph.values[i + 1], c.pie[i].first);
      EXPECT_EQ(graph.captions[i + 1], c.pie[i].second);
    }
    EXPECT_EQ(Text("resultDetailsText"), c.sentence);

    // The score list: one row per card with its stored answer and the right/wrong tag.
    auto& list = M<fw::Listbox>("finalScoreListbox");
    ASSERT_EQ(list.ListCount(), static_cast<int>(c.deck.size()));
    for (int row = 0; row < list.ListCount(); ++row) {
      EXPECT_EQ(list.Cell(row, 0), c.deck[row].first);
      EXPECT_EQ(list.Cell(row, 1), c.deck[row].second);
      EXPECT_EQ(std::any_cast<bool>(list.CellTag(row, 2)), Panel().QuizQuestionsArray[row].isCorrect);
    }
  }
}

TEST_F(Flashcards, QuizStepsProgressAndRefusesAnEmptyAnswer) {
  WriteDeck({{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}});
  Panel().quizStartBut_MouseDown(0, 0);
  auto& bar = M<fw::ProgressBar>("quizProgressBar");
  EXPECT_EQ(bar.Maximum(), 4);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(bar.Value(), i);
    AnswerAll({"1"});
  }
  EXPECT_EQ(bar.Value(), 3);
  // An empty answer on the last card keeps the quiz there.
  M<fw::EditField>("answerText").SetText("   ");
  Panel().Canvas4_MouseDown(0, 0);
  EXPECT_TRUE(Shown("noAnswerText"));
  EXPECT_EQ(Page(), pd::FlashcardMainWin::kQuizPage);
  EXPECT_EQ(Panel().CurrentQuestionIndex(), 3);
  AnswerAll({"4"});
  EXPECT_FALSE(Shown("noAnswerText"));
  EXPECT_EQ(Page(), pd::FlashcardMainWin::kResultsPage);
  EXPECT_EQ(Panel().correctCount, 2);  // "a" and "d"
  EXPECT_EQ(Panel().wrongCount, 2);
}

// The child types an answer, clicks the check button and types the next answer, all through
// the window system: the check button takes no focus, so the next answer lands in the field
// instead of getting lost (and the quiz never says the answer was forgotten).
TEST_F(Flashcards, TheNextAnswerIsTypedIntoTheFieldAfterTheCheckButton) {
  MainPanel().SetValue(static_cast<int>(pd::ActivityPage::kFlashcards));
  WriteDeck({{"a", "1"}, {"b", "2"}, {"c", "3"}});
  Panel().quizStartBut_MouseDown(0, 0);
  auto& answer = M<fw::EditField>("answerText");
  answer.SetFocus();
  QWidget* check = testing_support::WidgetOf(M<fw::Canvas>("Canvas4"));
  const QPoint onCheck = check->mapTo(Window().ContentWidget(), check->rect().center());
  for (const char* typed : {"1", "2", "3"}) {
    SCOPED_TRACE(typed);
    testing_support::TypeText(typed);
    EXPECT_EQ(answer.Text(), typed);
    testing_support::Click(Window(), onCheck.x(), onCheck.y());
    EXPECT_FALSE(Shown("noAnswerText"));
    EXPECT_TRUE(answer.HasFocus());
  }
  EXPECT_EQ(Page(), pd::FlashcardMainWin::kResultsPage);
  EXPECT_EQ(Panel().correctCount, 3);
}

TEST_F(Flashcards, TryAgainReaddsTheCardStillTypedAndStartKeepsTheFields) {
  WriteDeck({{"a", "1"}, {"b", "2"}});
  Question().SetText("c");
  Answer().SetText("3");
  Panel().quizStartBut_MouseDown(0, 0);
  EXPECT_EQ(DeckQuestions(), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(Question().Text(), "c");
  EXPECT_EQ(Text("quizQNumText"), "Question #3...");  // not renumbered
  AnswerAll({"1", "2", "3"});
  Panel().StaticText18_MouseDown(0, 0);  // "Try Again"
  EXPECT_EQ(DeckQuestions(), (std::vector<std::string>{"a", "b", "c", "c"}));
  EXPECT_EQ(Page(), pd::FlashcardMainWin::kQuizPage);
  EXPECT_EQ(Panel().correctCount, 0);
}

TEST_F(Flashcards, ReviewDeleteAndTheWaysBack) {
  WriteDeck({{"a", "1"}, {"b", "2"}, {"c", "3"}});
  Panel().quizReviewQBut_MouseDown(0, 0);
  EXPECT_EQ(Page(), pd::FlashcardMainWin::kReviewPage);
  EXPECT_FALSE(M<fw::Canvas>("quizResetBut").Enabled());
  auto& list = M<fw::Listbox>("reviewListbox");
  ASSERT_EQ(list.ListCount(), 3);
  EXPECT_EQ(list.Cell(2, 1), "3");
  EXPECT_FALSE(Shown("deleteBut"));

  Panel().deleteBut_MouseDown(0, 0);  // nothing selected: nothing happens
  EXPECT_EQ(Panel().QuizQuestionsArray.size(), 3u);

  list.SetListIndex(1);
  EXPECT_TRUE(Shown("deleteBut"));
  Panel().deleteBut_MouseDown(0, 0);
  EXPECT_EQ(DeckQuestions(), (std::vector<std::string>{"a", "c"}));
  EXPECT_EQ(list.ListCount(), 2);
  EXPECT_EQ(list.ListIndex(), -1);
  EXPECT_FALSE(Shown("deleteBut"));  // follows the list's Change

  list.SetListIndex(0);
  Panel().deleteBut_MouseDown(0, 0);
  EXPECT_EQ(Text("quizQNumText"), "Question #4...");  // unchanged until a way back

  Question().SetText("kept");
  Panel().goBackToQuizBut_MouseDown(0, 0);
  EXPECT_EQ(Page(), pd::FlashcardMainWin::kMakePage);
  EXPECT_EQ(Text("quizQNumText"), "Question #2...");
  EXPECT_FALSE(Shown("quizStartBut"));
  EXPECT_TRUE(M<fw::Canvas>("quizResetBut").Enabled());
  EXPECT_EQ(Question().Text(), "kept");

  // "Change Questions" by its button empties the make page's fields; by its caption it keeps them.
  Question().SetText("");
  WriteDeck({{"d", "4"}});
  Panel().quizStartBut_MouseDown(0, 0);
  AnswerAll({"3", "4"});
  Question().SetText("typed");
  Panel().StaticText19_MouseDown(0, 0);
  EXPECT_EQ(Question().Text(), "typed");
  Panel().quizStartBut_MouseDown(0, 0);  // re-adds "typed"? no answer: a warning, the quiz goes on
  EXPECT_TRUE(Shown("noAstatictext1"));
  AnswerAll({"3", "4"});
  Panel().editquestionsbutt_MouseDown(0, 0);
  EXPECT_EQ(Question().Text(), "");
  EXPECT_EQ(Answer().Text(), "");
  EXPECT_TRUE(Shown("quizStartBut"));

  // Emptying the deck keeps a warning that shows.
  Panel().quizResetBut_MouseDown(0, 0);
  EXPECT_TRUE(Panel().QuizQuestionsArray.empty());
  EXPECT_EQ(Text("quizQNumText"), "Question #1...");
  EXPECT_FALSE(Shown("quizStartBut"));
  EXPECT_FALSE(Shown("quizReviewQBut"));
  EXPECT_TRUE(Shown("noAstatictext1"));
}

// The four buttons wear the system's finger pointer while the mouse is over them and the
// standard pointer after; the two fields change colour instead and keep their cursor.
TEST_F(Flashcards, HoverHintsCursorsAndFieldColours) {
  struct Case {
    void (pd::FlashcardMainWin::*enter)();
    void (pd::FlashcardMainWin::*exit)();
    const char* hint;
    const char* control;
    bool button;
  };
  using W = pd::FlashcardMainWin;
  const Case cases[] = {
      {&W::quizNextQBut_MouseEnter, &W::quizNextQBut_MouseExit,
       "Next Quiz Question", "quizNextQBut", true},
      {&W::quizReviewQBut_MouseEnter, &W::quizReviewQBut_MouseExit,
       "Review Questions", "quizReviewQBut", true},
      {&W::quizStartBut_MouseEnter, &W::quizStartBut_MouseExit,
       "Start The Quiz!", "quizStartBut", true},
      {&W::quizResetBut_MouseEnter, &W::quizResetBut_MouseExit,
       "Start New Quiz", "quizResetBut", true},
      {&W::quizQuestionText_MouseEnter, &W::quizQuestionText_MouseExit,
       "The Quiz Question", "quizQuestionText", false},
      {&W::quizAnswerText_MouseEnter, &W::quizAnswerText_MouseExit,
       "The Quiz Answer", "quizAnswerText", false},
  };
  auto shape = [](const fw::MouseCursorPtr& cursor) {
    EXPECT_NE(cursor, nullptr);
    EXPECT_TRUE(cursor == nullptr || cursor->IsStandard());
    return cursor == nullptr ? fw::MouseCursor::Standard::Invisible : cursor->StandardShape();
  };
  const auto& cursors = fw::System::Cursors();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hint);
    fw::RectControl& control = M<fw::RectControl>(c.control);
    const fw::MouseCursorPtr before = control.GetMouseCursor();
    (Panel().*c.enter)();
    EXPECT_EQ(Hint(), c.hint);
    if (c.button) {
      EXPECT_EQ(shape(control.GetMouseCursor()), shape(cursors.FingerPointer()));
    }
    (Panel().*c.exit)();
    EXPECT_EQ(Hint(), "");
    if (c.button) {
      EXPECT_EQ(shape(control.GetMouseCursor()), shape(cursors.StandardPointer()));
    } else {
      EXPECT_EQ(control.GetMouseCursor(), before);
    }
  }
  Panel().quizQuestionText_MouseEnter();
  EXPECT_TRUE(Question().BackColor() == fw::Color::FromHex(0xB892FF));
  Panel().quizQuestionText_MouseExit();
  EXPECT_TRUE(Question().BackColor() == fw::Color::FromHex(0xCAADFF));
  Panel().quizAnswerText_MouseEnter();
  EXPECT_TRUE(Answer().BackColor() == fw::Color::FromHex(0xFDD374));
  Panel().quizAnswerText_MouseExit();
  EXPECT_TRUE(Answer().BackColor() == fw::Color::FromHex(0xFDE4AB));
}

TEST_F(Flashcards, FocusCuesFollowTheFields) {
  EXPECT_FALSE(Panel().questionIconEnabled);
  EXPECT_TRUE(M<fw::StaticText>("quizQNumText").Enabled());
  EXPECT_TRUE(M<fw::StaticText>("answerStaticText").Enabled());
  Panel().quizQuestionText_GotFocus();
  EXPECT_TRUE(Panel().questionIconEnabled);
  Panel().quizQuestionText_LostFocus();
  Panel().quizAnswerText_GotFocus();
  EXPECT_FALSE(Panel().questionIconEnabled);
  EXPECT_FALSE(M<fw::StaticText>("quizQNumText").Enabled());
  EXPECT_TRUE(Panel().answerIconEnabled);
  EXPECT_TRUE(M<fw::StaticText>("answerStaticText").Enabled());
}

// The review page's icons share their pictures with the make page's: each paint writes its own
// mask, so a faded icon painted right after a lit one is still faded.
TEST_F(Flashcards, AFadedIconPaintedAfterALitOneStaysFaded) {
  // The real drawings, so that the lit and the faded masks differ as on screen.
  pd::ReleasePictures();
  pf::ResourceFork::Install(pd::ArtStore::Make(pd::ArtStore::BuiltInArtFolder()));
  auto paint = [](auto handler, pd::FlashcardMainWin& panel) {
    fw::PicturePtr surface = fw::Picture::New(48, 48);
    surface->GetGraphics().ForeColor = fw::Color{255, 255, 255};
    surface->GetGraphics().FillRect(0, 0, 48, 48);
    (panel.*handler)(surface->GetGraphics());
    std::vector<fw::Color> pixels;
    for (int y = 0; y < 48; y += 3) {
      for (int x = 0; x < 48; x += 3) pixels.push_back(surface->GetRGBSurface().Pixel(x, y));
    }
    return pixels;
  };
  using W = pd::FlashcardMainWin;
  const auto faded = paint(&W::Canvas2_Paint, Panel());
  Panel().questionIconEnabled = true;
  const auto lit = paint(&W::QuestionPicCanvas_Paint, Panel());
  EXPECT_NE(lit, faded);
  EXPECT_EQ(paint(&W::Canvas2_Paint, Panel()), faded);
  EXPECT_EQ(paint(&W::QuestionPicCanvas_Paint, Panel()), lit);

  const auto answerFaded = paint(&W::Canvas3_Paint, Panel());
  Panel().answerIconEnabled = true;
  const auto answerLit = paint(&W::AnswerPicCanvas_Paint, Panel());
  EXPECT_NE(answerLit, answerFaded);
  EXPECT_EQ(paint(&W::Canvas3_Paint, Panel()), answerFaded);
}

// The score list as shown: right rows green with the tick in the third column, wrong rows
// dark red without it, the empty rows below the list's own white.
TEST_F(Flashcards, TheScoreListColoursRightAndWrongRowsAndTicksTheRightOnes) {
  // The real tick, so that it shows as a drawing on the row's green.
  pd::ReleasePictures();
  pf::ResourceFork::Install(pd::ArtStore::Make(pd::ArtStore::BuiltInArtFolder()));
  MainPanel().SetValue(static_cast<int>(pd::ActivityPage::kFlashcards));
  WriteDeck({{"a", "1"}, {"b", "2"}, {"c", "3"}});
  Panel().quizStartBut_MouseDown(0, 0);
  AnswerAll({"1", "x", "3"});
  ASSERT_EQ(Page(), pd::FlashcardMainWin::kResultsPage);
  auto& list = M<fw::Listbox>("finalScoreListbox");
  const QImage shot = ListShot(list);
  const int tickLeft = list.Column(2).WidthActual() / 4;
  struct Case {
    int row;
    bool right;
  };
  for (const Case& c : {Case{0, true}, {1, false}, {2, true}}) {
    SCOPED_TRACE(c.row);
    const fw::Color background = c.right ? kRightRow : kWrongRow;
    const auto [x0, y] = CellPoint(list, c.row, 0);
    EXPECT_EQ(PixelAt(shot, x0 + list.Column(0).WidthActual() * 3 / 4, y + 4), background);
    const auto [x2, y2] = CellPoint(list, c.row, 2);
    EXPECT_EQ(PixelAt(shot, x2 + tickLeft / 2, y2 + 4), background) << "left of the tick";
    bool drawn = false;
    for (int dy = 0; dy < 30; ++dy) {
      for (int dx = 0; dx < 30; ++dx) {
        drawn = drawn || PixelAt(shot, x2 + tickLeft + dx, y2 + dy) != background;
      }
    }
    EXPECT_EQ(drawn, c.right) << "the tick";
  }
  const auto [x, y] = CellPoint(list, 2, 0);
  EXPECT_EQ(PixelAt(shot, x + 40, y + 2 * list.RowHeight()), fw::Color(255, 255, 255)) << "below the rows";
}

// The review list: even rows striped, odd rows white, the chosen row in its own blue, also
// on an even row.
TEST_F(Flashcards, TheReviewListIsStripedAndShowsTheChosenRow) {
  MainPanel().SetValue(static_cast<int>(pd::ActivityPage::kFlashcards));
  WriteDeck({{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}});
  Panel().quizReviewQBut_MouseDown(0, 0);
  auto& list = M<fw::Listbox>("reviewListbox");
  list.SetListIndex(2);
  const QImage shot = ListShot(list);
  const fw::Color stripe(237, 243, 254), white(255, 255, 255), chosen(61, 128, 223);
  for (auto [row, colour] : {std::pair{0, stripe}, {1, white}, {2, chosen}, {3, white}}) {
    for (int column : {0, 1}) {
      const auto [x, y] = CellPoint(list, row, column);
      EXPECT_EQ(PixelAt(shot, x + list.Column(column).WidthActual() / 2, y + 4), colour)
          << "row " << row << " column " << column;
    }
  }
}

TEST_F(Flashcards, TheCheerIsOneOfTheTen) {
  const std::string cheer = Text("finishedText1");
  bool found = false;
  for (int n = 1; n <= 10; ++n) found = found || cheer == pd::FlashcardMainWin::Cheer(n);
  EXPECT_TRUE(found) << cheer;
}

}  // namespace
