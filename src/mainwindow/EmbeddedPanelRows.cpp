// The panels of activity pages 8 to 18: one instance of each panel class (two of the
// puzzle), built by their own subsystems and placed here on their pages, and the label that
// both puzzles share. The window binds no event of a panel; each panel handles its own.
#include "layout/LayoutValues.h"
#include "mainwindow/MainWindowLayout.h"

namespace pd {
namespace {

using namespace layout;

// A panel on `page`. The record gives every panel the same container settings; the
// items name only what a panel class declares itself.
LayoutRow Panel(int pos, const char* name, const char* className, ActivityPage page, int left, int top,
                int width, int height, std::vector<LayoutItem> ownItems = {}) {
  return {.pos = pos,
          .name = name,
          .className = className,
          .parent = "mainPanel",
          .page = TabIndexOf(page),
          .left = left,
          .top = top,
          .width = width,
          .height = height,
          .picture = "",
          .items = std::move(ownItems),
          .events = {}};
}

}  // namespace

std::vector<LayoutRow> EmbeddedPanelRows() {
  return {
      Panel(101, "puzzleWindow1", "puzzleWindow", ActivityPage::kPuzzle, 405, 216, 240, 239, {Bool("solved", false)}),
      Panel(102, "clockWindow1", "clockWindow", ActivityPage::kClock, 183, 206, 510, 113),
      Panel(103, "puzzleWindow2", "puzzleWindow", ActivityPage::kPuzzle, 96, 68, 240, 239, {Bool("solved", false)}),
      Panel(104, "calculatorWindow1", "calculatorWindow", ActivityPage::kCalculator, 243, 128, 260, 288),
      Panel(105, "magnaWindow1", "magnaWindow", ActivityPage::kMagnifier, 47, 53, 643, 440),
      Panel(106, "KeyboardWindow1", "KeyboardWindow", ActivityPage::kMusicKeyboard, 101, 272, 539, 163),
      Panel(107, "dictWindow1", "dictWindow", ActivityPage::kDictionary, 56, 55, 628, 433),
      Panel(108, "AnalogClockContainer1", "AnalogClockContainer", ActivityPage::kClock, 49, 198, 128, 128),
      Panel(109, "CalContainer1", "CalContainer", ActivityPage::kCalendar, 104, 62, 533, 418, {Bool("ChangedByCode", false)}),
      Panel(127, "ImageLibraryPreviewContainer1", "ImageLibraryPreviewContainer", ActivityPage::kPictureLibrary, 52, 49, 643, 440),
      Panel(128, "parentQuitWindow1", "parentQuitWindow", ActivityPage::kQuitPanel, 119, 151, 502, 177),
      Panel(129, "parentSettingsWindow1", "parentSettingsWindow", ActivityPage::kParentsSettings, 52, 50, 643, 440),
      Panel(130, "FlashcardMainWin1", "FlashcardMainWin", ActivityPage::kFlashcards, 52, 50, 643, 440,
            {Int("CurrentQuestionIndex", -1)}),
      // Under the left-hand puzzle; either puzzle shows or hides it after a click.
      {.pos = 132,
       .name = "puzzleDoneMsgStaticText",
       .className = "StaticText",
       .parent = "mainPanel",
       .page = TabIndexOf(ActivityPage::kPuzzle),
       .left = 96,
       .top = 324,
       .width = 240,
       .height = 126,
       .picture = "",
       .items = {Bool("Visible", false), Str("Text", "You did it!\rGreat job!"), Int("TextAlign", 1),
                 Rgb("TextColor", 0xFF0000), Str("TextFont", "Comic Sans MS"), Int("TextSize", 28),
                 Bool("Bold", true), Bool("Italic", false), Bool("Underline", false),
                 Bool("MultiLine", true)},
       .events = {}},
  };
}

}  // namespace pd
