// Page 0, the home page: the welcome line and a small gallery of two of the child's paintings,
// each in a picture frame created after it (so the frame lies above it) and each with a grey
// "?" that stands in while no painting can be shown.
#include "layout/LayoutValues.h"
#include "mainwindow/MainWindowLayout.h"

// Rows name only the fields they set; the others keep LayoutRow's defaults on purpose.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace pd {
namespace {

using namespace layout;
using fw::Color;
using S = fw::String;

constexpr int kHomeTab = TabIndexOf(ActivityPage::kHome);

LayoutRow PaintingCanvas(int pos, const char* name, int left, int top, int width, int height,
                         std::vector<fw::String> events) {
  return {.pos = pos,
          .name = name,
          .className = "Canvas",
          .parent = "mainPanel",
          .page = kHomeTab,
          .left = left,
          .top = top,
          .width = width,
          .height = height,
          .items = {Bool("Visible", true)},
          .events = std::move(events)};
}

// The grey "?" over a painting canvas, hidden until the canvas finds no painting.
LayoutRow Placeholder(int pos, const char* name, const char* canvas, int left, int top, int width, int height,
                      int size) {
  return {.pos = pos,
          .name = name,
          .className = "StaticText",
          .parent = canvas,
          .page = kHomeTab,
          .left = left,
          .top = top,
          .width = width,
          .height = height,
          .items = {Str("Text", "?"),
                    Bool("Visible", false),
                    Int("TextAlign", 1),
                    Rgb("TextColor", 0xC7C7C7),
                    Str("TextFont", "Comic Sans MS"),
                    Int("TextSize", size),
                    Bool("Bold", true),
                    Bool("MultiLine", false)}};
}

LayoutRow PictureFrame(int pos, const char* name, int left, int top, int width, int height,
                       const char* picture) {
  return {.pos = pos,
          .name = name,
          .className = "Canvas",
          .parent = "mainPanel",
          .page = kHomeTab,
          .left = left,
          .top = top,
          .width = width,
          .height = height,
          .picture = picture,
          .items = {Bool("Visible", true)}};
}

}  // namespace

std::vector<LayoutRow> HomePageRows() {
  return {
      PaintingCanvas(83, "Canvas3", 94, 284, 170, 131, {"MouseEnter", "MouseExit", "Paint"}),
      Placeholder(84, "frontComingSoonText1", "Canvas3", 103, 292, 151, 111, 60),
      // The record's text is empty: the settings give the welcome message at start-up.
      {.pos = 98,
       .name = "welcomeText",
       .className = "StaticText",
       .parent = "mainPanel",
       .page = kHomeTab,
       .left = 56,
       .top = 61,
       .width = 627,
       .height = 40,
       .items = {Str("Text", ""),
                 Bool("Visible", true),
                 Int("TextAlign", 0),
                 Rgb("TextColor", 0xFF0000),
                 Str("TextFont", "Comic Sans MS"),
                 Int("TextSize", 24),
                 Bool("Bold", true),
                 Bool("MultiLine", true)}},
      PaintingCanvas(114, "recentPaintingCanvas", 393, 104, 237, 184,
                     {"MouseExit", "MouseEnter", "Open", "Paint"}),
      Placeholder(115, "frontComingSoonText2", "recentPaintingCanvas", 408, 119, 206, 154, 130),
      PictureFrame(116, "Canvas22", 356, 61, 327, 270, "galleryFrame1Up"),
      PictureFrame(117, "Canvas23", 47, 247, 276, 222, "frame2Up"),
  };
}

}  // namespace pd
