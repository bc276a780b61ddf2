// The calculator panel on the real main window: keys clicked with the mouse, their blink and
// hover look, the display, the frame, and that the keyboard and page changes leave it alone.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "accessories/calculatorWindow.h"
#include "app/MainWindowLink.h"
#include "framework/BevelButton.h"
#include "framework/EditField.h"
#include "framework/Picture.h"
#include "framework/StaticText.h"
#include "support/EventLoopWait.h"
#include "support/GuiKit.h"
#include "support/MainWindowFixture.h"

namespace {

using testing_support::MainWindowFixture;
using testing_support::MainWindowOptions;

class CalculatorPanel : public MainWindowFixture {
 protected:
  CalculatorPanel() : MainWindowFixture(MainWindowOptions::RunningDesk()) {}
  pd::calculatorWindow& Calculator() { return Control<pd::calculatorWindow>("calculatorWindow1"); }

  void SetUp() override {
    MainWindowFixture::SetUp();
    // The calculator launcher on the desk.
    testing_support::Click(Window(), 320, 590);
    ASSERT_EQ(MainPanel().Value(), 12);
  }

  // The key written as in the engine's table: a digit, '.', '+', '-', 'x', '/', '=', 'C'.
  fw::BevelButton& KeyFor(char key) {
    static const std::map<char, std::string> names = {{'.', "ButtonDot"},     {'=', "ButtonEquals"},
                                                      {'C', "ButtonClear"},   {'+', "Operator(0)"},
                                                      {'-', "Operator(1)"},   {'x', "Operator(2)"},
                                                      {'/', "Operator(3)"}};
    const std::string name = key >= '0' && key <= '9' ? "Num(" + std::string(1, key) + ")" : names.at(key);
    return In<fw::BevelButton>(Calculator(), name.c_str());
  }

  void ClickKey(fw::BevelButton& key) {
    testing_support::Click(Window(), Calculator().Left() + key.Left() + key.Width() / 2,
                           Calculator().Top() + key.Top() + key.Height() / 2);
  }
  void Type(const std::string& keys) {
    for (char k : keys) ClickKey(KeyFor(k));
  }
  std::string Display() { return In<fw::StaticText>(Calculator(), "Display").Text(); }
};

TEST_F(CalculatorPanel, OpensWithItsKeysAndZero) {
  EXPECT_EQ(Display(), "0");
  EXPECT_TRUE(Calculator().HasBackColor());
  EXPECT_EQ(Calculator().BackColor(), fw::Color::FromHex(0x6D9CBE));
  const std::vector<std::pair<const char*, const char*>> captions = {
      {"Num(0)", "0"},       {"Num(9)", "9"},       {"ButtonDot", "."},        {"ButtonEquals", "="},
      {"Operator(0)", "+"},  {"Operator(1)", "-"},  {"Operator(2)", "\u00D7"}, {"Operator(3)", "\u00F7"},
      {"ButtonClear", "C"},  {"ButtonDel", "Del"}};
  for (const auto& [name, caption] : captions) EXPECT_EQ(In<fw::BevelButton>(Calculator(), name).Caption(), caption);
  EXPECT_EQ(In<fw::BevelButton>(Calculator(), "Num(7)").Index(), 7);
  EXPECT_EQ(In<fw::BevelButton>(Calculator(), "Operator(3)").Index(), 3);
  // The delete key, its field and label lie below the panel, hidden and disabled.
  for (const char* hidden : {"ButtonDel", "EditField1", "StaticText1"}) {
    auto& control = In<fw::RectControl>(Calculator(), hidden);
    EXPECT_FALSE(control.IsShown()) << hidden;
    EXPECT_FALSE(control.IsEnabled()) << hidden;
  }
}

TEST_F(CalculatorPanel, ClickedKeysBlinkBeforeTheirEffectAndIgnoredKeysDoNot) {
  // While each pause lasts: which key is released, and what the display shows.
  std::vector<std::string> seen;
  fw::BevelButton* current = nullptr;
  delay_->SetDuring([&] {
    ASSERT_NE(current, nullptr);
    seen.push_back(std::string(current->Value() ? "down " : "up ") + Display());
  });
  struct Step {
    char key;
    std::string display;
    bool blinks;
  } steps[] = {
      {'0', "0", false}, {'2', "2", true}, {'+', "2", true},  {'3', "3", true},  {'x', "5", true},
      {'4', "4", true},  {'=', "20", true}, {'=', "20", false}, {'.', ".", true}, {'.', ".", false},
      {'5', ".5", true}, {'C', "0", true}, {'/', "0", true},  {'=', "?", true},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string("key ") + s.key);
    const std::string before = Display();
    current = &KeyFor(s.key);
    delay_->Forget();
    seen.clear();
    ClickKey(*current);
    EXPECT_EQ(Display(), s.display);
    if (s.blinks) {
      EXPECT_EQ(delay_->Pauses(), std::vector<double>{0.03});
      // Released during the pause, with the display not yet changed.
      EXPECT_EQ(seen, std::vector<std::string>{"up " + before});
      EXPECT_TRUE(current->Value());  // the mouse is on it: drawn pressed again
    } else {
      EXPECT_TRUE(delay_->Pauses().empty());
    }
  }
  EXPECT_EQ(Calculator().Engine().total(), 0);
}

TEST_F(CalculatorPanel, KeysLookPressedWhileTheMouseIsOverThem) {
  auto& seven = KeyFor('7');
  auto& plus = KeyFor('+');
  const int px = Calculator().Left();
  const int py = Calculator().Top();
  testing_support::MouseMove(Window(), px + seven.Left() + 5, py + seven.Top() + 5);
  EXPECT_TRUE(seven.Value());
  EXPECT_FALSE(plus.Value());
  testing_support::MouseMove(Window(), px + plus.Left() + 5, py + plus.Top() + 5);
  EXPECT_FALSE(seven.Value());
  EXPECT_TRUE(plus.Value());
  testing_support::MouseMove(Window(), px + 8, py + 140);  // on the panel between keys
  EXPECT_FALSE(plus.Value());
  EXPECT_EQ(Display(), "0");
}

TEST_F(CalculatorPanel, KeyboardAndPageChangesLeaveTheCalculationAlone) {
  Type("7+");
  testing_support::TypeText("123=+");
  testing_support::PressReturn();
  EXPECT_EQ(Display(), "7");
  pd::MainWindowLink::ShowPage(pd::ActivityPage::kHome);
  testing_support::Click(Window(), 320, 590);
  EXPECT_EQ(Display(), "7");
  Type("1=");
  EXPECT_EQ(Display(), "8");
}

// Every result stands whole in the display: its text, measured in the display's own font,
// is no wider than the box, so none of its digits is cut off at the left.
TEST_F(CalculatorPanel, ResultsFitTheDisplayWhole) {
  struct Case {
    const char* keys;
    const char* shown;
  } cases[] = {
      {"1/3=", "0.333333333333"},
      {"2/3=", "0.666666666667"},
      {"1-2/3=", "-0.33333333333"},
      {"99999999x99999999=", "9.9999998e15"},
      {"10000000000x10000000000=", "1e20"},
      {"10000000000x10000000000x10000000000=", "1e30"},
      {"1/10000000000/10000000000/10000000000=", "1e-30"},
      {"2-3x33333333333333=", "-3.33333333e13"},
      {"1-2/3/10000000000=", "-3.3333333e-11"},
      {"12345678901234567890+0=", "1.23456789e19"},
      {"12345678901234.5+0=", "12345678901235"},
      {"9999999995/10000000000000000000=", "1e-9"},
      {"5/=", "INF"},
      {"1-2/=", "-INF"},
      {"2-2=", "0"},
  };
  auto& display = In<fw::StaticText>(Calculator(), "Display");
  fw::PicturePtr scratch = fw::Picture::New(1, 1);
  fw::Graphics& g = scratch->GetGraphics();
  g.TextFont = display.TextFont();
  g.TextSize = display.TextSize();
  g.Bold = display.Bold();
  ASSERT_EQ(display.Width(), 215);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Type(std::string("C") + c.keys);
    EXPECT_EQ(Display(), c.shown);
    EXPECT_LE(g.StringWidth(Display()), display.Width()) << Display();
  }
  // The number being typed stays as typed, however long.
  Type("C12345678901234567890");
  EXPECT_EQ(Display(), "12345678901234567890");
}

TEST_F(CalculatorPanel, DrawsAFrameRoundTheBluePanel) {
  const QImage shot = testing_support::Grab(Window());
  const int px = Calculator().Left();
  const int py = Calculator().Top();
  for (int inset : {0, 2, 4}) {
    EXPECT_EQ(testing_support::PixelAt(shot, px + inset, py + 140), fw::Color(0, 0, 0)) << inset;
    EXPECT_EQ(testing_support::PixelAt(shot, px + 140, py + Calculator().Height() - 1 - inset), fw::Color(0, 0, 0));
  }
  EXPECT_EQ(testing_support::PixelAt(shot, px + 8, py + 140), fw::Color::FromHex(0x6D9CBE));
}

}  // namespace
