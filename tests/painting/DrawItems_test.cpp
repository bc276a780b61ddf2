// The painting's shape items: what each one records from the mouse and the pen settings, and
// exactly which drawing calls it makes from that.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fakes/RecordingGraphics.h"
#include "framework/Picture.h"
#include "painting/sErase.h"
#include "painting/sFreehand.h"
#include "painting/sLine.h"
#include "painting/sOval.h"
#include "painting/sPicture.h"
#include "painting/sRectangle.h"

namespace {

using Log = std::vector<std::string>;
// Printed as ff0000 in the recorded log lines.
constexpr fw::Color kRed(255, 0, 0);

// An item made the way the canvas makes one: press, properties, drags.
template <class Item>
std::unique_ptr<Item> Made(std::vector<std::pair<int, int>> positions, bool fill, fw::Color c, int pen) {
  // Follows the canvas's order: the press, then SetProperties, then every later position as a
  // drag. With no positions the item is left as default-constructed, never pressed and with no
  // properties set.
  auto item = std::make_unique<Item>();
  if (!positions.empty()) {
    item->MouseDown(positions[0].first, positions[0].second);
    item->SetProperties(fill, c, pen);
    for (size_t i = 1; i < positions.size(); ++i) item->MouseDrag(positions[i].first, positions[i].second);
  }
  return item;
}

// Records the calls on a 600 x 600 recording surface and copies its log, so two calls give two
// independent logs to compare.
Log Drawn(pd::DrawItem& item) {
  fw::RecordingGraphics g(600, 600);
  item.DrawInto(g);
  return {g.Log().begin(), g.Log().end()};
}

// make builds a fresh item for the case; drawn is the exact, ordered log its DrawInto must
// produce.
struct ItemCase {
  const char* name;
  std::function<std::unique_ptr<pd::DrawItem>()> make;
  Log drawn;
};

TEST(DrawItems, EachKindDrawsExactlyWhatItRecorded) {
  // An oval pressed at (100,100) and dragged to (40,70) stores width -60 and height -30, and draws
  // the box from (40,70) with size 60 x 30. A filled shape logs no pen, only its colour. A
  // freehand stroke of n points draws n - 1 segments, and a single point draws nothing.
  const std::vector<ItemCase> cases = {
      {"freehand without points", [] { return std::make_unique<pd::sFreehand>(); }, {}},
      {"freehand press only",
       [] {
         return Made<pd::sFreehand>({{5, 5}}, false, kRed, 3);
       },
       {}},
      {"freehand one drag: one segment",
       [] {
         return Made<pd::sFreehand>({{5, 5}, {9, 7}}, false, kRed, 3);
       },
       {"DrawLine 5 5 9 7 color=ff0000 pen=3x3"}},
      {"freehand three points: two segments, no smoothing",
       [] {
         return Made<pd::sFreehand>({{10, 10}, {20, 10}, {20, 20}}, true, kRed, 2);
       },
       {"DrawLine 10 10 20 10 color=ff0000 pen=2x2", "DrawLine 20 10 20 20 color=ff0000 pen=2x2"}},
      {"eraser is white whatever colour it is given",
       [] {
         return Made<pd::sErase>({{1, 2}, {3, 4}}, true, kRed, 8);
       },
       {"DrawLine 1 2 3 4 color=ffffff pen=8x8"}},
      {"eraser press only",
       [] {
         return Made<pd::sErase>({{1, 2}}, false, kRed, 8);
       },
       {}},
      {"line before any drag ends at the top-left corner",
       [] {
         return Made<pd::sLine>({{50, 60}}, true, kRed, 5);
       },
       {"DrawLine 50 60 0 0 color=ff0000 pen=5x5"}},
      {"line follows the latest drag",
       [] {
         return Made<pd::sLine>({{50, 60}, {70, 80}, {90, 10}}, false, kRed, 1);
       },
       {"DrawLine 50 60 90 10 color=ff0000 pen=1x1"}},
      {"oval dragged up and left draws the box it spans",
       [] {
         return Made<pd::sOval>({{100, 100}, {40, 70}}, false, kRed, 4);
       },
       {"DrawOval 40 70 60 30 color=ff0000 pen=4x4"}},
      {"filled oval dragged down and left",
       [] {
         return Made<pd::sOval>({{100, 100}, {90, 130}}, true, kRed, 4);
       },
       {"FillOval 90 100 10 30 color=ff0000"}},
      {"filled oval",
       [] {
         return Made<pd::sOval>({{100, 100}, {150, 120}, {160, 140}}, true, kRed, 4);
       },
       {"FillOval 100 100 60 40 color=ff0000"}},
      {"oval never dragged is empty",
       [] {
         return Made<pd::sOval>({{30, 40}}, true, kRed, 4);
       },
       {"FillOval 30 40 0 0 color=ff0000"}},
      {"rectangle dragged left draws the box it spans",
       [] {
         return Made<pd::sRectangle>({{100, 100}, {60, 130}}, false, kRed, 2);
       },
       {"DrawRect 60 100 40 30 color=ff0000 pen=2x2"}},
      {"filled rectangle dragged up and right",
       [] {
         return Made<pd::sRectangle>({{100, 100}, {130, 20}}, true, kRed, 2);
       },
       {"FillRect 100 20 30 80 color=ff0000"}},
      {"filled rectangle",
       [] {
         return Made<pd::sRectangle>({{0, 0}, {10, 10}}, true, kRed, 5);
       },
       {"FillRect 0 0 10 10 color=ff0000"}},
      {"rectangle never dragged is empty",
       [] {
         return Made<pd::sRectangle>({{7, 8}}, false, kRed, 5);
       },
       {"DrawRect 7 8 0 0 color=ff0000 pen=5x5"}},
  };
  for (const ItemCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto item = c.make();
    // Drawing twice must give the same log, so DrawInto neither consumes nor changes what the item
    // recorded.
    EXPECT_EQ(Drawn(*item), c.drawn);
    EXPECT_EQ(Drawn(*item), c.drawn) << "drawing twice draws the same";
  }
}

// Extents are kept as drag minus press, so they are negative when dragged up or left. Only drawing
// turns them into a top-left corner and a positive size.
TEST(DrawItems, OvalAndRectangleStoreTheirSignedExtents) {
  auto oval = Made<pd::sOval>({{100, 100}, {40, 70}}, true, kRed, 3);
  EXPECT_EQ(oval->left, 100);
  EXPECT_EQ(oval->top, 100);
  EXPECT_EQ(oval->width, -60);
  EXPECT_EQ(oval->height, -30);
  EXPECT_TRUE(oval->fill);
  auto rect = Made<pd::sRectangle>({{10, 20}, {5, 25}}, false, kRed, 3);
  EXPECT_EQ(rect->width, -5);
  EXPECT_EQ(rect->height, 5);
  EXPECT_FALSE(rect->fill);
}

// Each item sets what it needs, so a pen or colour left by the item before changes nothing.
TEST(DrawItems, NoItemDependsOnTheStateLeftBeforeIt) {
  // The surface starts with a 9 x 7 pen and another colour, yet the logged call shows the item's
  // own red and 2 x 2 pen. So DrawInto sets both before drawing.
  auto line = Made<pd::sLine>({{1, 1}, {5, 5}}, false, kRed, 2);
  fw::RecordingGraphics g(50, 50);
  g.PenWidth = 9;
  g.PenHeight = 7;
  g.ForeColor = fw::Color(1, 2, 3);
  line->DrawInto(g);
  EXPECT_EQ(g.Log().back(), "DrawLine 1 1 5 5 color=ff0000 pen=2x2");
}

TEST(DrawItems, PlacedPictureIsDrawnWholeAtItsCornerAndClipped) {
  fw::PicturePtr photo = fw::Picture::New(600, 500);
  fw::Graphics& pg = photo->GetGraphics();
  pg.ForeColor = kRed;
  pg.FillRect(0, 0, 600, 500);
  pg.ForeColor = fw::Color(0, 0, 255);
  // This blue block runs from (520,447) to the photo's bottom-right corner; only its top-left
  // pixel falls on the 521 x 448 surface below.
  pg.FillRect(520, 447, 80, 53);  // from the last pixel the surface shows on
  pd::sPicture item;
  item.thing = photo;
  // Press, drag and properties leave the picture where it was: its corner stays at (0,0), and it
  // is drawn at its full 600 x 500 size.
  item.MouseDown(3, 3);
  item.MouseDrag(9, 9);
  item.SetProperties(true, fw::Color(0, 255, 0), 9);
  EXPECT_EQ(item.left, 0);
  EXPECT_EQ(item.top, 0);
  EXPECT_EQ(item.thing, photo);
  EXPECT_EQ(Drawn(item), Log({"DrawPicture 600x500 0 0"}));

  // This surface is smaller than the photo, so drawing clips it: (519,446) shows red, and the
  // surface's last pixel, (520,447), shows the blue block.
  fw::PicturePtr surface = fw::Picture::New(521, 448);
  surface->GetGraphics().PenWidth = 4;
  item.DrawInto(surface->GetGraphics());
  EXPECT_EQ(surface->GetGraphics().PenWidth, 4) << "the pen is not touched";
  EXPECT_EQ(surface->GetRGBSurface().Pixel(0, 0), kRed);
  EXPECT_EQ(surface->GetRGBSurface().Pixel(519, 446), kRed);
  EXPECT_EQ(surface->GetRGBSurface().Pixel(520, 447), fw::Color(0, 0, 255));
}

// The growth step of a stroke adds exactly the segments DrawInto draws, one drag at a time.
TEST(DrawItems, GrowingStrokesDrawTheirNewSegmentsOnly) {
  pd::sFreehand stroke;
  stroke.MouseDown(10, 10);
  stroke.SetProperties(false, kRed, 2);
  fw::RecordingGraphics g(100, 100);
  // The caller's mark, kept between calls and advanced by DrawGrowth, so each call adds only the
  // segments that came after the previous one.
  size_t drawn = 0;
  EXPECT_TRUE(stroke.DrawGrowth(g, drawn));
  EXPECT_TRUE(g.Log().empty()) << "a press alone draws nothing";
  const std::vector<std::pair<int, int>> drags = {{20, 10}, {20, 20}, {5, 30}};
  for (auto [x, y] : drags) {
    stroke.MouseDrag(x, y);
    EXPECT_TRUE(stroke.DrawGrowth(g, drawn));
  }
  // After three drags and a call with nothing new, the log holds exactly the three segments a full
  // DrawInto gives, none of them twice.
  EXPECT_TRUE(stroke.DrawGrowth(g, drawn));  // nothing new: nothing drawn
  EXPECT_EQ(Log(g.Log().begin(), g.Log().end()), Drawn(stroke));

  pd::sErase eraser;
  eraser.MouseDown(1, 1);
  eraser.SetProperties(false, kRed, 3);
  eraser.MouseDrag(4, 4);
  fw::RecordingGraphics e(100, 100);
  size_t erased = 0;
  // The eraser's growth draws in white with its own 3 x 3 pen, as its DrawInto does.
  EXPECT_TRUE(eraser.DrawGrowth(e, erased));
  EXPECT_EQ(Log(e.Log().begin(), e.Log().end()), Log({"DrawLine 1 1 4 4 color=ffffff pen=3x3"}));

  pd::sLine line;
  size_t mark = 0;
  // false tells the caller that growing does not apply to this item, so it must be redrawn whole.
  EXPECT_FALSE(line.DrawGrowth(e, mark)) << "a line is redrawn, not grown";
}

}  // namespace
