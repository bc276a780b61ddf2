// Page 1, the writing page: the styled-text field and its tool row (font, size, colour, bold,
// italic, underline, copy, paste, read aloud). No control gets a picture at creation: the
// three icon buttons set their icons in their Open handlers.
#include "layout/LayoutValues.h"
#include "mainwindow/MainWindowLayout.h"

// Rows name only the fields they set; the others keep LayoutRow's defaults on purpose.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace pd {
namespace {

using namespace layout;
using fw::Color;
using S = fw::String;

// Computed at compile time, so TabIndexOf must be constexpr; every row of this page carries this
// value as its TabPanelIndex.
constexpr int kWritingPage = TabIndexOf(ActivityPage::kWriting);

// Unlike the painting page's helper, items and events have no defaults here. Picture and parent
// are left to PageRow's defaults, so every row on this page sits directly on mainPanel with no
// creation picture.
LayoutRow OnPage(int pos, const char* name, const char* className, int left, int top, int width, int height,
                 std::vector<LayoutItem> items, std::vector<fw::String> events) {
  return layout::PageRow(kWritingPage, pos, name, className, left, top, width, height, std::move(items),
                         std::move(events));
}

// Copy, paste and listen: plain push buttons that show only their icon.
LayoutRow IconButton(int pos, const char* name, int left, std::vector<fw::String> events) {
  // Compared with the BevelButton defaults in LayoutRecord, only IconAlign 1 and Bevel 3 differ.
  // The other items repeat those defaults, and the row's values would win over them anyway. Each
  // icon button is 48 x 48 at top 43.
  return OnPage(pos, name, "BevelButton", left, 43, 48, 48,
                {Str("Caption", ""),
                 Int("CaptionAlign", 3),
                 Int("CaptionPlacement", 1),
                 Int("CaptionDelta", 0),
                 Int("IconAlign", 1),
                 Int("IconDX", 0),
                 Int("IconDY", 0),
                 Int("Bevel", 3),
                 Int("HasMenu", 0),
                 Bool("Value", false),
                 Int("MenuValue", 0),
                 Int("ButtonType", 0),
                 Bool("AcceptFocus", false),
                 Str("TextFont", "System"),
                 Int("TextSize", 12),
                 Bool("Bold", false),
                 Bool("Italic", false),
                 Bool("Underline", false)},
                std::move(events));
}

// Bold, italic and underline: toggle buttons whose one-letter caption shows their style.
LayoutRow StyleToggle(int pos, const char* name, int left, const char* caption, bool bold, bool italic,
                      bool underline, std::vector<fw::String> events) {
  // Compared with the BevelButton defaults, this sets the caption, ButtonType 1, a 16-point Comic
  // Sans MS font and the one style flag the caller passes. For example, BoldButton gets caption B
  // with only Bold true.
  return OnPage(pos, name, "BevelButton", left, 52, 32, 32,
                {Str("Caption", caption),
                 Int("CaptionAlign", 3),
                 Int("CaptionPlacement", 1),
                 Int("CaptionDelta", 0),
                 Int("IconAlign", 0),
                 Int("IconDX", 0),
                 Int("IconDY", 0),
                 Int("Bevel", 0),
                 Int("HasMenu", 0),
                 Bool("Value", false),
                 Int("MenuValue", 0),
                 Int("ButtonType", 1),
                 Bool("AcceptFocus", false),
                 Str("TextFont", "Comic Sans MS"),
                 Int("TextSize", 16),
                 Bool("Bold", bold),
                 Bool("Italic", italic),
                 Bool("Underline", underline)},
                std::move(events));
}

// Sliders sit at top 68 and are 16 high. LineStep, PageStep and LiveScroll repeat the Slider
// defaults that PDSliderClass picks up through its base chain.
LayoutRow ToolSlider(int pos, const char* name, int left, int width, int minimum, int value, int maximum,
                     std::vector<fw::String> events) {
  // Minimum, value and maximum come in that order; for example, sizeSlider passes 8, 14 and 100.
  return OnPage(pos, name, "PDSliderClass", left, 68, width, 16,
                {Int("Minimum", minimum),
                 Int("Value", value),
                 Int("Maximum", maximum),
                 Int("LineStep", 1),
                 Int("PageStep", 1),
                 Bool("LiveScroll", true)},
                std::move(events));
}

// The red labels over the two sliders.
LayoutRow SliderLabel(int pos, const char* name, int left, int top, int width, int height, const char* text) {
  // Labels in 10-point red Comic Sans MS with no events. DataSource and DataField are not listed,
  // so they come from the StaticText defaults.
  return OnPage(pos, name, "StaticText", left, top, width, height,
                {Str("Text", text),
                 Int("TextAlign", 0),
                 Rgb("TextColor", 0xFF0000),
                 Str("TextFont", "Comic Sans MS"),
                 Int("TextSize", 10),
                 Bool("Bold", false),
                 Bool("Italic", false),
                 Bool("Underline", false),
                 Bool("MultiLine", false)},
                {});
}

}  // namespace

// The order of this list does not set the creation order: the window sorts the rows of all regions
// by pos, so TextField (9) is made before the tool row (85 to 100).
std::vector<LayoutRow> WritingPageRows() {
  // TextField differs from the EditField defaults in MultiLine, Styled, AcceptTabs, a vertical
  // scroll bar and size 14. That 14 matches sizeSlider's starting value and the label text "Size:
  // 14".
  return {
      OnPage(9, "TextField", "EditField", 42, 98, 658, 405,
             {Str("Text", ""),
              Bool("Border", true),
              Bool("MultiLine", true),
              Bool("ReadOnly", false),
              Bool("Password", false),
              Bool("Styled", true),
              Bool("AcceptTabs", true),
              Rgb("TextColor", 0x000000),
              Rgb("BackColor", 0xFFFFFF),
              Bool("ScrollBarHorizontal", false),
              Bool("ScrollBarVertical", true),
              Str("TextFont", "System"),
              Int("TextSize", 14),
              Bool("Bold", false),
              Bool("Italic", false),
              Bool("Underline", false),
              Int("LimitText", 0),
              Bool("UseFocusRing", false),
              Int("Alignment", 0),
              Str("Format", ""),
              Str("Mask", "")},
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
