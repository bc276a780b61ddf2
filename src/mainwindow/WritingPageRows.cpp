// Page 1, the writing page: the styled-text field and its tool row (font, size, colour, bold,
// italic, underline, copy, paste, read aloud). No control gets a picture at creation: the
// three icon buttons set their icons in their Open handlers.
#include "mainwindow/LayoutValues.h"
#include "mainwindow/MainWindowLayout.h"

// Rows name only the fields they set; the others keep LayoutRow's defaults on purpose.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace pd {
namespace {

using fw::Color;
using S = fw::String;

constexpr int kWritingPage = 2;  // TabPanelIndex of page 1

LayoutRow OnPage(int pos, const char* name, const char* className, int left, int top, int width, int height,
                 std::vector<LayoutItem> items, std::vector<fw::String> events) {
  return layout::PageRow(kWritingPage, pos, name, className, left, top, width, height, std::move(items),
                         std::move(events));
}

// Copy, paste and listen: plain push buttons that show only their icon.
LayoutRow IconButton(int pos, const char* name, int left, std::vector<fw::String> events) {
  return OnPage(pos, name, "BevelButton", left, 43, 48, 48,
                {{"Caption", S("")},
                 {"CaptionAlign", 3},
                 {"CaptionPlacement", 1},
                 {"CaptionDelta", 0},
                 {"IconAlign", 1},
                 {"IconDX", 0},
                 {"IconDY", 0},
                 {"Bevel", 3},
                 {"HasMenu", 0},
                 {"Value", false},
                 {"MenuValue", 0},
                 {"ButtonType", 0},
                 {"AcceptFocus", false},
                 {"TextFont", S("System")},
                 {"TextSize", 12},
                 {"Bold", false},
                 {"Italic", false},
                 {"Underline", false}},
                std::move(events));
}

// Bold, italic and underline: toggle buttons whose one-letter caption shows their style.
LayoutRow StyleToggle(int pos, const char* name, int left, const char* caption, bool bold, bool italic,
                      bool underline, std::vector<fw::String> events) {
  return OnPage(pos, name, "BevelButton", left, 52, 32, 32,
                {{"Caption", S(caption)},
                 {"CaptionAlign", 3},
                 {"CaptionPlacement", 1},
                 {"CaptionDelta", 0},
                 {"IconAlign", 0},
                 {"IconDX", 0},
                 {"IconDY", 0},
                 {"Bevel", 0},
                 {"HasMenu", 0},
                 {"Value", false},
                 {"MenuValue", 0},
                 {"ButtonType", 1},
                 {"AcceptFocus", false},
                 {"TextFont", S("Comic Sans MS")},
                 {"TextSize", 16},
                 {"Bold", bold},
                 {"Italic", italic},
                 {"Underline", underline}},
                std::move(events));
}

LayoutRow ToolSlider(int pos, const char* name, int left, int width, int minimum, int value, int maximum,
                     std::vector<fw::String> events) {
  return OnPage(pos, name, "PDSliderClass", left, 68, width, 16,
                {{"Minimum", minimum},
                 {"Value", value},
                 {"Maximum", maximum},
                 {"LineStep", 1},
                 {"PageStep", 1},
                 {"LiveScroll", true}},
                std::move(events));
}

// The red labels over the two sliders.
LayoutRow SliderLabel(int pos, const char* name, int left, int top, int width, int height, const char* text) {
  return OnPage(pos, name, "StaticText", left, top, width, height,
                {{"Text", S(text)},
                 {"TextAlign", 0},
                 {"TextColor", Color::FromHex(0xFF0000)},
                 {"TextFont", S("Comic Sans MS")},
                 {"TextSize", 10},
                 {"Bold", false},
                 {"Italic", false},
                 {"Underline", false},
                 {"MultiLine", false}},
                {});
}

}  // namespace

std::vector<LayoutRow> WritingPageRows() {
  return {
      OnPage(9, "TextField", "EditField", 42, 98, 658, 405,
             {{"Text", S("")},
              {"Border", true},
              {"MultiLine", true},
              {"ReadOnly", false},
              {"Password", false},
              {"Styled", true},
              {"AcceptTabs", true},
              {"TextColor", Color::FromHex(0x000000)},
              {"BackColor", Color::FromHex(0xFFFFFF)},
              {"ScrollBarHorizontal", false},
              {"ScrollBarVertical", true},
              {"TextFont", S("System")},
              {"TextSize", 14},
              {"Bold", false},
              {"Italic", false},
              {"Underline", false},
              {"LimitText", 0},
              {"UseFocusRing", false},
              {"Alignment", 0},
              {"Format", S("")},
              {"Mask", S("")}},
             {"SelChange", "Open", "TextChange"}),
      IconButton(85, "textCopyBut", 534, {"Action", "Open", "MouseEnter", "MouseExit"}),
      IconButton(86, "textPasteBut", 586, {"Action", "Open", "MouseEnter", "MouseExit"}),
      StyleToggle(87, "BoldButton", 428, "B", true, false, false, {"MouseEnter", "MouseExit", "Action"}),
      StyleToggle(88, "ItalicButton", 459, "I", false, true, false, {"MouseExit", "MouseEnter", "Action"}),
      StyleToggle(89, "UnderlineButton", 490, "U", false, false, true, {"MouseEnter", "MouseExit", "Action"}),
      ToolSlider(90, "sizeSlider", 262, 110, 8, 14, 100, {"MouseEnter", "MouseExit", "ValueChanged"}),
      // The colour swatch draws itself.
      OnPage(91, "textColorCanvas", "Canvas", 384, 52, 32, 32, {},
             {"MouseExit", "MouseEnter", "MouseUp", "MouseDrag", "MouseDown", "Paint"}),
      SliderLabel(92, "textSizeText", 262, 42, 94, 16, "Size: 14"),
      IconButton(93, "speechBut", 652, {"MouseEnter", "MouseExit", "Action", "Open"}),
      // Its maximum is replaced at Open by the number of installed fonts minus 1.
      ToolSlider(99, "writeFontSlider", 42, 197, 0, 0, 5, {"Open", "ValueChanged"}),
      SliderLabel(100, "writeFontNameText", 42, 42, 197, 20, "Style"),
  };
}

}  // namespace pd
