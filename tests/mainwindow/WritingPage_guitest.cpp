// The writing page: the tool row follows the insertion point, the sliders and toggles style
// the selection, Listen reads the whole writing aloud as a toggle, and every text change marks
// the writing as changed.
#include <gtest/gtest.h>

#include <chrono>

#include "documents/FontIndex.h"
#include "framework/BevelButton.h"
#include "framework/Canvas.h"
#include "framework/Clipboard.h"
#include "framework/EditField.h"
#include "framework/Fonts.h"
#include "framework/Slider.h"
#include "support/MainWindowFixture.h"

namespace {

using testing_support::MainWindowFixture;

class WritingPage : public MainWindowFixture {
 protected:
  fw::EditField& Text() { return Control<fw::EditField>("TextField"); }
  bool On(const char* toggle) { return Control<fw::BevelButton>(toggle).Value(); }
  void Select(int start, int length) {
    Text().SetSelStart(start);
    Text().SetSelLength(length);
  }
  fw::Slider& FontSlider() { return Control<fw::Slider>("writeFontSlider"); }
  std::string FontLabel() { return Control<fw::StaticText>("writeFontNameText").Text(); }
};

TEST_F(WritingPage, TheToolRowFollowsTheInsertionPoint) {
  Text().SetText("plain STRONG plain");
  Select(6, 6);
  Text().SetSelBold(true);
  Text().SetSelItalic(true);
  Text().SetSelTextColor(fw::Color(0, 160, 0));
  const struct {
    int at;
    bool bold, italic, underline;
    fw::Color colour;
  } moves[] = {
      {8, true, true, false, fw::Color(0, 160, 0)},
      {2, false, false, false, fw::Color(0, 0, 0)},
      {9, true, true, false, fw::Color(0, 160, 0)},
  };
  auto& swatch = Control<fw::Canvas>("textColorCanvas");
  for (const auto& m : moves) {
    SCOPED_TRACE(m.at);
    Select(m.at, 0);
    EXPECT_EQ(On("BoldButton"), m.bold);
    EXPECT_EQ(On("ItalicButton"), m.italic);
    EXPECT_EQ(On("UnderlineButton"), m.underline);
    // The swatch's inside takes the colour; its frame row is not painted over.
    if (!(m.colour == fw::Color(0, 0, 0))) {
      EXPECT_EQ(swatch.GetGraphics().Pixel(1, 1), m.colour);
      EXPECT_EQ(swatch.GetGraphics().Pixel(30, 30), m.colour);
      EXPECT_NE(swatch.GetGraphics().Pixel(0, 0), m.colour);
    }
    EXPECT_EQ(swatch.GetGraphics().ForeColor, m.colour);
  }
}

TEST_F(WritingPage, TheSlidersStyleTheSelection) {
  ASSERT_GE(fw::FontCount(), 2);
  EXPECT_EQ(FontSlider().Maximum(), fw::FontCount() - 1);
  Text().SetText("some words");
  Select(0, 4);
  auto& size = Control<fw::Slider>("sizeSlider");
  for (int value : {8, 100, 14}) {
    size.SetValue(value);
    EXPECT_EQ(Text().SelTextSize(), value);
    EXPECT_EQ(Control<fw::StaticText>("textSizeText").Text(), "Size: " + std::to_string(value));
  }
  const int last = fw::FontCount() - 1;
  FontSlider().SetValue(last);
  EXPECT_EQ(Text().SelTextFont(), fw::Font(last));
  EXPECT_EQ(FontLabel(), fw::Font(last));
  // The toggles switch the selection's style.
  Window().BoldButton_Action();
  Window().UnderlineButton_Action();
  EXPECT_TRUE(Text().SelBold());
  EXPECT_TRUE(Text().SelUnderline());
  EXPECT_FALSE(Text().SelItalic());
}

TEST_F(WritingPage, TheFontSliderShowsTheSelectionsFontWithoutRestylingIt) {
  const int a = 0, b = fw::FontCount() - 1;
  Text().SetText("first second");
  Select(0, 5);
  Text().SetSelTextFont(fw::Font(a));
  Select(6, 6);
  Text().SetSelTextFont(fw::Font(b));
  Select(8, 0);
  EXPECT_EQ(FontSlider().Value(), b);
  EXPECT_EQ(FontLabel(), fw::Font(b));
  // Selecting across both fonts shows the first one and changes neither.
  const std::string before = Text().StyledText();
  Window().texthaschanged = false;
  Select(0, 12);
  EXPECT_EQ(FontSlider().Value(), a);
  EXPECT_EQ(Text().StyledText(), before);
  EXPECT_FALSE(Window().texthaschanged);
  // A font that is not installed leaves slider and label as they were.
  Select(0, 5);
  Text().SetSelTextFont("No Such Font Anywhere");
  Select(2, 0);
  EXPECT_EQ(FontSlider().Value(), a);
  EXPECT_EQ(FontLabel(), fw::Font(a));
}

TEST_F(WritingPage, FollowingTheSelectionStaysQuickWithManyFonts) {
  // One lookup per move, not a walk over the font list: a thousand moves through text in the
  // last font of the list take well under a second even on a slow test build.
  Text().SetText(std::string(200, 'x'));
  Select(0, 200);
  Text().SetSelTextFont(fw::Font(fw::FontCount() - 1));
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 1000; ++i) {
    Control<fw::StaticText>("writeFontNameText").SetText("Style");  // force the lookup every time
    Select(i % 199, 1);
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  const int middle = fw::FontCount() / 2;
  EXPECT_EQ(pd::FontIndex::Of(fw::Font(middle)), middle);
  EXPECT_EQ(pd::FontIndex::Of("No Such Font Anywhere"), -1);
}

TEST_F(WritingPage, ListenIsAToggleThatReadsTheWholeWriting) {
  using Request = fw::RecordingSpeechOutput::Request;
  Window().speechBut_Action();  // empty writing
  Window().speechBut_Action();  // silences
  Text().SetText("Hello there. Bye.");
  Select(0, 5);
  Window().speechBut_Action();  // the whole writing, not the selection
  EXPECT_TRUE(Window().writeIsTalking);
  Window().speechBut_Action();
  EXPECT_FALSE(Window().writeIsTalking);
  EXPECT_EQ(speech_->Requests(),
            (std::vector<Request>{{"There is nothing to say. Please type some words.", false},
                                  {" ", true},
                                  {"Hello there. Bye.", false},
                                  {" ", true}}));
}

TEST_F(WritingPage, EveryTextChangeMarksTheWritingAsChanged) {
  EXPECT_FALSE(Window().texthaschanged);
  Select(0, 0);
  EXPECT_FALSE(Window().texthaschanged);
  Text().SetText("a");
  EXPECT_TRUE(Window().texthaschanged);
  // Copy and paste go through the clipboard at the insertion point.
  Text().SetText("copy me");
  Select(0, 4);
  Window().textCopyBut_Action();
  EXPECT_EQ(fw::Clipboard().Text(), "copy");
  Select(7, 0);
  Window().texthaschanged = false;
  Window().textPasteBut_Action();
  EXPECT_EQ(Text().Text(), "copy mecopy");
  EXPECT_TRUE(Window().texthaschanged);
}

TEST_F(WritingPage, ToolsShowTheirHints) {
  const struct {
    const char* control;
    void (pd::backgroundWindow::*enter)();
    const char* hint;
  } cases[] = {
      {"textCopyBut", &pd::backgroundWindow::textCopyBut_MouseEnter, "Copy"},
      {"textPasteBut", &pd::backgroundWindow::textPasteBut_MouseEnter, "Paste"},
      {"BoldButton", &pd::backgroundWindow::BoldButton_MouseEnter, "Bright (Bold)"},
      {"ItalicButton", &pd::backgroundWindow::ItalicButton_MouseEnter, "Bent (Italic)"},
      {"UnderlineButton", &pd::backgroundWindow::UnderlineButton_MouseEnter, "Underline"},
      {"sizeSlider", &pd::backgroundWindow::sizeSlider_MouseEnter, "Text Size"},
      {"textColorCanvas", &pd::backgroundWindow::textColorCanvas_MouseEnter, "Text Color"},
      {"speechBut", &pd::backgroundWindow::speechBut_MouseEnter, "Listen"},
      {"writeFilesListBox", &pd::backgroundWindow::writeFilesListBox_MouseEnter, "Choose A File"},
      {"writeOpenBut", &pd::backgroundWindow::writeOpenBut_MouseEnter, "Open"},
      {"writeDeleteBut", &pd::backgroundWindow::writeDeleteBut_MouseEnter, "Erase"},
      {"writeFilesPreviewText", &pd::backgroundWindow::writeFilesPreviewText_MouseEnter, "Writing Preview"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.control);
    (Window().*c.enter)();
    EXPECT_EQ(Hint(), c.hint);
  }
}

}  // namespace
