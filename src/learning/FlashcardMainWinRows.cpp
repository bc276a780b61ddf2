/*
 * Builds the layout table for the flashcard panel. The table has one PagePanel1 row, then a row
 * for each control of its four pages, each control placed on a page by one of FlashcardMainWin's
 * page constants. The helpers in the unnamed namespace fill in the LayoutRow fields that repeat:
 * OnPage fixes the parent and the page, and Label, Entry, List and Hidden build the property lists
 * of static texts, entry fields and list boxes. Rows appear in the order of their pos numbers, 1
 * to 47, whatever page they belong to.
 */
#include "learning/FlashcardMainWinRows.h"

#include <utility>

#include "learning/FlashcardMainWin.h"

#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace pd {
namespace {

using namespace layout;

using Events = std::vector<fw::String>;

// A control on page `page` of PagePanel1.
LayoutRow OnPage(int page, int pos, const char* name, const char* className, int left, int top, int width,
                 int height, std::vector<LayoutItem> items = {}, Events events = {}, const char* picture = "") {
  // Every row built here has PagePanel1 as its parent and stores the page as page + 1, so a page
  // constant p puts the control in panel p + 1 of the page panel. Items and events are moved in,
  // and `picture` stays empty unless one is given.
  return {.pos = pos,
          .name = name,
          .className = className,
          .parent = "PagePanel1",
          .page = page + 1,
          .left = left,
          .top = top,
          .width = width,
          .height = height,
          .picture = picture,
          .items = std::move(items),
          .events = std::move(events)};
}

// A bold "Comic Sans MS" label.
std::vector<LayoutItem> Label(const char* text, int size, uint32_t colour, int align = 0, bool multiLine = false) {
  // The list always has these seven entries in this order, and size and align are stored
  // unchanged. The Start and End labels pass size 0. Example: Label("Answer...", 18, 0xFF7300)
  // gives TextSize 18, TextAlign 0 and MultiLine false.
  return {Str("Text", text),    Str("TextFont", "Comic Sans MS"), Int("TextSize", size), Bool("Bold", true),
          Int("TextAlign", align), Rgb("TextColor", colour),      Bool("MultiLine", multiLine)};
}

// Takes the list by value so it can append and return it, with Visible false placed after the
// label's own properties. The three warning labels (noAnswerText, noQstatictext, noAstatictext1)
// start hidden this way.
std::vector<LayoutItem> Hidden(std::vector<LayoutItem> items) {
  items.push_back(Bool("Visible", false));
  return items;
}

// A bordered single-line entry field with plain black text.
std::vector<LayoutItem> Entry(int size, bool bold, int alignment, uint32_t back) {
  // Text starts empty and the text colour is fixed at black, so only size, Bold, Alignment and
  // BackColor vary. The make page's question and answer fields use size 18, not bold, alignment 0.
  // The quiz page's answer field uses size 24, bold, alignment 2.
  return {Str("Text", ""),
          Bool("Border", true),
          Bool("MultiLine", false),
          Bool("ReadOnly", false),
          Bool("Password", false),
          Bool("Styled", false),
          Bool("AcceptTabs", false),
          Rgb("TextColor", 0x000000),
          Rgb("BackColor", back),
          Bool("ScrollBarHorizontal", false),
          Bool("ScrollBarVertical", false),
          Str("TextFont", "Comic Sans MS"),
          Int("TextSize", size),
          Bool("Bold", bold),
          Int("LimitText", 0),
          Bool("UseFocusRing", false),
          Int("Alignment", alignment)};
}

// Shared list-box setup: 14-point bold text, no heading, rows 38 high, a vertical scroll bar set
// to auto-hide, and no dragging or column resizing. Only the column count, the ColumnWidths string
// and GridLinesVertical vary.
std::vector<LayoutItem> List(int columns, const char* widths, int verticalGrid) {
  return {Str("TextFont", "Comic Sans MS"),
          Int("TextSize", 14),
          Bool("Bold", true),
          Int("ColumnCount", columns),
          Str("ColumnWidths", widths),
          Bool("HasHeading", false),
          Bool("UseFocusRing", false),
          Bool("ScrollBarHorizontal", false),
          Bool("ScrollBarVertical", true),
          Bool("AutoHideScrollbars", true),
          Int("SelectionType", 0),
          Bool("RequiresSelection", false),
          Bool("ColumnsResizable", false),
          Bool("EnableDrag", false),
          Bool("EnableDragReorder", false),
          Int("DefaultRowHeight", 38),
          Int("GridLinesHorizontal", 0),
          Int("GridLinesVertical", verticalGrid)};
}

}  // namespace

// The results list has three columns at "60%,30%,10%", which add up to the whole width. The review
// list has two columns and an empty ColumnWidths string. Several headings are made twice, first a
// grey copy and then a coloured copy one pixel up and left, so by creation order the grey one lies
// behind. The pairs are StaticText7/StaticText5, StaticText8/StaticText6, and the Question, Answer
// and Score pairs on the results page.
std::vector<LayoutRow> FlashcardMainWinRows() {
  // The page numbers come from FlashcardMainWin, so the rows follow that class if its pages are
  // renumbered.
  constexpr int make = FlashcardMainWin::kMakePage;
  constexpr int quiz = FlashcardMainWin::kQuizPage;
  constexpr int results = FlashcardMainWin::kResultsPage;
  constexpr int review = FlashcardMainWin::kReviewPage;
  // The events of the image buttons that react to hover and press. quizNextQBut lists the same
  // three in its own order, while the delete, back, next and edit canvases take MouseDown only.
  const Events hover = {"MouseEnter", "MouseExit", "MouseDown"};
  // PagePanel1 is written out in full, not through OnPage, because it has no parent or page. The
  // make page's review and start buttons and both delete buttons start with Visible false, and the
  // quiz progress bar starts at 0 of 100.
  return {
      {.pos = 1,
       .name = "PagePanel1",
       .className = "PagePanel",
       .left = 2,
       .top = 3,
       .width = 639,
       .height = 436,
       .items = {Int("PanelCount", 4), Int("Value", 0)}},
      OnPage(make, 2, "quizQuestionText", "EditField", 122, 77, 449, 34, Entry(18, false, 0, 0xCAADFF),
             {"MouseEnter", "MouseExit", "GotFocus", "LostFocus"}),
      OnPage(make, 3, "quizQNumText", "StaticText", 122, 53, 160, 20, Label("Question #1...", 18, 0xD300E8)),
      OnPage(make, 4, "answerStaticText", "StaticText", 175, 147, 100, 20, Label("Answer...", 18, 0xFF7300)),
      OnPage(make, 5, "quizAnswerText", "EditField", 175, 170, 357, 34, Entry(18, false, 0, 0xFDE4AB),
             {"MouseEnter", "MouseExit", "GotFocus", "LostFocus"}),
      OnPage(make, 6, "quizNextQBut", "Canvas", 281, 246, 144, 51, {}, {"MouseExit", "MouseEnter", "MouseDown"},
             "nextButUp"),
      OnPage(make, 7, "quizReviewQBut", "Canvas", 88, 370, 60, 60, {Bool("Visible", false)}, hover,
             "flashcardReviewUp"),
      OnPage(make, 8, "quizStartBut", "Canvas", 490, 360, 139, 74, {Bool("Visible", false)}, hover,
             "flashcardGoButUp"),
      OnPage(make, 9, "quizResetBut", "Canvas", 16, 370, 60, 60, {}, hover, "scissorsUp"),
      OnPage(quiz, 10, "questionText", "StaticText", 20, 91, 603, 94, Label("Question", 16, 0xB892FF, 1, true),
             {"Open"}),
      OnPage(quiz, 11, "answerText", "EditField", 143, 219, 357, 40, Entry(24, true, 2, 0xFDE4AB), {"Open"}),
      OnPage(quiz, 12, "noAnswerText", "StaticText", 20, 264, 603, 26,
             Hidden(Label("Oops! You forgot to answer this question", 16, 0xFF0000, 1))),
      OnPage(quiz, 13, "StaticText1", "StaticText", 143, 197, 340, 20, Label("Your Answer...", 16, 0x9D0002)),
      // The chart replaces these designed settings with its reset values when it opens.
      OnPage(results, 14, "graph", "chartPart", 474, 4, 159, 138,
             {Bool("Enabled", false), Bool("LockLeft", true), Bool("LockTop", true), Bool("LockRight", true),
              Bool("LockBottom", true)}),
      OnPage(results, 15, "resultDetailsText", "StaticText", 14, 38, 452, 99,
             Label("Number of correct answers.", 16, 0x6100B3, 1, true)),
      OnPage(results, 16, "finishedText1", "StaticText", 11, 5, 455, 21, Label("Great Job!", 16, 0x8700FF, 1),
             {"Open"}),
      OnPage(results, 17, "finalScoreListbox", "Listbox", 10, 173, 623, 209, List(3, "60%,30%,10%", 3),
             {"Open", "CellTextPaint", "CellBackgroundPaint"}),
      OnPage(review, 18, "reviewListbox", "Listbox", 20, 63, 603, 297, List(2, "", 4),
             {"Open", "Change", "CellBackgroundPaint"}),
      OnPage(review, 19, "StaticText7", "StaticText", 133, 25, 179, 20, Label("Questions", 20, 0x7F7F7F)),
      OnPage(review, 20, "StaticText5", "StaticText", 132, 24, 179, 20, Label("Questions", 20, 0x5E1DCD)),
      OnPage(review, 21, "deleteBut", "Canvas", 297, 372, 48, 48, {Bool("Visible", false)}, {"MouseDown"},
             "notesDeleteUp"),
      OnPage(make, 22, "AnswerPicCanvas", "Canvas", 115, 156, 48, 48, {}, {"Paint", "MouseDown"}),
      OnPage(make, 23, "QuestionPicCanvas", "Canvas", 62, 63, 48, 48, {}, {"Paint", "MouseDown"}),
      OnPage(make, 24, "Separator1", "Separator", 16, 352, 614, 4),
      OnPage(review, 25, "goBackToQuizBut", "Canvas", 20, 372, 48, 48, {}, {"MouseDown"},
             "flashcardsBackToMainUp"),
      OnPage(review, 26, "StaticText8", "StaticText", 436, 25, 187, 20, Label("Answers", 20, 0x7F7F7F)),
      OnPage(review, 27, "StaticText6", "StaticText", 435, 24, 188, 20, Label("Answers", 20, 0xEE3A1C)),
      OnPage(review, 28, "Canvas2", "Canvas", 72, 10, 48, 48, {}, {"Paint"}),
      OnPage(review, 29, "Canvas3", "Canvas", 375, 10, 48, 48, {}, {"Paint"}),
      OnPage(quiz, 30, "deleteBut1", "Canvas", 20, 372, 60, 60, {Bool("Visible", false)}, {"MouseDown"}, "notUp"),
      OnPage(quiz, 31, "quizProgressBar", "ProgressBar", 124, 9, 403, 20, {Int("Value", 0), Int("Maximum", 100)}),
      OnPage(quiz, 32, "StaticText10", "StaticText", 64, 9, 48, 20, Label("Start", 0, 0x009E00, 2)),
      OnPage(quiz, 33, "StaticText11", "StaticText", 539, 9, 48, 20, Label("End", 0, 0x009E84)),
      OnPage(quiz, 34, "Canvas4", "Canvas", 247, 302, 157, 51, {}, {"MouseDown"}, "flashQuizQNextUp"),
      OnPage(quiz, 35, "questionNumText", "StaticText", 20, 62, 340, 20, Label("The Question...", 16, 0x896BBD)),
      OnPage(make, 36, "noQstatictext", "StaticText", 122, 111, 449, 26,
             Hidden(Label("You forgot to type a question", 16, 0xFF0000, 1))),
      OnPage(make, 37, "noAstatictext1", "StaticText", 175, 208, 357, 26,
             Hidden(Label("You forgot to type the answer", 16, 0xFF0000, 1))),
      OnPage(results, 38, "StaticText12", "StaticText", 11, 150, 179, 20, Label("Question", 16, 0x7F7F7F)),
      OnPage(results, 39, "StaticText13", "StaticText", 10, 149, 179, 20, Label("Question", 16, 0xDC0000)),
      OnPage(results, 40, "StaticText14", "StaticText", 383, 150, 103, 20, Label("Answer", 16, 0x7F7F7F)),
      OnPage(results, 41, "StaticText15", "StaticText", 382, 149, 104, 20, Label("Answer", 16, 0x0000DC)),
      OnPage(results, 42, "StaticText16", "StaticText", 558, 150, 58, 20, Label("Score", 16, 0x7F7F7F, 2)),
      OnPage(results, 43, "StaticText17", "StaticText", 557, 149, 59, 20, Label("Score", 16, 0x00D200, 2)),
      OnPage(results, 44, "Canvas1", "Canvas", 14, 390, 48, 48, {}, {"MouseDown"}, "flashcardsBackToMainUp"),
      OnPage(results, 45, "StaticText18", "StaticText", 65, 416, 102, 20, Label("Try Again", 14, 0x537322),
             {"MouseDown"}),
      OnPage(results, 46, "editquestionsbutt", "Canvas", 187, 388, 48, 48, {}, {"MouseDown"},
             "flashcardsEditQsUp"),
      OnPage(results, 47, "StaticText19", "StaticText", 238, 416, 153, 20,
             Label("Change Questions", 14, 0xA4460C), {"MouseDown"}),
  };
}

}  // namespace pd
