// The objects of the main window that are on no page: the page panel, the hot areas over the
// desk artwork of the backdrop, clock and date, the launchers and their animation timers, the
// drawer, the hint line, the save-and-print pad, the parents' button, two canvases below the
// window's bottom edge, the window's timers and the placed settings record.
#include "layout/LayoutValues.h"
#include "mainwindow/MainWindowLayout.h"

// Rows name only the fields they set; the others keep LayoutRow's defaults on purpose.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace pd {
namespace {

using namespace layout;
using fw::Color;
using S = fw::String;

// A launcher's animation timer: off, stepping every 50 ms once started.
LayoutRow AnimationTimer(int pos, const char* name) {
  return {.pos = pos,
          .name = name,
          .className = "Timer",
          .items = {Int("Mode", 0), Int("Period", 50)},
          .events = {"Action"}};
}

// A launcher button: a canvas showing the first frame of its animation.
LayoutRow Launcher(int pos, const char* name, int left, int top, int width, int height,
                   const char* firstFrame, std::vector<fw::String> events) {
  return {.pos = pos,
          .name = name,
          .className = "Canvas",
          .left = left,
          .top = top,
          .width = width,
          .height = height,
          .picture = firstFrame,
          .events = std::move(events)};
}

// A hot area over the desk artwork: a canvas without a picture of its own.
LayoutRow HotArea(int pos, const char* name, int left, int top, int width, int height,
                  std::vector<fw::String> events) {
  return {.pos = pos,
          .name = name,
          .className = "Canvas",
          .left = left,
          .top = top,
          .width = width,
          .height = height,
          .events = std::move(events)};
}

// A drawer button: a transparent quarter of the drawer picture.
LayoutRow DrawerButton(int pos, const char* name, int left, int top, int width, int height) {
  return {.pos = pos,
          .name = name,
          .className = "Canvas",
          .parent = "drawerCanvas",
          .left = left,
          .top = top,
          .width = width,
          .height = height,
          .events = {"MouseExit", "MouseEnter", "MouseDown"}};
}

LayoutRow DisplayText(int pos, const char* name, int left, int top, int width, int height, const char* text,
                      uint32_t color, const char* font, int size, std::vector<fw::String> events) {
  return {.pos = pos,
          .name = name,
          .className = "StaticText",
          .left = left,
          .top = top,
          .width = width,
          .height = height,
          .items = {Str("Text", text),
                    Int("TextAlign", 1),
                    Rgb("TextColor", color),
                    Str("TextFont", font),
                    Int("TextSize", size),
                    Bool("Bold", true)},
          .events = std::move(events)};
}

}  // namespace

std::vector<LayoutRow> FrameRows() {
  return {
      // The placed settings record: every switch false. Nothing reads it.
      {.pos = 1, .name = "currentPrefs", .className = "PDPreferences"},

      HotArea(2, "magnifyGlassCanvas", 154, 549, 109, 74, {"MouseExit", "MouseEnter", "MouseDown"}),
      DisplayText(3, "clockDisplayText", 514, 568, 110, 41, "Clock", 0xFF7E00, "Courier", 16,
                  {"MouseExit", "MouseDown", "MouseEnter", "Open"}),
      // The only timer that runs from creation on: the clock and date, every 61 seconds.
      {.pos = 4,
       .name = "clockTimer",
       .className = "Timer",
       .items = {Int("Mode", 2), Int("Period", 61000)},
       .events = {"Action"}},
      DisplayText(5, "dateDisplayText", 405, 549, 48, 47, "Date", 0x000000, "Verdana", 16,
                  {"MouseExit", "MouseEnter", "Open", "MouseDown"}),
      HotArea(6, "calculatorBut", 289, 568, 67, 55, {"MouseExit", "MouseEnter", "MouseDown"}),
      HotArea(7, "dictionaryBut", 42, 512, 96, 114, {"MouseExit", "MouseEnter", "MouseDown"}),

      // The page panel: one page per activity, starting on the home page.
      {.pos = 8,
       .name = "mainPanel",
       .className = "PagePanel",
       .left = 33,
       .top = 36,
       .width = 675,
       .height = 473,
       .items = {Int("PanelCount", 19), Int("Value", 0), Bool("Enabled", true)},
       .events = {"Open", "Change"}},

      Launcher(10, "writeButCanvas", 774, 68, 206, 118, "wfr1", {"MouseExit", "MouseDown", "MouseEnter"}),
      AnimationTimer(11, "writeButAnimTimer"),
      Launcher(12, "drawButCanvas", 775, 190, 206, 98, "drawf1", {"MouseDown", "MouseEnter", "MouseExit"}),
      AnimationTimer(13, "drawButAnimTimer"),
      AnimationTimer(14, "paintButAnimTimer"),
      Launcher(15, "musicButCanvas", 776, 422, 198, 68, "musicf1", {"MouseExit", "MouseEnter", "MouseDown"}),
      AnimationTimer(16, "musicButAnimTimer"),
      Launcher(17, "puzzleButCanvas", 778, 500, 100, 94, "puzzlef1",
               {"MouseExit", "MouseEnter", "MouseDown"}),
      AnimationTimer(18, "puzzleButAnimTimer"),
      Launcher(19, "flashcardsButCanvas", 885, 492, 96, 95, "flashcard1",
               {"MouseExit", "MouseDown", "MouseEnter"}),
      AnimationTimer(20, "flashcardsButAnimTimer"),

      // The drawings drawer's off-screen renderer, below the window's bottom edge.
      {.pos = 35,
       .name = "tempVectorCanvas",
       .className = "SpiniVector",
       .left = 194,
       .top = 806,
       .width = 532,
       .height = 355,
       .items = {Bool("Visible", false),
                 Bool("Dragging", false),
                 Bool("Resizing", false),
                 Bool("DrawToScreen", false),
                 Bool("rotating", false),
                 Bool("RotateMode", false),
                 Bool("newFill", false),
                 Bool("connecting", false),
                 Bool("BlockRefresh", false),
                 Bool("tracing", false),
                 Bool("closeFreehand", false),
                 Bool("forceSquare", false),
                 Bool("undoFill", false),
                 Bool("gotoString", false),
                 Bool("crot", false),
                 Col("newClr", fw::Color()),
                 Col("newFillClr", fw::Color()),
                 Col("undoClr", fw::Color()),
                 Col("undoFillClr", fw::Color())},
       .events = {"SelChanged"}},

      Launcher(42, "paintButCanvas", 775, 293, 206, 120, "paintf1", {"MouseExit", "MouseDown", "MouseEnter"}),

      // The drawer: its backdrop shows which drawer is open.
      {.pos = 43,
       .name = "drawerCanvas",
       .className = "Canvas",
       .left = 0,
       .top = 626,
       .width = 746,
       .height = 142,
       .picture = "allclosed"},
      DrawerButton(44, "writingDrawerBut", 13, 628, 348, 60),
      DrawerButton(45, "paintingDrawerBut", 364, 689, 344, 67),
      DrawerButton(46, "drawingDrawerBut", 364, 628, 344, 60),
      DrawerButton(47, "noteDrawerBut", 13, 689, 348, 67),

      // The hover-hint line of the whole program.
      DisplayText(52, "drawHintText", 750, 9, 230, 25, "Hints...", 0xFFFFFF, "Comic Sans MS", 14, {}),

      HotArea(97, "galleryButCanvas", 671, 540, 64, 60, {"MouseDown", "MouseExit", "MouseEnter"}),

      // The save-and-print pad: hidden at creation, reaching past the window's right edge.
      {.pos = 111,
       .name = "saveAndPrintActiveCanvas",
       .className = "Canvas",
       .left = 754,
       .top = 602,
       .width = 283,
       .height = 161,
       .picture = "saveAndPrintActive5",
       .items = {Bool("Visible", false)}},
      {.pos = 112,
       .name = "printButCanvas",
       .className = "Canvas",
       .parent = "saveAndPrintActiveCanvas",
       .left = 890,
       .top = 603,
       .width = 134,
       .height = 122,
       .events = {"MouseExit", "MouseEnter", "MouseDown"}},
      {.pos = 113,
       .name = "saveButCanvas",
       .className = "Canvas",
       .parent = "saveAndPrintActiveCanvas",
       .left = 755,
       .top = 650,
       .width = 130,
       .height = 112,
       .events = {"MouseExit", "MouseEnter", "MouseDown"}},

      // Below the window's bottom edge; nothing refers to it.
      {.pos = 125,
       .name = "mouseCursCanvas",
       .className = "Canvas",
       .left = 758,
       .top = 813,
       .width = 56,
       .height = 72,
       .items = {Bool("EraseBackground", false)}},
      // The big cursor's follower.
      {.pos = 126,
       .name = "Timer1",
       .className = "Timer",
       .items = {Int("Mode", 0), Int("Period", 1)},
       .events = {"Action"}},

      {.pos = 135,
       .name = "parentsButCanvas",
       .className = "Canvas",
       .left = 984,
       .top = 0,
       .width = 40,
       .height = 37,
       .items = {Bool("EraseBackground", false)},
       .events = {"MouseExit", "MouseEnter", "MouseDown", "Paint"}},
      // Quits the program; the quit panel and the parents' settings start it once.
      {.pos = 136,
       .name = "QuitTimer",
       .className = "Timer",
       .items = {Int("Mode", 0), Int("Period", 100)},
       .events = {"Action"}},
  };
}

}  // namespace pd
