// Page 2, the painting page: the painting canvas in a white frame on the left; on the right the
// tool panel with its hit areas, the eraser, the thickness slider with its preview circle, the
// colour swatch, the unfilled/filled choice and the picture library and camera buttons.
#include "layout/LayoutValues.h"
#include "mainwindow/MainWindowLayout.h"

// Rows name only the fields they set; the others keep LayoutRow's defaults on purpose.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace pd {
namespace {

using namespace layout;
using fw::Color;
using S = fw::String;

constexpr int kPaintingPage = TabIndexOf(ActivityPage::kPainting);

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
                {Rgb("FillColor", 0xFFFFFF),
                 Int("BorderWidth", chosen ? 3 : 2),
                 Rgb("BorderColor", chosen ? 0xFF0000 : 0x000000),
                 Int("OvalWidth", 10),
                 Int("OvalHeight", 10)},
                std::move(events));
}

}  // namespace

std::vector<LayoutRow> PaintingPageRows() {
  return {
      // The only locks on the page.
      OnPage(21, "Slider1", "PDSliderClass", 589, 309, 85, 16,
             {Int("Minimum", 1),
              Int("Value", 5),
              Int("Maximum", 20),
              Int("LineStep", 1),
              Int("PageStep", 1),
              Bool("LiveScroll", true),
              Bool("LockTop", true),
              Bool("LockRight", true)},
             {"Open", "MouseEnter", "MouseExit", "ValueChanged"}),
      OnPage(27, "paintColorChooseCanvas", "Canvas", 589, 345, 103, 45, {},
             {"MouseExit", "MouseEnter", "Open", "MouseUp", "MouseDrag", "MouseDown", "Paint"}),
      // Preview of the line thickness; its size follows the slider.
      OnPage(36, "thicknessVariantCircle", "Oval", 682, 310, 10, 10,
             {Rgb("FillColor", 0xF4F4F4),
              Int("BorderWidth", 1),
              Rgb("BorderColor", 0x7F7F7F)}),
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
             {Rgb("FillColor", 0xFFFFFF),
              Int("BorderWidth", 1),
              Rgb("TopLeftColor", 0x000000),
              Rgb("BottomRightColor", 0x000000)}),
      OnPage(66, "DrawingCanvas1", "DrawingCanvas", 43, 49, 523, 450,
             {Str("CurrentTool", "FRHD"), Bool("Fill", false), Rgb("foreColor", 0x000000)}, {}, "",
             "Rectangle3"),
      OnPage(96, "paintEraserCanvas", "Canvas", 583, 236, 111, 59, {},
             {"MouseExit", "MouseEnter", "MouseDown"}, "eraserUp"),
      OnPage(133, "paintCameraButCanvas", "Canvas", 644, 451, 48, 48, {}, {"MouseDown", "Open"},
             "cameraBut48"),
      OnPage(134, "paintGalleryButCanas", "Canvas", 585, 451, 48, 48, {}, {"MouseDown"}, "GalleryUp"),
  };
}

}  // namespace pd
