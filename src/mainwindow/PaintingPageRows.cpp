// Page 2, the painting page: the painting canvas in a white frame on the left; on the right the
// tool panel with its hit areas, the eraser, the thickness slider with its preview circle, the
// colour swatch, the unfilled/filled choice and the picture library and camera buttons.
#include "mainwindow/LayoutValues.h"
#include "mainwindow/MainWindowLayout.h"

// Rows name only the fields they set; the others keep LayoutRow's defaults on purpose.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace pd {
namespace {

using fw::Color;
using S = fw::String;

constexpr int kPaintingPage = 3;  // TabPanelIndex of page 2

LayoutRow OnPage(int pos, const char* name, const char* className, int left, int top, int width, int height,
                 std::vector<LayoutItem> items = {}, std::vector<fw::String> events = {},
                 const char* picture = "", const char* parent = "mainPanel") {
  return layout::PageRow(kPaintingPage, pos, name, className, left, top, width, height, std::move(items),
                         std::move(events), picture, parent);
}

// A hit area over the tool panel picture; it draws nothing of its own.
LayoutRow ToolHitArea(int pos, const char* name, int left, int top, int width, int height,
                      std::vector<fw::String> events) {
  return OnPage(pos, name, "Canvas", left, top, width, height, {}, std::move(events), "", "paintToolsCanvas");
}

// The unfilled and filled choice: a 3-pixel red border marks the chosen one.
LayoutRow FillChoice(int pos, const char* name, int left, bool chosen, std::vector<fw::String> events) {
  return OnPage(pos, name, "RoundRectangle", left, 402, 34, 34,
                {{"FillColor", Color::FromHex(0xFFFFFF)},
                 {"BorderWidth", chosen ? 3 : 2},
                 {"BorderColor", Color::FromHex(chosen ? 0xFF0000 : 0x000000)},
                 {"OvalWidth", 10},
                 {"OvalHeight", 10}},
                std::move(events));
}

}  // namespace

std::vector<LayoutRow> PaintingPageRows() {
  return {
      // The only locks on the page.
      OnPage(21, "Slider1", "PDSliderClass", 589, 309, 85, 16,
             {{"Minimum", 1},
              {"Value", 5},
              {"Maximum", 20},
              {"LineStep", 1},
              {"PageStep", 1},
              {"LiveScroll", true},
              {"LockTop", true},
              {"LockRight", true}},
             {"Open", "MouseEnter", "MouseExit", "ValueChanged"}),
      OnPage(27, "paintColorChooseCanvas", "Canvas", 589, 345, 103, 45, {},
             {"MouseExit", "MouseEnter", "Open", "MouseUp", "MouseDrag", "MouseDown", "Paint"}),
      // Preview of the line thickness; its size follows the slider.
      OnPage(36, "thicknessVariantCircle", "Oval", 682, 310, 10, 10,
             {{"FillColor", Color::FromHex(0xF4F4F4)},
              {"BorderWidth", 1},
              {"BorderColor", Color::FromHex(0x7F7F7F)}}),
      // The tool panel: its backdrop shows the chosen tool.
      OnPage(57, "paintToolsCanvas", "Canvas", 585, 45, 109, 188, {}, {}, "paintToolsBrushDown"),
      ToolHitArea(58, "paintClearBut", 587, 175, 104, 57, {"MouseEnter", "MouseExit", "MouseDown"}),
      ToolHitArea(59, "paintFreehandBut", 587, 65, 53, 53, {"MouseEnter", "MouseExit", "MouseDown"}),
      ToolHitArea(60, "paintOvalBut", 587, 118, 53, 53, {"MouseEnter", "MouseExit", "MouseDown"}),
      ToolHitArea(61, "paintRectBut", 640, 118, 53, 53, {"MouseExit", "MouseEnter", "MouseDown"}),
      ToolHitArea(62, "paintLineBut", 640, 65, 53, 53, {"MouseEnter", "MouseExit", "MouseDown"}),
      FillChoice(63, "paintUnfilledRect", 596, false, {"MouseExit", "MouseEnter", "MouseDown"}),
      FillChoice(64, "paintFilledRect", 647, true, {"Open", "MouseExit", "MouseEnter", "MouseDown"}),
      // The white sheet with a black 1-pixel frame under the painting.
      OnPage(65, "Rectangle3", "Rectangle", 41, 47, 527, 454,
             {{"FillColor", Color::FromHex(0xFFFFFF)},
              {"BorderWidth", 1},
              {"TopLeftColor", Color::FromHex(0x000000)},
              {"BottomRightColor", Color::FromHex(0x000000)}}),
      OnPage(66, "DrawingCanvas1", "DrawingCanvas", 43, 49, 523, 450,
             {{"CurrentTool", S("FRHD")}, {"Fill", false}, {"foreColor", Color::FromHex(0x000000)}}, {}, "",
             "Rectangle3"),
      OnPage(96, "paintEraserCanvas", "Canvas", 583, 236, 111, 59, {},
             {"MouseExit", "MouseEnter", "MouseDown"}, "eraserUp"),
      OnPage(133, "paintCameraButCanvas", "Canvas", 644, 451, 48, 48, {}, {"MouseDown", "Open"},
             "cameraBut48"),
      OnPage(134, "paintGalleryButCanas", "Canvas", 585, 451, 48, 48, {}, {"MouseDown"}, "GalleryUp"),
  };
}

}  // namespace pd
