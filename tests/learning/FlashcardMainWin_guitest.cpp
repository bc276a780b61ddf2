// The flashcard panel on the real main window: writing cards, the quiz and its results (the
// pie's values, the sentence, the score list), the review list with delete, emptying the deck,
// the ways back, hover hints and the shared icon pictures' masks.
#include "learning/FlashcardMainWin.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/Canvas.h"
#include "framework/EditField.h"
#include "framework/Listbox.h"
#include "framework/PagePanel.h"
#include "framework/Picture.h"
#include "framework/ProgressBar.h"
#include "framework/StaticText.h"
#include "assets/ArtStore.h"
#include "assets/Pictures.h"
#include "learning/chartPart.h"
#include "support/ParentalFixture.h"

namespace {

using Card = std::pair<const char*, const char*>;

class Flashcards : public testing_support::ParentalFixture {
 protected:
  pd::FlashcardMainWin& Panel() { return *Main().Find<pd::FlashcardMainWin>("FlashcardMainWin1"); }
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
  std::string Hint() { return Main().Find<fw::StaticText>("drawHintText")->Text(); }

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

TEST_F(Flashcards, HoverHintsAndFieldColours) {
  struct Case {
    void (pd::FlashcardMainWin::*enter)();
    void (pd::FlashcardMainWin::*exit)();
    const char* hint;
  };
  using W = pd::FlashcardMainWin;
  const Case cases[] = {
      {&W::quizNextQBut_MouseEnter, &W::quizNextQBut_MouseExit, "Next Quiz Question"},
      {&W::quizReviewQBut_MouseEnter, &W::quizReviewQBut_MouseExit, "Review Questions"},
      {&W::quizStartBut_MouseEnter, &W::quizStartBut_MouseExit, "Start The Quiz!"},
      {&W::quizResetBut_MouseEnter, &W::quizResetBut_MouseExit, "Start New Quiz"},
      {&W::quizQuestionText_MouseEnter, &W::quizQuestionText_MouseExit, "The Quiz Question"},
      {&W::quizAnswerText_MouseEnter, &W::quizAnswerText_MouseExit, "The Quiz Answer"},
  };
  for (const Case& c : cases) {
    (Panel().*c.enter)();
    EXPECT_EQ(Hint(), c.hint);
    (Panel().*c.exit)();
    EXPECT_EQ(Hint(), "");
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

TEST_F(Flashcards, TheCheerIsOneOfTheTen) {
  const std::string cheer = Text("finishedText1");
  bool found = false;
  for (int n = 1; n <= 10; ++n) found = found || cheer == pd::FlashcardMainWin::Cheer(n);
  EXPECT_TRUE(found) << cheer;
}

}  // namespace
