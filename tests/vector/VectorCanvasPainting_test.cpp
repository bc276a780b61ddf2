// The drawing picture and the hit-testing picture of the vector canvas, pixel by pixel: one
// shape of each kind (the pen inside boxes, the mask pen two pixels larger, no closing side for
// open paths, curves flattened), the codes of the hit-testing picture (shape indices of any
// size, handles, the rotation mark), the handle numbers and scaled pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "CanvasFixture.h"

namespace {

using namespace vectortest;
using Engine = pd::VectorCanvasEngine;

// The shape under test is number 7: six shapes of kind 0 (never painted) lie under it, so a
// mask value of 7 is its index and not just "the first shape".
void AddAsSeventh(EngineCanvas& c, const ShapeSetup& s) {
  for (int i = 0; i < 6; ++i) c.Add({0, "0,0,199,149"});
  c.Add(s);
}

struct Pixel {
  int x, y;
  fw::Color pic;
  int mask;
};

TEST(VectorCanvasPainting, PicAndMaskOfOneShapeOfEachKind) {
  struct Case {
    const char* what;
    ShapeSetup shape;
    std::vector<Pixel> pixels;
  };
  const Case cases[] = {
      {"rectangle, pen 2, unfilled",
       {2, "10,20,110,70", 2, kRed},
       {{10, 20, kRed, 7}, {109, 20, kRed, 7}, {10, 69, kRed, 7}, {109, 69, kRed, 7},  // the corners
        {110, 70, kWhite, 0}, {9, 19, kWhite, 0}, {110, 45, kWhite, 0},                  // outside the box
        {11, 21, kRed, 7}, {12, 22, kWhite, 7}, {13, 23, kWhite, 7},                     // mask pen 4 inside
        {14, 24, kWhite, 0}, {60, 45, kWhite, 0}}},                                      // unfilled inside
      {"oval, filled",
       {3, "10,20,110,70", 1, kBlack, true, kGreen},
       {{60, 45, kGreen, 7}, {10, 45, kBlack, 7}, {9, 45, kWhite, 0}, {60, 20, kBlack, 7}, {60, 69, kBlack, 7},
        {10, 20, kWhite, 0}, {109, 69, kWhite, 0}}},
      {"round rectangle, corners (120 + 60) / 12",
       {4, "0,0,120,60", 1, kBlue},
       {{0, 0, kWhite, 0}, {119, 59, kWhite, 0}, {60, 0, kBlue, 7}, {0, 30, kBlue, 7}, {119, 30, kBlue, 7},
        {2, 30, kWhite, 7}, {3, 30, kWhite, 0}, {60, 2, kWhite, 7}, {60, 3, kWhite, 0}, {60, 30, kWhite, 0}}},
      {"open path, fill asked for but never painted, no closing side",
       {6, "5,5,50,5,50,40", 1, kBlack, true, kBlue},
       {{5, 5, kBlack, 7}, {27, 5, kBlack, 7}, {50, 22, kBlack, 7}, {27, 7, kWhite, 7}, {27, 8, kWhite, 0},
        {4, 5, kWhite, 0}, {27, 22, kWhite, 0}, {40, 10, kWhite, 0}}},
      {"closed path: a curve and the straight side back",
       {5, "*10,50,30,10,80,10,100,50", 1, kRed},
       {{55, 20, kRed, 7}, {49, 20, kRed, 7}, {55, 19, kWhite, 0}, {55, 22, kWhite, 7}, {55, 23, kWhite, 0},
        {55, 50, kRed, 7}, {10, 50, kRed, 7}, {100, 50, kRed, 7}, {55, 35, kWhite, 0}}},
  };
  for (const Case& c : cases) {
    EngineCanvas canvas;
    AddAsSeventh(canvas, c.shape);
    canvas.RenderToPicture();
    for (const Pixel& p : c.pixels) {
      EXPECT_EQ(canvas.PicAt(p.x, p.y).Hex(), p.pic.Hex()) << c.what << " pic at " << p.x << "," << p.y;
      EXPECT_EQ(canvas.GetShapeUnder(p.x, p.y), p.mask) << c.what << " mask at " << p.x << "," << p.y;
    }
  }
}

TEST(VectorCanvasPainting, AnEmptyDrawingIsWhiteWithAnEmptyMaskAndBlockedRendersChangeNothing) {
  EngineCanvas canvas;
  canvas.RenderToPicture();
  for (auto [x, y] : {std::pair{0, 0}, {199, 149}, {100, 75}}) {
    EXPECT_EQ(canvas.PicAt(x, y).Hex(), kWhite.Hex());
    EXPECT_EQ(canvas.GetShapeUnder(x, y), 0);
  }
  canvas.Add({2, "10,10,50,30", 1, kRed, true, kRed});
  canvas.BezHandle = {0, 1, 2, 3, 4, 5};
  canvas.BlockRefresh = true;
  canvas.RenderToPicture();
  EXPECT_EQ(canvas.BezHandle.size(), 1u) << "the curve handles are emptied first";
  EXPECT_EQ(canvas.PicAt(20, 20).Hex(), kWhite.Hex());
  EXPECT_EQ(canvas.GetShapeUnder(20, 20), 0);
}

TEST(VectorCanvasPainting, HitTestingNamesTheTopmostShapeWhateverTheNumberOfShapes) {
  // 300 filled 5 x 5 squares side by side, and one big unfilled rectangle on top of them all.
  EngineCanvas canvas;
  auto at = [](int i) { return std::pair{5 + (i % 20) * 9, 5 + (i / 20) * 9}; };
  for (int i = 1; i <= 300; ++i) {
    const auto [x, y] = at(i);
    canvas.Add({2, std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(x + 5) + "," +
                       std::to_string(y + 5),
                1, kBlack, true, kBlack});
  }
  canvas.Add({2, "0,0,200,150", 1});
  canvas.RenderToPicture();
  for (int i : {1, 19, 253, 254, 255, 256, 299, 300}) {
    EXPECT_EQ(canvas.GetShapeUnder(at(i).first + 2, at(i).second + 2), i) << "shape " << i;
  }
  EXPECT_EQ(canvas.GetShapeUnder(0, 75), 301) << "the outline on top wins";
  EXPECT_EQ(canvas.GetShapeUnder(20, 7), 0) << "between the squares";

  // Shapes 254 and 255 are shapes like any other: a press selects them.
  for (int i : {254, 255}) {
    canvas.curTool = canvas.ToolArrow;
    EXPECT_TRUE(canvas.MouseDown(at(i).first + 2, at(i).second + 2, {}));
    canvas.MouseUp(at(i).first + 2, at(i).second + 2);
    EXPECT_EQ(canvas.curShape, i);
    EXPECT_EQ(canvas.selected.back(), i);
  }
}

TEST(VectorCanvasPainting, HandlesAreMarkedInTheMaskAndNumberedByQuadrantOrPoint) {
  struct Case {
    ShapeSetup shape;
    std::vector<std::pair<int, int>> squares;  // handle points: code 255 around them
    std::vector<std::pair<int, int>> bare;     // points of the list that get no square
    std::vector<std::tuple<int, int, int>> numbers;
  };
  const Case cases[] = {
      {{2, "10,10,50,30"}, {{10, 10}, {50, 10}, {10, 30}, {50, 30}}, {},
       {{10, 10, 1}, {50, 10, 2}, {10, 30, 3}, {50, 30, 4}, {30, 20, 1}, {31, 21, 4}}},
      {{1, "10,10,60,60"}, {{10, 10}, {60, 60}}, {}, {{62, 58, 2}, {63, 60, 0}, {8, 12, 1}}},
      {{5, "*10,40,30,10,80,10,100,40,50,80"},
       {{10, 40}, {100, 40}, {50, 80}},
       {{30, 10}, {80, 10}},
       {{30, 10, 2}, {100, 40, 4}, {51, 79, 5}}},
  };
  for (const Case& c : cases) {
    EngineCanvas canvas;
    canvas.Add(c.shape);
    canvas.curShape = 1;
    canvas.RenderToPicture();
    const fw::PicturePtr rendered = fw::Picture::New(200, 150);
    rendered->GetGraphics().DrawPicture(canvas.pic, 0, 0);
    canvas.DrawShapeHandles(1);
    for (auto [x, y] : c.squares) {
      for (auto [dx, dy] : {std::pair{-2, -2}, {2, 2}, {0, 0}}) {
        EXPECT_EQ(canvas.GetShapeUnder(x + dx, y + dy), Engine::kHandleCode) << c.shape.coord << " " << x << "," << y;
        EXPECT_EQ(canvas.ScreenAt(x + dx, y + dy).Hex(), kBlack.Hex());
      }
      EXPECT_NE(canvas.GetShapeUnder(x + 3, y + 3), Engine::kHandleCode);
      EXPECT_EQ(canvas.PicAt(x - 2, y - 2).Hex(), rendered->GetGraphics().Pixel(x - 2, y - 2).Hex())
          << "pic never gets handles";
    }
    for (auto [x, y] : c.bare) EXPECT_NE(canvas.GetShapeUnder(x, y), Engine::kHandleCode);
    for (auto [x, y, number] : c.numbers) {
      EXPECT_EQ(canvas.GetHandleUnder(x, y), number) << c.shape.coord << " at " << x << "," << y;
    }
  }
}

// A curve handle's mark is a filled diamond: the 13 pixels at most 2 from the control point,
// counted along the axes, are grey and the ring just outside is not (the anchor is the control
// point itself here, so the line to it adds no pixel); the mask gets the white disc.
TEST(VectorCanvasPainting, ACurveHandleIsAFilledDiamondOfThirteenPixels) {
  EngineCanvas canvas;
  canvas.RenderToPicture();
  constexpr int cx = 50, cy = 60;
  canvas.DrawBezHandle(cx, cy, cx, cy);
  int grey = 0;
  for (int y = cy - 4; y <= cy + 4; ++y) {
    for (int x = cx - 4; x <= cx + 4; ++x) {
      const bool inside = std::abs(x - cx) + std::abs(y - cy) <= 2;
      const fw::Color shown = canvas.ScreenAt(x, y);
      EXPECT_EQ(shown.Hex(), (inside ? fw::Color(180, 180, 180) : kWhite).Hex()) << x << "," << y;
      grey += shown == fw::Color(180, 180, 180);
    }
  }
  EXPECT_EQ(grey, 13);
  EXPECT_EQ(canvas.GetShapeUnder(cx, cy), Engine::kHandleCode);
}

TEST(VectorCanvasPainting, RefreshShowsTheSelectionsHandlesCurveHandlesAndTheRotationMark) {
  EngineCanvas canvas;
  canvas.Add({5, "*10,40,30,10,80,10,100,40,50,80"});
  canvas.curShape = 1;
  canvas.RenderToPicture();
  ASSERT_EQ(canvas.BezHandle.size(), 11u) << "two curve handles of five numbers";
  canvas.RefreshInto(canvas.screen->GetGraphics());
  EXPECT_EQ(canvas.GetShapeUnder(30, 10), Engine::kHandleCode) << "the control point's disc";
  // Both control points carry the whole diamond.
  for (auto [cx, cy] : {std::pair{30, 10}, {80, 10}}) {
    for (int dy = -2; dy <= 2; ++dy) {
      for (int dx = std::abs(dy) - 2; dx <= 2 - std::abs(dy); ++dx) {
        EXPECT_EQ(canvas.ScreenAt(cx + dx, cy + dy).Hex(), fw::Color(180, 180, 180).Hex()) << cx + dx << "," << cy + dy;
      }
    }
  }
  EXPECT_EQ(canvas.ScreenAt(8, 42).Hex(), kBlack.Hex()) << "an anchor's square";

  // Into another picture only pic goes; the handles stay on the screen.
  fw::PicturePtr other = fw::Picture::New(200, 150);
  other->GetGraphics().ForeColor = kRed;
  other->GetGraphics().FillRect(0, 0, 200, 150);
  canvas.RefreshInto(other->GetGraphics());
  EXPECT_EQ(other->GetGraphics().Pixel(10, 40).Hex(), kBlack.Hex()) << "the outline";
  EXPECT_EQ(other->GetGraphics().Pixel(8, 38).Hex(), kWhite.Hex()) << "no handle square";

  // The rotation mark at (100, 100): ticks out to 6 pixels, the circle over 97 to 103.
  fw::PicturePtr mark = fw::Picture::New(200, 150);
  canvas.DrawRotationCenter(mark->GetGraphics(), 100, 100, 128);
  const fw::Color grey(128, 128, 128);
  for (auto [x, y] : {std::pair{100, 100}, {94, 100}, {106, 100}, {100, 94}, {100, 106}, {97, 100}, {103, 100}}) {
    EXPECT_EQ(mark->GetGraphics().Pixel(x, y).Hex(), grey.Hex()) << x << "," << y;
  }
  EXPECT_EQ(mark->GetGraphics().Pixel(93, 100).Hex(), kWhite.Hex());
  EXPECT_EQ(mark->GetGraphics().Pixel(101, 101).Hex(), kWhite.Hex());
}

TEST(VectorCanvasPainting, ScaledPicturesAreFilledAndLeaveTheCanvasAsItWas) {
  EngineCanvas canvas;
  canvas.Add({2, "20,20,100,60", 2, kRed, true, kBlue});
  canvas.curShape = 1;
  canvas.RenderToPicture();
  const fw::PicturePtr before = canvas.pic;

  // Unsmoothed at half size: the box (10, 10) to (50, 30), filled, with a pen of 1.
  fw::PicturePtr half = canvas.GetScaledPicture(100, 75, 32, false);
  ASSERT_TRUE(half);
  EXPECT_EQ(half->Width(), 100);
  EXPECT_EQ(half->GetGraphics().Pixel(10, 10).Hex(), kRed.Hex());
  EXPECT_EQ(half->GetGraphics().Pixel(11, 11).Hex(), kBlue.Hex());
  EXPECT_EQ(half->GetGraphics().Pixel(49, 29).Hex(), kRed.Hex());
  EXPECT_EQ(half->GetGraphics().Pixel(50, 30).Hex(), kWhite.Hex());

  // Smoothed: rendered at 200 x 150 and halved, so the one-pixel outline at scale 1 blends.
  canvas.Coord[1] = "21,21,101,61";
  canvas.Bord[1] = 1;
  canvas.fill[1] = false;
  fw::PicturePtr smooth = canvas.GetScaledPicture(100, 75, 32, true);
  ASSERT_TRUE(smooth);
  EXPECT_EQ(smooth->Width(), 100);
  EXPECT_EQ(smooth->GetGraphics().Pixel(10, 20).Hex(), fw::Color(255, 128, 128).Hex()) << "half red";
  EXPECT_EQ(smooth->GetGraphics().Pixel(10, 10).Hex(), fw::Color(255, 191, 191).Hex()) << "the corner: a quarter";
  EXPECT_EQ(smooth->GetGraphics().Pixel(30, 20).Hex(), kWhite.Hex());

  EXPECT_EQ(canvas.pic, before) << "the canvas keeps its picture";
  EXPECT_EQ(canvas.ScaleX, 1.0);
  EXPECT_EQ(canvas.ScreenTarget, &canvas.screen->GetGraphics());
  EXPECT_FALSE(canvas.DrawToScreen) << "the next render goes into pic again";
  canvas.RenderToPicture();
  EXPECT_EQ(canvas.PicAt(21, 40).Hex(), kRed.Hex());
  EXPECT_EQ(canvas.GetShapeUnder(21, 40), 1);
}

}  // namespace
