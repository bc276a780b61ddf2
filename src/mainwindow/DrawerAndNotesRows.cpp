// The pages behind the drawer (activity pages 4 to 7). Pages 4, 5 and 6 are the writings,
// drawings and paintings drawers, each with a title, the file list, a preview under a frame
// picture with a large grey "?" while nothing is chosen, and open and erase buttons that stay
// hidden until a file is chosen. Page 7 is the sticky-notes pad with its title and text
// fields, the counter, four picture buttons, an error line, a hidden slider that holds the
// note number and count, and two hidden scroll arrows with their timers.
#include "layout/LayoutValues.h"
#include "mainwindow/MainWindowLayout.h"

namespace pd {
namespace {

using namespace layout;

// Tab indexes of the four pages, worked out at compile time from the activity-page enum, so every
// row lands on its page.
constexpr int kWritingsPage = TabIndexOf(ActivityPage::kWritingsDrawer);
constexpr int kDrawingsPage = TabIndexOf(ActivityPage::kDrawingsDrawer);
constexpr int kPaintingsPage = TabIndexOf(ActivityPage::kPaintingsDrawer);
constexpr int kNotesPage = TabIndexOf(ActivityPage::kNotes);

// Passes every argument on to PageRow. The defaults let rows with no items, events or picture
// leave them out, and the lists are passed on with std::move.
LayoutRow OnPage(int page, int pos, const char* name, const char* className, int left, int top, int width,
                 int height, std::vector<LayoutItem> items = {}, std::vector<fw::String> events = {},
                 const char* picture = "") {
  return PageRow(page, pos, name, className, left, top, width, height, std::move(items), std::move(events),
                 picture);
}

// A picture button that shows only once a file is chosen.
LayoutRow HiddenButton(int page, int pos, const char* name, int left, int top, int size, const char* picture,
                       std::vector<fw::String> events) {
  // A square Canvas, size by size, whose only item is Visible false; the caller supplies the
  // events and the picture.
  return OnPage(page, pos, name, "Canvas", left, top, size, size, {Bool("Visible", false)}, std::move(events),
                picture);
}

// The drawer titles share bold, left-aligned (TextAlign 0), 18-point Comic Sans MS; only the text
// and colour differ.
std::vector<LayoutItem> Title(const char* text, uint32_t colour) {
  return {Str("Text", text),        Int("TextAlign", 0),
          Rgb("TextColor", colour), Str("TextFont", "Comic Sans MS"),
          Int("TextSize", 18),      Bool("Bold", true)};
}

// One column, no heading, vertical scrolling only, 40-pixel rows. gridLines sets both grid-line
// items: 1 for the writings list and 0 for the drawings and paintings lists.
std::vector<LayoutItem> FileList(int gridLines) {
  return {Str("TextFont", "Comic Sans MS"),
          Int("TextSize", 22),
          Bool("Bold", true),
          Bool("Italic", false),
          Bool("Underline", false),
          Int("ColumnCount", 1),
          Str("ColumnWidths", ""),
          Bool("Hierarchical", false),
          Bool("EnableDrag", false),
          Bool("EnableDragReorder", false),
          Int("SelectionType", 0),
          Str("InitialValue", ""),
          Bool("HasHeading", false),
          Bool("UseFocusRing", false),
          Int("HeadingIndex", -1),
          Bool("ScrollBarHorizontal", false),
          Bool("ScrollBarVertical", true),
          Int("GridLinesHorizontal", gridLines),
          Int("GridLinesVertical", gridLines),
          Int("DefaultRowHeight", 40),
          Bool("ColumnsResizable", false),
          Bool("RequiresSelection", false),
          Bool("AutoHideScrollbars", true)};
}

// Both orders are statics built once, so the returned reference stays valid for the life of the
// program. The writings list takes the exit-first order; the other two lists take enter-first.
const std::vector<fw::String>& FileListEvents(bool exitFirst) {
  static const std::vector<fw::String> exitFirstEvents = {
      "MouseExit", "MouseEnter", "DoubleClick", "Change", "CellTextPaint", "CellBackgroundPaint"};
  static const std::vector<fw::String> enterFirstEvents = {
      "MouseEnter", "MouseExit", "DoubleClick", "Change", "CellTextPaint", "CellBackgroundPaint"};
  return exitFirst ? exitFirstEvents : enterFirstEvents;
}

// The large grey "?" over an empty preview.
std::vector<LayoutItem> NothingChosenMark(bool multiLine) {
  // Unlike the titles, the mark uses TextAlign 1. Only the drawings drawer's mark is multi-line.
  return {
      Str("Text", "?"),    Int("TextAlign", 1), Rgb("TextColor", 0x7F7F7F),  Str("TextFont", "Comic Sans MS"),
      Int("TextSize", 48), Bool("Bold", true),  Bool("MultiLine", multiLine)};
}

// A line of bold text on the note pad.
std::vector<LayoutItem> PadLine(const char* text, uint32_t colour) {
  // The same items as Title but at 12 points; the note counter and the error line use it.
  return {Str("Text", text),        Int("TextAlign", 0),
          Rgb("TextColor", colour), Str("TextFont", "Comic Sans MS"),
          Int("TextSize", 12),      Bool("Bold", true)};
}

// A text field of the note pad on its pale yellow paper.
std::vector<LayoutItem> PadField(bool multiLine, int textSize, bool bold, uint32_t paper,
                                 const char* helpTag) {
  // multiLine also turns on AcceptTabs and the vertical scroll bar, so the one-line title field
  // takes no tabs and has no bar. The notes body passes true, 14 points, regular, paper 0xFFFFD4;
  // the title field passes false, 16 points, bold, 0xFFFFC1.
  return {Str("HelpTag", helpTag),
          Str("Text", ""),
          Bool("Border", false),
          Bool("MultiLine", multiLine),
          Bool("ReadOnly", false),
          Bool("Password", false),
          Bool("Styled", false),
          Bool("AcceptTabs", multiLine),
          Rgb("TextColor", 0x464646),
          Rgb("BackColor", paper),
          Bool("ScrollBarHorizontal", false),
          Bool("ScrollBarVertical", multiLine),
          Str("TextFont", "Comic Sans MS"),
          Int("TextSize", textSize),
          Bool("Bold", bold),
          Bool("Italic", false),
          Bool("Underline", false),
          Int("LimitText", 0),
          Bool("UseFocusRing", false),
          Int("Alignment", 1)};
}

// The read-only styled preview of a writing.
std::vector<LayoutItem> WritingPreview() {
  // Unlike the pad fields, this one is read-only and styled: black on white in 10-point Verdana,
  // with no scroll bars.
  return {Str("Text", ""),
          Bool("Border", false),
          Bool("MultiLine", true),
          Bool("ReadOnly", true),
          Bool("Password", false),
          Bool("Styled", true),
          Bool("AcceptTabs", true),
          Rgb("TextColor", 0x000000),
          Rgb("BackColor", 0xFFFFFF),
          Bool("ScrollBarHorizontal", false),
          Bool("ScrollBarVertical", false),
          Str("TextFont", "Verdana"),
          Int("TextSize", 10),
          Bool("Bold", false),
          Bool("Italic", false),
          Bool("Underline", false),
          Int("LimitText", 0),
          Bool("UseFocusRing", false),
          Int("Alignment", 1),
          Str("Format", ""),
          Str("Mask", "")};
}

// A hidden, disabled scroll arrow beside the pad.
std::vector<LayoutItem> ScrollArrow(int facing) {
  // facing becomes the arrow's Facing item: 3 for the down arrow and 2 for the up arrow.
  return {Bool("Visible", false), Bool("Enabled", false), Int("Facing", facing)};
}

// A note-scrolling timer: off until the pointer rests on its arrow.
LayoutRow ScrollTimer(int pos, const char* name) {
  LayoutRow timer;  // no place on the screen, on no page
  // Only pos, name, class, items and events are set; every other field keeps LayoutRow's default.
  timer.pos = pos;
  timer.name = name;
  timer.className = "Timer";
  timer.items = {Int("Mode", 0), Int("Period", 200)};
  timer.events = {"Action"};
  return timer;
}

// Here the list sits on the right and the preview, a read-only text field, on the left. The
// drawings and paintings drawers reverse this and preview on a Canvas. Rows run in rising pos
// order, 29 to 124.
std::vector<LayoutRow> WritingsDrawer() {
  const int p = kWritingsPage;
  return {
      OnPage(p, 29, "StaticText17", "StaticText", 431, 49, 228, 34, Title("Your Writings...", 0x008F00)),
      OnPage(p, 30, "writeFilesListBox", "Listbox", 431, 83, 270, 342, FileList(1), FileListEvents(true)),
      HiddenButton(p, 69, "writeOpenBut", 501, 430, 59, "loadButUp",
                   {"MouseEnter", "MouseExit", "MouseDown"}),
      HiddenButton(p, 70, "writeDeleteBut", 572, 430, 60, "trashUp",
                   {"MouseEnter", "MouseExit", "MouseDown"}),
      OnPage(p, 73, "writeFilesPreviewText", "EditField", 169, 111, 223, 286, WritingPreview(),
             {"MouseEnter", "MouseExit"}),
      OnPage(p, 74, "noWritingChosenText", "StaticText", 190, 182, 180, 59, NothingChosenMark(false)),
      OnPage(p, 124, "Canvas26", "Canvas", 34, 74, 391, 432, {}, {}, "writingsFrmUp"),
  };
}

// The preview Canvas takes its own Paint event. The open button lists MouseExit before MouseEnter,
// and the delete button the other way round.
std::vector<LayoutRow> DrawingsDrawer() {
  const int p = kDrawingsPage;
  return {
      OnPage(p, 31, "StaticText18", "StaticText", 42, 68, 252, 34, Title("Your Drawings...", 0xFF0000)),
      OnPage(p, 32, "drawLoadList", "Listbox", 42, 102, 296, 342, FileList(0), FileListEvents(false)),
      HiddenButton(p, 67, "drawOpenBut", 442, 401, 60, "loadButUp", {"MouseExit", "MouseEnter", "MouseDown"}),
      HiddenButton(p, 68, "drawDeleteBut", 513, 401, 60, "trashUp", {"MouseEnter", "MouseExit", "MouseDown"}),
      OnPage(p, 118, "drawLoadPreviewCanvas", "Canvas", 348, 102, 318, 237, {},
             {"MouseEnter", "MouseExit", "Paint"}),
      OnPage(p, 119, "noDrawingChosenText", "StaticText", 412, 185, 180, 71, NothingChosenMark(true)),
      OnPage(p, 120, "Canvas24", "Canvas", 306, 82, 395, 314, {}, {}, "drawFrameUp"),
  };
}

// Laid out like the drawings drawer with slightly different sizes and places. Here the delete
// button, not the open button, lists MouseExit first.
std::vector<LayoutRow> PaintingsDrawer() {
  const int p = kPaintingsPage;
  return {
      OnPage(p, 33, "StaticText19", "StaticText", 42, 68, 251, 34, Title("Your Paintings...", 0x0000E9)),
      OnPage(p, 34, "paintLoadList", "Listbox", 42, 102, 296, 342, FileList(0), FileListEvents(false)),
      HiddenButton(p, 71, "paintOpenBut", 442, 401, 60, "loadButUp",
                   {"MouseEnter", "MouseExit", "MouseDown"}),
      HiddenButton(p, 72, "paintDeleteBut", 513, 401, 60, "trashUp",
                   {"MouseExit", "MouseEnter", "MouseDown"}),
      OnPage(p, 121, "paintLoadPreviewCanvas", "Canvas", 367, 108, 277, 201, {},
             {"MouseEnter", "MouseExit", "Paint"}),
      OnPage(p, 122, "noPaintingChosenText", "StaticText", 417, 179, 180, 59, NothingChosenMark(false)),
      OnPage(p, 123, "Canvas25", "Canvas", 306, 46, 399, 328, {}, {}, "paintFrameUp"),
  };
}

// enterFirst is shared by the delete button and both arrow buttons, while the add button lists
// MouseExit first. The hidden slider starts with minimum, value and maximum all 1, matching "Note
// 1 of 1". The two timers sit between the arrows by pos.
std::vector<LayoutRow> NotesPad() {
  const int p = kNotesPage;
  const std::vector<fw::String> enterFirst = {"MouseEnter", "MouseExit", "MouseDown"};
  std::vector<LayoutRow> rows = {
      OnPage(p, 37, "notesCanvas", "Canvas", 171, 41, 466, 464, {Bool("UseFocusRing", true)}, {"Open"},
             "notesBackdropUp"),
      OnPage(p, 38, "notesText", "EditField", 212, 111, 383, 329,
             PadField(true, 14, false, 0xFFFFD4, "Type your notes in here"),
             {"GotFocus", "MouseExit", "MouseEnter"}),
      OnPage(p, 39, "noteNumberText", "StaticText", 295, 448, 194, 21, PadLine("Note 1 of 1", 0x000000),
             {"Open"}),
      OnPage(p, 40, "noteSelectSlider", "Slider", 64, 408, 32, 22,
             {Bool("Visible", false), Int("Minimum", 1), Int("Value", 1), Int("Maximum", 1),
              Int("LineStep", 1), Int("PageStep", 5), Bool("LiveScroll", false)},
             {"Open", "ValueChanged"}),
      OnPage(p, 41, "noteTitleText", "EditField", 289, 68, 306, 23,
             PadField(false, 16, true, 0xFFFFC1, "What do you want to call this note?"),
             {"GotFocus", "MouseEnter", "MouseExit"}),
      OnPage(p, 75, "notesAddButCanvas", "Canvas", 494, 448, 48, 48, {},
             {"MouseExit", "MouseEnter", "MouseDown"}, "notesAddUp"),
      OnPage(p, 76, "notesDeleteButCanvas", "Canvas", 554, 448, 48, 48, {}, enterFirst, "notesDeleteUp"),
      OnPage(p, 77, "notesScrollDownArrow", "PopupArrow", 644, 430, 10, 10, ScrollArrow(3),
             {"MouseDown", "MouseEnter", "MouseExit"}),
      ScrollTimer(78, "notesScrollUpTimer"),
      OnPage(p, 79, "notesScrollUpArrow", "PopupArrow", 644, 92, 10, 10, ScrollArrow(2),
             {"MouseExit", "MouseEnter"}),
      ScrollTimer(80, "notesScrollDownTimer"),
      OnPage(p, 81, "notesRtArrowButCanvas", "Canvas", 256, 442, 32, 32, {}, enterFirst, "rtArrowUp"),
      OnPage(p, 82, "notesLtArrowButCanvas", "Canvas", 212, 442, 32, 32, {}, enterFirst, "leftArrowUp"),
  };
  // The error line sits on the pad itself, still on the notes page.
  LayoutRow error = OnPage(p, 131, "notesErrorMsgStaticText", "StaticText", 202, 91, 405, 18,
                           PadLine("Message", 0xFF0000), {"Open"});
  // Set after the call because OnPage takes no parent argument.
  error.parent = "notesCanvas";
  rows.push_back(std::move(error));
  return rows;
}

}  // namespace

// Joins the rows in the order writings, drawings, paintings, notes, moving each row out of its
// builder's temporary vector.
std::vector<LayoutRow> DrawerAndNotesRows() {
  std::vector<LayoutRow> rows;
  for (auto part : {WritingsDrawer, DrawingsDrawer, PaintingsDrawer, NotesPad}) {
    for (auto& row : part()) rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace pd
