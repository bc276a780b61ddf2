// The pixel model of drawing: exact pixels for frames, lines, ovals, round rectangles
// and polygons, clipping, exact colours and clearing on both kinds of target.
#include "framework/ImageGraphics.h"

#include <gtest/gtest.h>

#include <QImage>
#include <chrono>
#include <climits>
#include <functional>
#include <set>
#include <utility>

#include "framework/Picture.h"
#include "support/PixelArt.h"

namespace {

using testing_support::Joined;
using testing_support::PixelArt;
using testing_support::PixelArtText;

// A case draws on a white picture of the size of its expected art, in black.
struct ArtCase {
  // The name is reported when a comparison fails.
  const char* name;
  std::function<void(fw::Graphics&)> draw;
  // Each row is one string of '#' and '.'. The rows set the picture size, so there must be at
  // least one row, and all rows must be the same length.
  std::vector<std::string> art;
};

// The picture is width art[0].size() by height art.size(). The whole picture is compared as one
// text, so a failure shows every pixel at once.
void ExpectArt(const ArtCase& c) {
  fw::PicturePtr pic = fw::Picture::New(static_cast<int>(c.art[0].size()), static_cast<int>(c.art.size()));
  ASSERT_TRUE(pic);
  c.draw(pic->GetGraphics());
  EXPECT_EQ(PixelArtText(pic->GetGraphics()), Joined(c.art)) << c.name;
}

// This returns a setter, so a case lambda can set the pen size in one call before it draws.
auto Pen(int w, int h) {
  return [w, h](fw::Graphics& g) {
    g.PenWidth = w;
    g.PenHeight = h;
  };
}

TEST(ImageGraphics, RectanglesKeepThePenInsideTheBox) {
  // DrawRect(1, 1, 6, 4) inks columns 1 to 6 and rows 1 to 4, so the pen stays inside the box. A
  // 2x1 pen makes the sides two wide and keeps the top one high. In "pen as wide as half the box",
  // a 2x2 pen in a 4x3 box overlaps from both sides and fills it.
  const ArtCase cases[] = {
      {"1x1 frame",
       [](fw::Graphics& g) { g.DrawRect(1, 1, 6, 4); },
       {"........", ".######.", ".#....#.", ".#....#.", ".######.", "........"}},
      {"2x1 pen: sides two wide",
       [](fw::Graphics& g) {
         Pen(2, 1)(g);
         g.DrawRect(0, 0, 8, 5);
       },
       {"########", "##....##", "##....##", "##....##", "########"}},
      {"1x2 pen: top and bottom two high",
       [](fw::Graphics& g) {
         Pen(1, 2)(g);
         g.DrawRect(0, 0, 6, 6);
       },
       {"######", "######", "#....#", "#....#", "######", "######"}},
      {"pen as wide as half the box fills it",
       [](fw::Graphics& g) {
         Pen(2, 2)(g);
         g.DrawRect(1, 0, 4, 3);
       },
       {".####.", ".####.", ".####."}},
      {"fill covers exactly the box",
       [](fw::Graphics& g) { g.FillRect(2, 1, 3, 2); },
       {"......", "..###.", "..###.", "......"}},
      {"1x1 box is one pixel", [](fw::Graphics& g) { g.DrawRect(1, 1, 1, 1); }, {"...", ".#.", "..."}},
      {"empty and negative sizes draw nothing",
       [](fw::Graphics& g) {
         // Zero or negative widths and heights draw nothing for every shape. A negative width is
         // not turned into a box to the left.
         g.FillRect(1, 1, 0, 3);
         g.FillRect(1, 1, 3, -1);
         g.DrawRect(3, 1, -3, 2);
         g.DrawOval(0, 0, 0, 5);
         g.FillOval(0, 0, -4, -4);
         g.DrawRoundRect(0, 0, 4, 0, 2, 2);
         g.FillRoundRect(0, 0, -1, 3, 2, 2);
       },
       {"....", "....", "...."}},
      {"a zero pen draws no frame or line",
       [](fw::Graphics& g) {
         // A pen of zero width or zero height suppresses frames, lines and oval outlines.
         Pen(0, 1)(g);
         g.DrawRect(0, 0, 4, 3);
         g.DrawLine(0, 1, 3, 1);
         Pen(1, 0)(g);
         g.DrawOval(0, 0, 4, 3);
       },
       {"....", "....", "...."}},
  };
  for (const ArtCase& c : cases) ExpectArt(c);
}

TEST(ImageGraphics, LinesFollowBresenhamWithThePenAtTheTopLeft) {
  const ArtCase cases[] = {
      {"shallow", [](fw::Graphics& g) { g.DrawLine(0, 0, 5, 2); }, {"##....", "..##..", "....##"}},
      {"shallow reversed", [](fw::Graphics& g) { g.DrawLine(5, 2, 0, 0); }, {"##....", "..##..", "....##"}},
      {"shallow rising", [](fw::Graphics& g) { g.DrawLine(0, 2, 5, 0); }, {"....##", "..##..", "##...."}},
      {"steep", [](fw::Graphics& g) { g.DrawLine(1, 0, 2, 4); }, {".#..", ".#..", "..#.", "..#.", "..#."}},
      {"steep reversed",
       [](fw::Graphics& g) { g.DrawLine(2, 4, 1, 0); },
       {".#..", ".#..", "..#.", "..#.", "..#."}},
      {"diagonal", [](fw::Graphics& g) { g.DrawLine(3, 0, 0, 3); }, {"...#", "..#.", ".#..", "#..."}},
      {"horizontal includes both ends",
       [](fw::Graphics& g) { g.DrawLine(1, 1, 3, 1); },
       {".....", ".###.", "....."}},
      {"a point", [](fw::Graphics& g) { g.DrawLine(1, 1, 1, 1); }, {"...", ".#.", "..."}},
      {"4x3 pen stamps its rectangle at a point",
       [](fw::Graphics& g) {
         Pen(4, 3)(g);
         g.DrawLine(1, 1, 1, 1);
       },
       {"......", ".####.", ".####.", ".####.", "......"}},
      {"2x2 pen along a horizontal line",
       [](fw::Graphics& g) {
         // Stamps at x 0 to 3 with a width of 2 reach x 4, which gives five columns on two rows.
         Pen(2, 2)(g);
         g.DrawLine(0, 0, 3, 0);
       },
       {"#####.", "#####.", "......"}},
      {"2x2 pen along a diagonal",
       [](fw::Graphics& g) {
         // The 2x2 stamps at (0,0), (1,1) and (2,2) combine into the staircase.
         Pen(2, 2)(g);
         g.DrawLine(2, 2, 0, 0);
       },
       {"##...", "###..", ".###.", "..##.", "....."}},
      {"1x3 pen along a vertical line",
       [](fw::Graphics& g) {
         // Stamps at y 0 and y 1, each three high, cover rows 0 to 3.
         Pen(1, 3)(g);
         g.DrawLine(1, 0, 1, 1);
       },
       {".#.", ".#.", ".#.", ".#.", "..."}},
  };
  for (const ArtCase& c : cases) ExpectArt(c);
}

// Properties every line must have, over many directions and pens: the same pixels in
// both directions, the pen rectangle at both end points, nothing outside the bounding
// box of the two stamps, and one step per pixel of the longer axis.
TEST(ImageGraphics, LinesAreTheSameBothWaysAndStayInTheirStampBox) {
  // The pens include 4x3 and 1x4, so a mistake that swaps width and height would show.
  const std::pair<int, int> pens[] = {{1, 1}, {5, 5}, {4, 3}, {1, 4}};
  // The end points cover shallow, steep, diagonal, vertical and horizontal lines in every
  // direction. The largest coordinate, 31, plus the largest pen, 5, stays within the 40x40
  // picture.
  const int ends[][4] = {{2, 3, 30, 9},  {2, 3, 9, 30},  {30, 3, 2, 11},  {5, 30, 11, 2},
                         {2, 2, 30, 30}, {3, 20, 31, 7}, {16, 2, 16, 30}, {2, 16, 30, 16}};
  for (auto [pw, ph] : pens) {
    for (const auto& e : ends) {
      SCOPED_TRACE(testing::Message() << "pen " << pw << "x" << ph << " line " << e[0] << "," << e[1]
                                      << " to " << e[2] << "," << e[3]);
      fw::PicturePtr forward = fw::Picture::New(40, 40);
      fw::PicturePtr backward = fw::Picture::New(40, 40);
      // The same line is drawn forwards on one picture and backwards on the other.
      for (auto& [pic, flip] : {std::pair{forward, false}, std::pair{backward, true}}) {
        fw::Graphics& g = pic->GetGraphics();
        Pen(pw, ph)(g);
        if (flip) {
          g.DrawLine(e[2], e[3], e[0], e[1]);
        } else {
          g.DrawLine(e[0], e[1], e[2], e[3]);
        }
      }
      EXPECT_EQ(PixelArt(forward->GetGraphics()), PixelArt(backward->GetGraphics()));
      fw::Graphics& g = forward->GetGraphics();
      // Indices 0 and 2 select the start point and the end point. The pen rectangle must be fully
      // black at both.
      for (int k : {0, 2}) {
        for (int dy = 0; dy < ph; ++dy) {
          for (int dx = 0; dx < pw; ++dx) EXPECT_EQ(g.Pixel(e[k] + dx, e[k + 1] + dy), fw::Color(0, 0, 0));
        }
      }
      // The right and bottom bounds are exclusive. For 2,3 to 30,9 with a 4x3 pen, x lies in [2,
      // 34) and y lies in [3, 12).
      int left = std::min(e[0], e[2]), right = std::max(e[0], e[2]) + pw;
      int top = std::min(e[1], e[3]), bottom = std::max(e[1], e[3]) + ph;
      int inked = 0;
      std::set<int> columns, rows;
      for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
          if (g.Pixel(x, y) != fw::Color(0, 0, 0)) continue;
          ++inked;
          columns.insert(x);
          rows.insert(y);
          EXPECT_TRUE(x >= left && x < right && y >= top && y < bottom) << x << "," << y;
        }
      }
      // With a 1x1 pen, 2,3 to 30,9 spans 29 columns and 7 rows. It must ink exactly 29 pixels,
      // touching every column and every row.
      if (pw == 1 && ph == 1) {
        EXPECT_EQ(inked, std::max(right - left, bottom - top));
        EXPECT_EQ(static_cast<int>(columns.size()), right - left);
        EXPECT_EQ(static_cast<int>(rows.size()), bottom - top);
      }
    }
  }
}

TEST(ImageGraphics, OvalsAndRoundRectanglesMatchTheirDrawings) {
  // The 7x5 filled oval loses one pixel at each corner. Its frame is the same outline with the
  // inside left white.
  const ArtCase cases[] = {
      {"filled oval",
       [](fw::Graphics& g) { g.FillOval(0, 0, 7, 5); },
       {".#####.", "#######", "#######", "#######", ".#####."}},
      {"oval frame",
       [](fw::Graphics& g) { g.DrawOval(0, 0, 7, 5); },
       {".#####.", "#.....#", "#.....#", "#.....#", ".#####."}},
      {"circle frame",
       [](fw::Graphics& g) { g.DrawOval(1, 1, 8, 8); },
       {"..........", "...####...", "..#....#..", ".#......#.", ".#......#.", ".#......#.", ".#......#.",
        "..#....#..", "...####...", ".........."}},
      {"oval frame with a 2x1 pen",
       [](fw::Graphics& g) {
         // The pen lies inside the box: the sides are two wide, and the top and bottom stay one
         // high.
         Pen(2, 1)(g);
         g.DrawOval(0, 0, 9, 5);
       },
       {"..#####..", "##.....##", "##.....##", "##.....##", "..#####.."}},
      {"1x1 oval", [](fw::Graphics& g) { g.DrawOval(1, 1, 1, 1); }, {"...", ".#.", "..."}},
      {"filled round rectangle",
       [](fw::Graphics& g) { g.FillRoundRect(0, 0, 8, 6, 4, 4); },
       {".######.", "########", "########", "########", "########", ".######."}},
      {"round rectangle frame",
       [](fw::Graphics& g) { g.DrawRoundRect(0, 0, 8, 6, 4, 4); },
       {".######.", "#......#", "#......#", "#......#", "#......#", ".######."}},
      {"round rectangle without corners is a rectangle",
       [](fw::Graphics& g) { g.DrawRoundRect(0, 0, 5, 3, 0, 0); },
       {"#####", "#...#", "#####"}},
  };
  for (const ArtCase& c : cases) ExpectArt(c);
}

// This collects only the exactly black pixels, which are the drawn ones on a white picture.
std::set<std::pair<int, int>> Inked(const fw::Graphics& g) {
  std::set<std::pair<int, int>> s;
  for (int y = 0; y < g.Height(); ++y) {
    for (int x = 0; x < g.Width(); ++x) {
      if (g.Pixel(x, y) == fw::Color(0, 0, 0)) s.insert({x, y});
    }
  }
  return s;
}

// This is a flood fill over the eight neighbours, starting from the first pixel. It returns true
// when every pixel is reached, and an empty set counts as connected.
bool EightConnected(const std::set<std::pair<int, int>>& s) {
  if (s.empty()) return true;
  std::set<std::pair<int, int>> seen{*s.begin()};
  std::vector<std::pair<int, int>> todo{*s.begin()};
  while (!todo.empty()) {
    auto [x, y] = todo.back();
    todo.pop_back();
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        std::pair<int, int> n{x + dx, y + dy};
        // insert(...).second is true only on the first visit, so each pixel is queued at most
        // once.
        if (s.count(n) != 0 && seen.insert(n).second) todo.push_back(n);
      }
    }
  }
  return seen.size() == s.size();
}

// For many boxes and pens: ovals and round rectangles are mirror-symmetric, stay in
// their box and touch all four sides; the frame lies within the fill; a 1x1 frame is
// one connected ring.
TEST(ImageGraphics, OvalsAreSymmetricInsideTheirBoxAndFramesLieInTheFill) {
  struct Shape {
    int w, h, pw, ph, ow, oh;  // ow < 0: an oval; otherwise a round rectangle
  };
  // The shapes include a 2x2 box, odd and even sizes, thick and non-square pens, and corner sizes
  // larger than the box, such as 30x30 corners on a 21x13 box.
  const Shape shapes[] = {{2, 2, 1, 1, -1, -1},   {3, 7, 1, 1, -1, -1},   {10, 4, 1, 1, -1, -1},
                          {31, 17, 1, 1, -1, -1}, {64, 64, 1, 1, -1, -1}, {40, 25, 5, 5, -1, -1},
                          {33, 20, 4, 3, -1, -1}, {50, 30, 1, 1, 12, 8},  {50, 30, 5, 5, 2, 2},
                          {21, 13, 3, 2, 30, 30}, {64, 9, 1, 1, -1, -1}};
  for (const Shape& s : shapes) {
    SCOPED_TRACE(testing::Message() << s.w << "x" << s.h << " pen " << s.pw << "x" << s.ph << " corner "
                                    << s.ow);
    // A margin of three columns and two rows on each side makes any ink outside the box visible.
    const int x0 = 3, y0 = 2;
    fw::PicturePtr frame = fw::Picture::New(s.w + 6, s.h + 4);
    fw::PicturePtr fill = fw::Picture::New(s.w + 6, s.h + 4);
    fw::Graphics& fg = frame->GetGraphics();
    Pen(s.pw, s.ph)(fg);
    if (s.ow < 0) {
      fg.DrawOval(x0, y0, s.w, s.h);
      fill->GetGraphics().FillOval(x0, y0, s.w, s.h);
    } else {
      fg.DrawRoundRect(x0, y0, s.w, s.h, s.ow, s.oh);
      fill->GetGraphics().FillRoundRect(x0, y0, s.w, s.h, s.ow, s.oh);
    }
    for (const fw::PicturePtr& pic : {frame, fill}) {
      auto inked = Inked(pic->GetGraphics());
      int minX = INT_MAX, maxX = INT_MIN, minY = INT_MAX, maxY = INT_MIN;
      for (auto [x, y] : inked) {
        minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y),
        maxY = std::max(maxY, y);
        // This mirrors across the box's centre. With x0 3 and w 10, x 3 pairs with x 12.
        EXPECT_EQ(inked.count({2 * x0 + s.w - 1 - x, y}), 1u) << "mirror of " << x << "," << y;
        EXPECT_EQ(inked.count({x, 2 * y0 + s.h - 1 - y}), 1u) << "mirror of " << x << "," << y;
      }
      // The ink must reach all four sides of the box and go no further.
      EXPECT_EQ(minX, x0);
      EXPECT_EQ(maxX, x0 + s.w - 1);
      EXPECT_EQ(minY, y0);
      EXPECT_EQ(maxY, y0 + s.h - 1);
    }
    auto frameSet = Inked(fg), fillSet = Inked(fill->GetGraphics());
    // Every frame pixel must also appear in the fill of the same box.
    for (const auto& p : frameSet) EXPECT_EQ(fillSet.count(p), 1u) << p.first << "," << p.second;
    // Connectivity is checked only for 1x1 pens, because thicker rings are not required to pass
    // it.
    if (s.pw == 1 && s.ph == 1) {
      EXPECT_TRUE(EightConnected(frameSet)) << PixelArtText(fg);
    }
    // The pen lies inside: at the middle row the frame is exactly pw pixels thick at the
    // left, at the middle column exactly ph pixels at the top (when the box is big enough).
    if (s.w > 4 * s.pw && s.h > 4 * s.ph) {
      int midY = y0 + s.h / 2, midX = x0 + s.w / 2;
      int left = 0;
      while (fg.Pixel(x0 + left, midY) == fw::Color(0, 0, 0)) ++left;
      int top = 0;
      while (fg.Pixel(midX, y0 + top) == fw::Color(0, 0, 0)) ++top;
      EXPECT_EQ(left, s.pw);
      EXPECT_EQ(top, s.ph);
    }
  }
}

TEST(ImageGraphics, PolygonsFillPixelCentresByTheEvenOddRule) {
  const ArtCase cases[] = {
      {"triangle",
       [](fw::Graphics& g) {
         // The coordinate pairs follow the first element: here (0,0), (6,0) and (0,4). Row 0's
         // centre line y 0.5 meets the slanted edge at x 5.25, so centres 0.5 to 4.5 are filled,
         // five pixels. At y 3.5 the edge is at x 0.75, which leaves one pixel.
         g.FillPolygon({0, 0, 0, 6, 0, 0, 4});
       },
       {"#####.", "####..", "##....", "#....."}},
      {"rectangle as a polygon fills like FillRect",
       [](fw::Graphics& g) {
         // The corners (1,1) to (4,3) enclose the centres of x 1 to 3 and y 1 to 2, the same as
         // FillRect(1, 1, 3, 2).
         g.FillPolygon({0, 1, 1, 4, 1, 4, 3, 1, 3});
       },
       {".....", ".###.", ".###.", "....."}},
      {"self-crossing bow tie",
       [](fw::Graphics& g) {
         // The edges cross in the middle, and the even-odd rule leaves the region between the
         // crossings empty.
         g.FillPolygon({0, 0, 0, 6, 4, 6, 0, 0, 4});
       },
       {"#....#", "##..##", "##..##", "#....#"}},
      {"fewer than three points fill nothing",
       [](fw::Graphics& g) {
         g.FillPolygon({0, 0, 0, 4, 3});
       },
       {"....", "....", "...."}},
      {"a dangling coordinate is ignored",
       [](fw::Graphics& g) {
         // The trailing 7 has no partner and is dropped, so the polygon is the triangle (0,0),
         // (3,0), (0,3).
         g.FillPolygon({0, 0, 0, 3, 0, 0, 3, 7});
       },
       {"##..", "#...", "....", "...."}},
      {"outline closes back to the first point",
       [](fw::Graphics& g) {
         // The last edge, from (4,3) back to (0,0), is drawn as well, which produces the diagonal.
         g.DrawPolygon({0, 0, 0, 4, 0, 4, 3});
       },
       {"#####", ".#..#", "..###", "....#"}},
  };
  for (const ArtCase& c : cases) ExpectArt(c);
}

TEST(ImageGraphics, PolygonEvenOddLeavesTheStarsCentreEmpty) {
  fw::PicturePtr pic = fw::Picture::New(50, 50);
  fw::Graphics& g = pic->GetGraphics();
  // A pentagram drawn in one stroke: its centre is crossed twice, so it stays empty.
  g.FillPolygon({0, 25, 2, 39, 45, 2, 17, 48, 17, 11, 45});
  // These are the centre of the star and a point inside each of three of its tips.
  EXPECT_EQ(g.Pixel(25, 26), fw::Color(255, 255, 255));
  EXPECT_EQ(g.Pixel(25, 8), fw::Color(0, 0, 0));   // upper point
  EXPECT_EQ(g.Pixel(6, 18), fw::Color(0, 0, 0));   // left point
  EXPECT_EQ(g.Pixel(37, 42), fw::Color(0, 0, 0));  // lower right point
}

// Shapes partly or far outside draw their visible part and nothing else; absurd
// coordinates neither crash nor take long (the sanitizers watch every write).
TEST(ImageGraphics, DrawingClipsAtTheEdges) {
  // FillRect(-5, -5, 8, 7) covers x -5 to 2 and y -5 to 1, so its visible part is 3x2. The
  // plane-wide line passes through the surface on its diagonal.
  const ArtCase cases[] = {
      {"rectangle over the top left",
       [](fw::Graphics& g) { g.FillRect(-5, -5, 8, 7); },
       {"###...", "###...", "......"}},
      {"frame over the bottom right",
       [](fw::Graphics& g) { g.DrawRect(3, 1, 10, 10); },
       {"......", "...###", "...#..", "...#.."}},
      {"line across the whole plane",
       [](fw::Graphics& g) { g.DrawLine(-1000000000, -1000000000, 1000000000, 1000000000); },
       {"#...", ".#..", "..#.", "...#"}},
      {"wide pen starting off the left edge",
       [](fw::Graphics& g) {
         // Stamps three wide from x -2 to x 1 reach x 3, so x 0 to 3 stay visible.
         Pen(3, 1)(g);
         g.DrawLine(-2, 1, 1, 1);
       },
       {"......", "####..", "......"}},
      {"huge oval covers the surface",
       [](fw::Graphics& g) { g.FillOval(-1000000000, -1000000000, 2000000000, 2000000000); },
       {"###", "###"}},
      {"extreme values draw nothing visible",
       [](fw::Graphics& g) {
         // These coordinates sit at the ends of the int range, where sums such as x plus width
         // exceed it. Nothing must be inked, including by the two SetPixel calls just outside the
         // 3x2 surface.
         g.DrawLine(INT_MIN, INT_MIN, INT_MIN, INT_MAX);
         g.DrawLine(INT_MAX, INT_MAX, INT_MAX, INT_MAX);
         g.FillRect(INT_MAX, INT_MAX, INT_MAX, INT_MAX);
         g.DrawRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
         g.DrawOval(INT_MAX - 1, 0, INT_MAX, INT_MAX);
         g.FillRoundRect(INT_MIN, 0, 10, 10, INT_MAX, INT_MIN);
         g.FillPolygon({0, INT_MIN, INT_MIN, INT_MAX, INT_MIN, INT_MAX, -5});
         g.DrawPolygon({0, INT_MAX, INT_MAX, INT_MIN, INT_MAX});
         g.SetPixel(-1, 0, fw::Color(0, 0, 0));
         g.SetPixel(3, 0, fw::Color(0, 0, 0));
       },
       {"...", "..."}},
  };
  auto start = std::chrono::steady_clock::now();
  for (const ArtCase& c : cases) ExpectArt(c);
  // The bound covers all cases together, so drawing that walked each off-surface step of the
  // plane-wide line would exceed it.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

// Drawing on a null QImage is ignored. Pixel reads back black, text metrics stay positive, and the
// image stays null.
TEST(ImageGraphics, ANullTargetIgnoresEverything) {
  QImage none;
  fw::ImageGraphics g(&none);
  EXPECT_EQ(g.Width(), 0);
  g.FillRect(0, 0, 5, 5);
  g.DrawLine(0, 0, 5, 5);
  g.DrawOval(0, 0, 5, 5);
  g.FillPolygon({0, 0, 0, 5, 0, 0, 5});
  g.ClearRect(0, 0, 5, 5);
  g.DrawPicture(fw::Picture::New(3, 3), 0, 0);
  g.DrawString("text", 0, 10, 20);
  g.SetPixel(0, 0, fw::Color(1, 2, 3));
  EXPECT_EQ(g.Pixel(0, 0), fw::Color(0, 0, 0));
  EXPECT_GT(g.StringWidth("text"), 0);
  EXPECT_GT(g.TextHeight(), 0);
  EXPECT_TRUE(none.isNull());
}

TEST(ImageGraphics, ColoursReadBackExactly) {
  const fw::Color colours[] = {fw::Color(0, 0, 0),       fw::Color(255, 255, 255), fw::Color(1, 2, 3),
                               fw::Color(254, 253, 252), fw::Color(127, 128, 129), fw::Color(255, 0, 0)};
  // The layer starts fully transparent in a premultiplied format.
  QImage layer(4, 4, QImage::Format_ARGB32_Premultiplied);
  layer.fill(0u);
  fw::ImageGraphics layerGraphics(&layer);
  fw::PicturePtr pic = fw::Picture::New(4, 4);
  for (fw::Color c : colours) {
    // Each primitive inks one pixel of row 0: FillRect at x 0, the point line at x 1, the 1x1 oval
    // at x 2, and the polygon (3,0) to (4,1) at x 3.
    for (fw::Graphics* g : {&pic->GetGraphics(), static_cast<fw::Graphics*>(&layerGraphics)}) {
      g->ForeColor = c;
      g->FillRect(0, 0, 1, 1);
      g->DrawLine(1, 0, 1, 0);
      g->FillOval(2, 0, 1, 1);
      g->FillPolygon({0, 3, 0, 4, 0, 4, 1, 3, 1});
      g->SetPixel(0, 1, c);
      for (int x = 0; x < 4; ++x) EXPECT_EQ(g->Pixel(x, 0), c) << x << " colour " << c.Hex();
      EXPECT_EQ(g->Pixel(0, 1), c);
    }
    // The picture's RGB surface must show the same colour as its graphics.
    EXPECT_EQ(pic->GetRGBSurface().Pixel(2, 0), c);
    // The drawn pixels must have an alpha of 255 even though the layer started transparent.
    EXPECT_EQ(qAlpha(layer.pixel(2, 0)), 255) << "drawing on a layer is opaque";
  }
  // Reading outside the surface gives black.
  EXPECT_EQ(pic->GetGraphics().Pixel(-1, 0), fw::Color(0, 0, 0));
  EXPECT_EQ(pic->GetGraphics().Pixel(0, 4), fw::Color(0, 0, 0));
}

TEST(ImageGraphics, ClearRectPaintsWhiteOnPicturesAndClearsLayers) {
  fw::PicturePtr pic = fw::Picture::New(4, 3);
  fw::Graphics& g = pic->GetGraphics();
  g.FillRect(0, 0, 4, 3);
  // The height of 5 runs past the bottom and is clipped. The cleared pixels become white on a
  // picture.
  g.ClearRect(1, 1, 2, 5);
  EXPECT_EQ(PixelArtText(g), Joined({"####", "#..#", "#..#"}));

  QImage layer(4, 3, QImage::Format_ARGB32_Premultiplied);
  layer.fill(0u);
  fw::ImageGraphics lg(&layer);
  lg.ForeColor = fw::Color(10, 20, 30);
  lg.FillRect(0, 0, 4, 3);
  // This covers x -1 to 1, so only x 0 and 1 on row 1 become transparent.
  lg.ClearRect(-1, 1, 3, 1);
  for (int x = 0; x < 4; ++x) {
    EXPECT_EQ(qAlpha(layer.pixel(x, 0)), 255);
    EXPECT_EQ(qAlpha(layer.pixel(x, 1)), x < 2 ? 0 : 255) << x;
  }
}

// The rows and columns that hold pixels of exactly colour c, or with `anyInk` of any
// colour but white (small antialiased glyphs may have no pixel of the exact colour).
struct InkBox {
  // These starting values make the box count as empty until some pixel matches.
  int top = INT_MAX, bottom = INT_MIN, left = INT_MAX, right = INT_MIN;
  bool empty() const { return top > bottom; }
};

// With anyInk set, every pixel that is not white counts, and c is ignored.
InkBox InkOf(const fw::Graphics& g, fw::Color c, bool anyInk = false) {
  InkBox box;
  for (int y = 0; y < g.Height(); ++y) {
    for (int x = 0; x < g.Width(); ++x) {
      // The condition skips white pixels in anyInk mode and pixels other than c otherwise.
      if (anyInk ? g.Pixel(x, y) == fw::Color(255, 255, 255) : g.Pixel(x, y) != c) continue;
      box.top = std::min(box.top, y), box.bottom = std::max(box.bottom, y);
      box.left = std::min(box.left, x), box.right = std::max(box.right, x);
    }
  }
  return box;
}

TEST(ImageGraphics, StringWidthGrowsWithTextAndSize) {
  fw::PicturePtr pic = fw::Picture::New(10, 10);
  fw::Graphics& g = pic->GetGraphics();
  EXPECT_EQ(g.StringWidth(""), 0);
  int a = g.StringWidth("W"), ab = g.StringWidth("WW"), abc = g.StringWidth("WWW");
  EXPECT_GT(a, 0);
  EXPECT_GT(ab, a);
  EXPECT_GT(abc, ab);
  // A newline splits the text into lines, and only the widest line sets the width.
  EXPECT_EQ(g.StringWidth("two\nlines"), g.StringWidth("lines")) << "the widest line counts";
  int normal = g.StringWidth("Hello");
  int height = g.TextHeight();
  g.TextSize = 12;
  EXPECT_EQ(g.StringWidth("Hello"), normal) << "size 0 is 12 points";
  EXPECT_EQ(g.TextHeight(), height);
  g.TextSize = 24;
  // A size of 24 is twice the default. The test asks for more than 1.5 times the width and height,
  // which leaves room for rounding.
  EXPECT_GT(g.StringWidth("Hello"), normal * 3 / 2);
  EXPECT_GT(g.TextHeight(), height * 3 / 2);
  EXPECT_GT(g.TextAscent(), 12);
  EXPECT_LE(g.TextAscent(), g.TextHeight());
  g.TextSize = 12;
  g.Bold = true;
  EXPECT_GE(g.StringWidth("Hello"), normal);
  // The named font may not be installed, so the test only requires a positive width.
  g.TextFont = "Comic Sans MS";
  EXPECT_GT(g.StringWidth("Hello"), 0);
}

TEST(ImageGraphics, DrawStringInksForeColorAroundTheBaseline) {
  const fw::Color red(255, 0, 0);
  fw::PicturePtr pic = fw::Picture::New(200, 60);
  fw::Graphics& g = pic->GetGraphics();
  g.ForeColor = red;
  g.TextSize = 20;
  // The baseline at 40 leaves room above it for the ascent at size 20 within the 60-pixel height.
  const int x = 10, baseline = 40;
  g.DrawString("HIH", x, baseline);
  InkBox box = InkOf(g, red);
  ASSERT_FALSE(box.empty()) << "no pixel of exactly the fore colour";
  // Capitals stand on the baseline: their ink ends just above it and reaches up to
  // about the ascent.
  EXPECT_LE(box.bottom, baseline);
  EXPECT_GE(box.bottom, baseline - 2);
  EXPECT_GE(box.top, baseline - g.TextAscent());
  EXPECT_LE(box.top, baseline - 10);
  EXPECT_GE(box.left, x);
  EXPECT_LE(box.right, x + g.StringWidth("HIH"));
  // The ink must reach beyond half of the measured width, so StringWidth is not much larger than
  // what is drawn.
  EXPECT_GT(box.right, x + g.StringWidth("HIH") / 2);
  // Nothing of any other colour but white and the antialiased glyph edges appears far
  // from the text.
  for (int y = 0; y < 60; ++y) {
    for (int xx = 0; xx < 200; ++xx) {
      // The allowed region extends 2 pixels past each horizontal end, from 2 pixels above the
      // ascent down to 6 pixels below the baseline.
      if (xx >= x - 2 && xx <= x + g.StringWidth("HIH") + 2 && y >= baseline - g.TextAscent() - 2 &&
          y <= baseline + 6) {
        continue;
      }
      EXPECT_EQ(g.Pixel(xx, y), fw::Color(255, 255, 255)) << xx << "," << y;
    }
  }
}

TEST(ImageGraphics, DrawStringWrapsAtWordsWithLinesTextHeightApart) {
  const fw::Color blue(0, 0, 255);
  fw::PicturePtr pic = fw::Picture::New(300, 200);
  fw::Graphics& g = pic->GetGraphics();
  g.ForeColor = blue;
  const std::string text = "HHH HHH HHH";
  const int oneWord = g.StringWidth("HHH"), twoWords = g.StringWidth("HHH HHH");
  const int th = g.TextHeight();
  const struct {
    int wrap;
    int lines;
  } cases[] = {{0, 1}, {1000, 1}, {twoWords, 2}, {twoWords - 1, 3}, {oneWord, 3}, {1, 3}};
  for (const auto& c : cases) {
    EXPECT_EQ(g.StringHeight(text, c.wrap), c.lines * th) << "wrap " << c.wrap;
    // The picture is cleared between cases, so the ink box shows only this drawing.
    g.ClearRect(0, 0, 300, 200);
    g.DrawString(text, 5, 30, c.wrap);
    InkBox box = InkOf(g, blue, true);
    ASSERT_FALSE(box.empty());
    // The last line's baseline lies (lines - 1) text heights below 30, and the ink must end close
    // to it.
    EXPECT_LE(box.bottom, 30 + (c.lines - 1) * th + 1) << "wrap " << c.wrap;
    EXPECT_GT(box.bottom, 30 + (c.lines - 1) * th - th / 2) << "wrap " << c.wrap;
    if (c.wrap > 0) {
      // A single word wider than the wrap may overflow it, but only up to its own width.
      EXPECT_LE(box.right, 5 + std::max(c.wrap, oneWord)) << "wrap " << c.wrap;
    }
  }
  // Explicit line breaks start new lines, wrapped or not.
  EXPECT_EQ(g.StringHeight("a\nb\r\nc\rd", 0), 4 * th);
  // An empty string still takes one line's height.
  EXPECT_EQ(g.StringHeight("", 0), th);
}

}  // namespace
