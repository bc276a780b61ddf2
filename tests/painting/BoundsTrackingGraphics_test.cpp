// The box of what a drawing call may have changed: never smaller than what the pixel model
// really draws (the painting canvas copies and restores only inside these boxes), clipped to
// the surface, empty for calls that draw nothing.
#include "painting/BoundsTrackingGraphics.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/Picture.h"

namespace {

using Box = pd::BoundsTrackingGraphics::Box;

// Each row sets the pen on the tracker, makes one drawing call through it, and names the box
// TakeBox must report.
struct DrawCase {
  const char* name;
  int penWidth, penHeight;
  std::function<void(fw::Graphics&)> draw;
  // Right and bottom are exclusive, as ExpectChangesInside reads them. An empty value means only
  // Empty() is checked, so its coordinates do not matter.
  Box expected;  // the box reported (clipped to the 100 x 80 surface)
};

// Every pixel that is no longer white lies in `box`.
void ExpectChangesInside(const fw::PicturePtr& pic, const Box& box) {
  // Counts non-white pixels outside the box. The surfaces here start white, so any such pixel is
  // one the call drew beyond what it reported.
  int outside = 0;
  for (int y = 0; y < pic->Height(); ++y) {
    for (int x = 0; x < pic->Width(); ++x) {
      const bool in = x >= box.left && x < box.right && y >= box.top && y < box.bottom;
      if (!in && pic->GetRGBSurface().Pixel(x, y) != fw::Color(255, 255, 255)) ++outside;
    }
  }
  EXPECT_EQ(outside, 0);
}

TEST(BoundsTrackingGraphics, BoxesHoldEveryPixelDrawnAndNoMore) {
  // A solid blue 30 x 20 stamp, so every pixel it puts on the white surface counts as changed.
  fw::PicturePtr stamp = fw::Picture::New(30, 20);
  stamp->GetGraphics().ForeColor = fw::Color(0, 0, 255);
  stamp->GetGraphics().FillRect(0, 0, 30, 20);
  // The first line runs from (10,10) to (20,30) with a 5 x 3 pen, giving left 10, top 10, right 20
  // + 5 = 25 and bottom 30 + 3 = 33. The stamp at (-10,-5) would span -10..20 by -5..15, so it is
  // clipped to {0, 0, 20, 15}.
  const std::vector<DrawCase> cases = {
      {"line with a wide pen reaches right and down by the pen",
       5,
       3,
       [](fw::Graphics& g) { g.DrawLine(20, 30, 10, 10); },
       {10, 10, 25, 33}},
      {"line from the origin", 1, 1, [](fw::Graphics& g) { g.DrawLine(50, 60, 0, 0); }, {0, 0, 51, 61}},
      {"line past the right edge is clipped",
       4,
       4,
       [](fw::Graphics& g) { g.DrawLine(90, 5, 130, 5); },
       {90, 5, 100, 9}},
      {"pen of zero draws nothing", 0, 3, [](fw::Graphics& g) { g.DrawLine(1, 1, 9, 9); }, {}},
      {"framed rectangle keeps its pen inside",
       6,
       6,
       [](fw::Graphics& g) { g.DrawRect(10, 10, 20, 15); },
       {10, 10, 30, 25}},
      {"filled oval", 1, 1, [](fw::Graphics& g) { g.FillOval(40, 30, 21, 11); }, {40, 30, 61, 41}},
      {"negative width draws nothing", 2, 2, [](fw::Graphics& g) { g.FillRect(40, 30, -20, 10); }, {}},
      {"framed oval with a pen bigger than the box",
       9,
       9,
       [](fw::Graphics& g) { g.DrawOval(5, 5, 6, 6); },
       {5, 5, 11, 11}},
      {"picture above and left of the surface",
       1,
       1,
       [&stamp](fw::Graphics& g) { g.DrawPicture(stamp, -10, -5); },
       {0, 0, 20, 15}},
      {"part of a picture",
       1,
       1,
       [&stamp](fw::Graphics& g) { g.DrawPicture(stamp, 60, 50, 10, 10, 5, 5, 10, 10); },
       {60, 50, 70, 60}},
      {"one pixel", 1, 1, [](fw::Graphics& g) { g.SetPixel(99, 79, fw::Color(1, 1, 1)); }, {99, 79, 100, 80}},
  };
  for (const DrawCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh surface for each case keeps the pixels of one case from showing up outside the next
    // case's box.
    fw::PicturePtr pic = fw::Picture::New(100, 80);
    pd::BoundsTrackingGraphics g(pic->GetGraphics());
    g.ForeColor = fw::Color(200, 0, 0);
    g.PenWidth = c.penWidth;
    g.PenHeight = c.penHeight;
    c.draw(g);
    // TakeBox hands back the union of everything drawn since the last take and starts a new, empty
    // one; the last check in the loop relies on this.
    const Box box = g.TakeBox();
    if (c.expected.Empty()) {
      EXPECT_TRUE(box.Empty());
    } else {
      EXPECT_EQ(box, c.expected);
    }
    ExpectChangesInside(pic, box);
    EXPECT_TRUE(g.TakeBox().Empty()) << "taking the box starts a new one";
  }
}

// The state set on the tracker is what the surface draws with.
TEST(BoundsTrackingGraphics, DrawsWithItsOwnStateAndUnitesBoxes) {
  fw::PicturePtr pic = fw::Picture::New(40, 40);
  pd::BoundsTrackingGraphics g(pic->GetGraphics());
  g.ForeColor = fw::Color(0, 128, 0);
  g.PenWidth = 2;
  g.PenHeight = 2;
  // A 2 x 2 pen on (1,1) reports {1, 1, 3, 3} and the fill reports {30, 30, 35, 35}. Their union
  // is {1, 1, 35, 35}, which holds pixel (3,3) even though that pixel stays white.
  g.DrawLine(1, 1, 1, 1);
  g.FillRect(30, 30, 5, 5);
  EXPECT_EQ(g.TakeBox(), (Box{1, 1, 35, 35}));
  EXPECT_EQ(pic->GetRGBSurface().Pixel(2, 2), fw::Color(0, 128, 0));
  EXPECT_EQ(pic->GetRGBSurface().Pixel(3, 3), fw::Color(255, 255, 255));
  EXPECT_EQ(pic->GetRGBSurface().Pixel(34, 34), fw::Color(0, 128, 0));
}

}  // namespace
