// The drawing page (activity page 3): the vector canvas in its white frame on the right; on
// the left the tool grid under its title strip, the line-width slider with its preview, the
// "In" and "Out" colour swatches, the number-of-sides field, the unfilled/filled choice and the
// two erase buttons. The hidden fill check box only mirrors the fill choice for the handlers.
#include "layout/LayoutValues.h"
#include "mainwindow/MainWindowLayout.h"

namespace pd {
namespace {

using namespace layout;

// Tab index of the drawing page; every row in this file reaches it through OnPage, so moving the
// page means changing only this constant.
constexpr int kPage = TabIndexOf(ActivityPage::kDrawing);

// Shorthand for PageRow with the page fixed to kPage; rows that give no items, events or picture
// take the defaults, as drawPrintCanvas does.
LayoutRow OnPage(int pos, const char* name, const char* className, int left, int top, int width, int height,
                 std::vector<LayoutItem> items = {}, std::vector<fw::String> events = {},
                 const char* picture = "") {
  // Items and events arrive by value and are moved on to PageRow.
  return PageRow(kPage, pos, name, className, left, top, width, height, std::move(items), std::move(events),
                 picture);
}

// One of the two fill-choice buttons; the chosen one wears a 3-pixel red border.
std::vector<LayoutItem> FillChoice(bool chosen) {
  // The unchosen button keeps a 2-pixel black border; both get a white fill and 10 by 10 rounded
  // corners, so only the border's width and colour tell them apart.
  return {Rgb("FillColor", 0xFFFFFF), Int("BorderWidth", chosen ? 3 : 2),
          Rgb("BorderColor", chosen ? 0xFF0000 : 0x000000), Int("OvalWidth", 10), Int("OvalHeight", 10)};
}

// A small red label over a colour swatch.
std::vector<LayoutItem> SwatchLabel(const char* text) {
  // Plain 10-point red Comic Sans on one line, so the "In" and "Out" labels match.
  return {Str("Text", text),          Int("TextAlign", 1),
          Rgb("TextColor", 0xFF0000), Str("TextFont", "Comic Sans MS"),
          Int("TextSize", 10),        Bool("Bold", false),
          Bool("Italic", false),      Bool("Underline", false),
          Bool("MultiLine", false)};
}

// The vector canvas's own interaction and undo state, all at its start values.
std::vector<LayoutItem> VectorCanvasStart() {
  // Every flag false and every colour black; these are the same names the hidden tempVectorCanvas
  // row sets.
  std::vector<LayoutItem> items;
  for (const char* flag :
       {"Dragging", "Resizing", "DrawToScreen", "rotating", "RotateMode", "newFill", "connecting",
        "BlockRefresh", "tracing", "closeFreehand", "forceSquare", "undoFill", "gotoString", "crot"}) {
    items.push_back(Bool(flag, false));
  }
  // Four colours after the fourteen flags, giving eighteen items in flag-then-colour order.
  for (const char* colour : {"newClr", "newFillClr", "undoClr", "undoFillClr"}) {
    items.push_back(Rgb(colour, 0x000000));
  }
  return items;
}

}  // namespace

// Rows run in ascending pos order, from 22 to 110.
std::vector<LayoutRow> DrawingPageRows() {
  // The six mouse and paint events that both colour swatches handle.
  const std::vector<fw::String> swatchEvents = {"MouseEnter", "MouseExit", "MouseUp",
                                                "MouseDrag",  "MouseDown", "Paint"};
  // A copy, so adding Open for the fill swatch leaves swatchEvents unchanged for borderCanvas.
  std::vector<fw::String> fillSwatchEvents = swatchEvents;
  // Open goes first, giving the fill swatch seven events against the border swatch's six.
  fillSwatchEvents.insert(fillSwatchEvents.begin(), "Open");
  // Rectangle2 (pos 55) comes before drawCanvas (56) and frames it with a 2-pixel inset: 166 + 2 =
  // 168 and 538 - 2 * 2 = 534 across, 49 + 2 = 51 and 454 - 4 = 450 down. drawUnfilledRect starts
  // as the chosen button, which matches fillCheckbox's false Value. The slider runs from 1 to 15
  // and starts at 4. The hidden, disabled sides field starts at "5" with a two-digit mask.
  return {
      OnPage(22, "fillCheckbox", "CheckBox", 33, 36, 36, 21,
             {Bool("Visible", false), Str("Caption", "Fill"), Bool("Value", false), Str("TextFont", "Geneva"),
              Int("TextSize", 10), Bool("Bold", false), Bool("Italic", false), Bool("Underline", false)},
             {"Open", "Action"}),
      OnPage(23, "EditField4", "EditField", 38, 414, 29, 25,
             {Bool("Visible", false),
              Bool("Enabled", false),
              Str("Text", "5"),
              Bool("Border", true),
              Bool("MultiLine", false),
              Bool("ReadOnly", false),
              Bool("Password", false),
              Bool("Styled", false),
              Bool("AcceptTabs", false),
              Rgb("TextColor", 0xFFFFFF),
              Rgb("BackColor", 0xFF0000),
              Bool("ScrollBarHorizontal", false),
              Bool("ScrollBarVertical", false),
              Str("TextFont", "Comic Sans MS"),
              Int("TextSize", 13),
              Bool("Bold", true),
              Bool("Italic", false),
              Bool("Underline", false),
              Int("LimitText", 0),
              Bool("UseFocusRing", false),
              Int("Alignment", 2),
              Str("Format", ""),
              Str("Mask", "##")},
             {"MouseEnter", "MouseExit", "TextChange"}),
      OnPage(24, "fillCanvas", "Canvas", 48, 379, 47, 30, {}, fillSwatchEvents),
      OnPage(25, "borderCanvas", "Canvas", 105, 379, 47, 30, {}, swatchEvents),
      OnPage(26, "Canvas21", "Canvas", 128, 335, 24, 15, {Bool("UseFocusRing", true)}, {"Paint"}),
      OnPage(28, "drawPrintCanvas", "Canvas", 631, 459, 74, 45),
      OnPage(48, "drawToolbarCanvas", "Canvas", 48, 67, 105, 256, {},
             {"MouseExit", "MouseEnter", "MouseDown", "Paint"}),
      OnPage(49, "Canvas1", "Canvas", 48, 49, 104, 20, {}, {}, "dToolsTop"),
      OnPage(50, "drawUnfilledRect", "RoundRectangle", 72, 414, 25, 25, FillChoice(true),
             {"Open", "MouseExit", "MouseEnter", "MouseDown"}),
      OnPage(51, "drawFilledRect", "RoundRectangle", 104, 414, 25, 25, FillChoice(false),
             {"Open", "MouseExit", "MouseEnter", "MouseDown"}),
      OnPage(53, "drawClearCanvas", "Canvas", 101, 443, 60, 60, {}, {"MouseEnter", "MouseExit", "MouseDown"},
             "notUp"),
      OnPage(54, "drawClearSelCanvas", "Canvas", 38, 443, 60, 60, {},
             {"MouseExit", "MouseEnter", "MouseDown"}, "scissorsUp"),
      OnPage(55, "Rectangle2", "Rectangle", 166, 49, 538, 454,
             {Rgb("FillColor", 0xFFFFFF), Int("BorderWidth", 1), Rgb("TopLeftColor", 0x000000),
              Rgb("BottomRightColor", 0x000000)}),
      OnPage(56, "drawCanvas", "SpiniVector", 168, 51, 534, 450, VectorCanvasStart(),
             {"MouseExit", "MouseEnter", "SelChanged", "DrawingFull"}),
      OnPage(94, "StaticText6", "StaticText", 48, 363, 47, 12, SwatchLabel("In")),
      OnPage(95, "StaticText7", "StaticText", 105, 363, 47, 12, SwatchLabel("Out")),
      OnPage(110, "Slider2", "PDSliderClass", 48, 335, 72, 16,
             {Int("Minimum", 1), Int("Value", 4), Int("Maximum", 15), Int("LineStep", 1), Int("PageStep", 1),
              Bool("LiveScroll", true)},
             {"ValueChanged"}),
  };
}

}  // namespace pd
