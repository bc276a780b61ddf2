// Mouse editing of the vector canvas, scripted as the framework delivers the events (a press,
// drags and a release only after a press that answered true), and checked through the drawing
// text; the curve tool's segment search against its tolerance table; a full drawing, which
// takes no more; and the sound behaviour where the old editor went wrong (paths ended by a
// tool change, stale handle marks).
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "CanvasFixture.h"
#include "vector/DrawingText.h"

namespace {

using namespace vectortest;
using namespace std::string_literals;
using Engine = pd::VectorCanvasEngine;

// One event: 't' SetTool(x), 'd' press, 'm' drag, 'u' release, 'v' move; `shift` held.
struct Event {
  char kind;
  int x = 0, y = 0;
  bool shift = false;
};

// Delivers the events as the framework would: drags and the release only after a press
// that answered true.
void Play(EngineCanvas& c, const std::vector<Event>& events) {
  bool held = false;
  for (const Event& e : events) {
    switch (e.kind) {
      case 't': c.SetTool(e.x); break;
      case 'd': held = c.MouseDown(e.x, e.y, {e.shift, false}); break;
      case 'm':
        if (held) c.MouseDrag(e.x, e.y, {e.shift, false});
        break;
      case 'u':
        if (held) c.MouseUp(e.x, e.y);
        held = false;
        break;
      case 'v': c.MouseMove(e.x, e.y, {e.shift, false}); break;
    }
  }
}

// The record of one black, pen-1, unfilled shape in the drawing text.
std::string Record(int kind, const std::string& coord, const std::string& data = "") {
  return std::to_string(kind) + "\0"s + coord + "\0"s + data + "\0" "0-0-0\0" "1\0" "0-0-0\0" "f\1"s;
}

TEST(VectorCanvasGestures, ScriptedGesturesGiveTheDrawingText) {
  struct Case {
    const char* what;
    std::vector<ShapeSetup> before;
    std::vector<Event> events;
    std::string text;
  };
  const Case cases[] = {
      {"a rectangle dragged out", {}, {{'t', 2}, {'d', 10, 20}, {'m', 60, 40}, {'m', 110, 70}, {'u', 110, 70}},
       Record(2, "10,20,110,70")},
      {"a rectangle dragged up and left is put in order",
       {},
       {{'t', 2}, {'d', 110, 70}, {'m', 10, 20}, {'u', 10, 20}},
       Record(2, "10,20,110,70")},
      {"a polygon closed by a press at (12, 11)",
       {},
       {{'t', 5}, {'d', 10, 10}, {'u', 10, 10}, {'d', 100, 10}, {'v', 90, 90}, {'d', 100, 100}, {'d', 12, 11}},
       Record(5, "10,10,100,10,100,100")},
      {"an open polygon closed on its last point",
       {},
       {{'t', 6}, {'d', 10, 10}, {'u', 10, 10}, {'d', 100, 10}, {'d', 100, 100}, {'d', 101, 99}},
       Record(6, "10,10,100,10,100,100")},
      {"a polygon side with Shift lies on a multiple of 45 degrees",
       {},
       {{'t', 5}, {'d', 10, 10}, {'d', 50, 12, true}, {'d', 80, 41, true}, {'d', 10, 10}},
       Record(5, "10,10,50,10,80,40")},
      {"a corner dragged past the opposite one, then put in order",
       {{2, "10,10,50,30"}},
       {{'t', 0}, {'d', 30, 10}, {'u', 30, 10}, {'d', 50, 30}, {'m', 20, 25}, {'m', 5, 5}, {'u', 5, 5}},
       Record(2, "5,5,10,10")},
      {"a rectangle dragged out with Shift is a square on the press corner",
       {},
       {{'t', 2}, {'d', 10, 10}, {'m', 70, 40, true}, {'u', 70, 40}},
       Record(2, "10,10,40,40")},
      {"an oval dragged out with Shift up and left",
       {},
       {{'t', 3}, {'d', 100, 100}, {'m', 40, 70, true}, {'u', 40, 70}},
       Record(3, "70,70,100,100")},
      {"a line with Shift is not constrained", {}, {{'t', 1}, {'d', 10, 10}, {'m', 50, 13, true}, {'u', 50, 13}},
       Record(1, "10,10,50,13")},
      {"freehand keeps points more than 6 pixels apart",
       {},
       {{'t', 8}, {'d', 10, 10}, {'m', 13, 14}, {'m', 16, 18}, {'m', 20, 18}, {'m', 30, 18}, {'u', 30, 18}},
       Record(6, "10,10,16,18,30,18")},
      {"freehand that never gets 6 pixels away is its press point",
       {},
       {{'t', 8}, {'d', 10, 10}, {'m', 14, 14}, {'u', 14, 14}},
       Record(6, "10,10")},
      {"a shape moved away and back is unchanged",
       {{2, "10,10,50,30"}},
       {{'t', 0}, {'d', 30, 10}, {'m', 80, 60}, {'m', 30, 10}, {'u', 30, 10}},
       Record(2, "10,10,50,30")},
      {"a shape moved",
       {{1, "10,10,60,60"}},
       {{'t', 0}, {'d', 35, 35}, {'m', 40, 30}, {'m', 45, 45}, {'u', 45, 45}},
       Record(1, "20,20,70,70")},
      {"the curve tool bends a side and straightens it again",
       {{5, "10,10,100,10,100,100"}},
       {{'t', 0}, {'d', 100, 55}, {'u', 100, 55}, {'t', 10}, {'d', 55, 10}},
       Record(5, "*10,10,10,35,100,35,100,10,100,100")},
      {"... and a press on the curve straightens it",
       {{5, "*10,10,10,35,100,35,100,10,100,100"}},
       {{'t', 0}, {'d', 100, 55}, {'u', 100, 55}, {'t', 10}, {'d', 55, 28}},
       Record(5, "10,10,100,10,100,100")},
      {"the curve tool on a rectangle changes nothing",
       {{2, "10,10,100,100"}},
       {{'t', 0}, {'d', 10, 50}, {'u', 10, 50}, {'t', 10}, {'d', 55, 55}},
       Record(2, "10,10,100,100")},
      {"a tool change ends a polygon as an open one",
       {},
       {{'t', 5}, {'d', 10, 10}, {'d', 100, 10}, {'d', 100, 100}, {'t', 2}},
       Record(6, "10,10,100,10,100,100")},
  };
  for (const Case& c : cases) {
    EngineCanvas canvas;
    for (const ShapeSetup& s : c.before) canvas.Add(s);
    canvas.RenderToPicture();
    Play(canvas, c.events);
    EXPECT_EQ(pd::DrawingText::Save(canvas), c.text) << c.what;
    EXPECT_FALSE(canvas.DrawToScreen) << c.what << ": the next render goes into pic";
  }
}

TEST(VectorCanvasGestures, SelectionRaisesItsEventsAndAPressOnEmptyCanvasClearsIt) {
  EngineCanvas canvas;
  canvas.Add({2, "10,10,50,30"});
  canvas.Add({2, "100,100,150,140"});
  canvas.RenderToPicture();
  Play(canvas, {{'d', 30, 10}, {'u', 30, 10}});
  EXPECT_EQ(canvas.curShape, 1);
  EXPECT_EQ(canvas.selected, std::vector<int>{1});
  EXPECT_EQ(canvas.ended, std::vector<int>{1});
  EXPECT_EQ(canvas.GetShapeUnder(8, 8), Engine::kHandleCode) << "its corner handle, outside the box";
  EXPECT_EQ(canvas.ScreenAt(8, 8).Hex(), kBlack.Hex());

  // On empty canvas: no drag follows, no event, and the handles are gone from the screen and
  // from the hit-testing picture.
  EXPECT_FALSE(canvas.MouseDown(70, 70, {}));
  EXPECT_EQ(canvas.curShape, 0);
  EXPECT_EQ(canvas.GetShapeUnder(8, 8), 0);
  EXPECT_EQ(canvas.ScreenAt(8, 8).Hex(), kWhite.Hex());
  EXPECT_EQ(canvas.selected.size(), 1u);
  EXPECT_EQ(canvas.ended.size(), 1u);

  // A new shape becomes the selection without SelChanged; its release ends with ShapeChanged.
  Play(canvas, {{'t', 3}, {'d', 60, 60}, {'m', 80, 80}, {'u', 80, 80}});
  EXPECT_EQ(canvas.curShape, 3);
  EXPECT_EQ(canvas.selected.size(), 1u);
  EXPECT_EQ(canvas.ended.back(), 3);
  EXPECT_EQ(canvas.GetShapeUnder(58, 58), Engine::kHandleCode);
}

TEST(VectorCanvasGestures, ADragShowsTheOutlineOnTheScreenAndTheReleaseRendersIt) {
  EngineCanvas canvas;
  canvas.Add({2, "10,10,50,30", 1, kRed, true, kBlue});
  canvas.RenderToPicture();
  Play(canvas, {{'d', 30, 20}, {'m', 90, 70}});
  EXPECT_EQ(canvas.ScreenAt(70, 60).Hex(), kRed.Hex()) << "the outline at its new place";
  EXPECT_EQ(canvas.ScreenAt(80, 70).Hex(), kWhite.Hex()) << "filled only when rendered";
  EXPECT_EQ(canvas.ScreenAt(20, 15).Hex(), kBlue.Hex()) << "pic still shows it where it was";
  EXPECT_EQ(canvas.GetShapeUnder(20, 15), 1) << "the mask is only rebuilt at the release";
  canvas.MouseUp(90, 70);
  EXPECT_EQ(canvas.ScreenAt(80, 70).Hex(), kBlue.Hex());
  EXPECT_EQ(canvas.ScreenAt(20, 15).Hex(), kWhite.Hex());
  EXPECT_EQ(canvas.GetShapeUnder(80, 70), 1);
  EXPECT_EQ(canvas.GetShapeUnder(20, 15), 0);
}

// A rectangle or oval dragged out in any of the four directions: while the button is held the
// screen shows its outline over the box the drag spans, and the release puts the corners in
// order and renders that same box into pic and mask.
TEST(VectorCanvasGestures, ABoxDraggedOutInEveryDirectionShowsWhileDraggedAndAfterTheRelease) {
  struct Case {
    int tool;  // 2 rectangle, 3 oval
    int dx, dy;
  };
  const Case cases[] = {{2, 1, 1}, {2, -1, -1}, {2, 1, -1}, {2, -1, 1},
                        {3, 1, 1}, {3, -1, -1}, {3, 1, -1}, {3, -1, 1}};
  constexpr int kPressX = 100, kPressY = 75, kWide = 60, kHigh = 40;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.tool == 2 ? "rectangle" : "oval") << " dragged "
                                    << (c.dy < 0 ? "up" : "down") << " and " << (c.dx < 0 ? "left" : "right"));
    EngineCanvas canvas;
    canvas.RenderToPicture();
    const int toX = kPressX + c.dx * kWide, toY = kPressY + c.dy * kHigh;
    const int left = std::min(kPressX, toX), top = std::min(kPressY, toY);
    // The left and right ends of the outline's middle row, and a point just outside the box.
    const int midY = top + kHigh / 2;
    Play(canvas, {{'t', c.tool}, {'d', kPressX, kPressY}, {'m', toX, toY}});
    EXPECT_EQ(canvas.ScreenAt(left, midY).Hex(), kBlack.Hex()) << "the outline while dragged";
    EXPECT_EQ(canvas.ScreenAt(left + kWide - 1, midY).Hex(), kBlack.Hex());
    EXPECT_EQ(canvas.ScreenAt(left - 1, midY).Hex(), kWhite.Hex());
    canvas.MouseUp(toX, toY);
    EXPECT_EQ(canvas.Coord[1], std::to_string(left) + "," + std::to_string(top) + "," + std::to_string(left + kWide) +
                                   "," + std::to_string(top + kHigh));
    EXPECT_EQ(canvas.PicAt(left, midY).Hex(), kBlack.Hex()) << "rendered";
    EXPECT_EQ(canvas.PicAt(left + kWide - 1, midY).Hex(), kBlack.Hex());
    EXPECT_EQ(canvas.GetShapeUnder(left, midY), 1);
  }
}

// A box whose corners are stored the other way round (a drawing file never tidied by a drag)
// is painted as the same box with its corners in order, in pic, in the mask and scaled.
TEST(VectorCanvasGestures, ABoxStoredWithItsCornersReversedIsPaintedAsTheSameBox) {
  auto differing = [](const fw::PicturePtr& a, const fw::PicturePtr& b) {
    int count = 0;
    for (int y = 0; y < a->Height(); ++y) {
      for (int x = 0; x < a->Width(); ++x) count += a->GetGraphics().Pixel(x, y) != b->GetGraphics().Pixel(x, y);
    }
    return count;
  };
  for (int kind : {2, 3, 4}) {
    SCOPED_TRACE(kind);
    EngineCanvas ordered, reversed;
    ordered.Add({kind, "40,30,160,110", 2, kRed, true, kBlue});
    reversed.Add({kind, "160,110,40,30", 2, kRed, true, kBlue});
    ordered.RenderToPicture();
    reversed.RenderToPicture();
    EXPECT_EQ(reversed.PicAt(100, 70).Hex(), kBlue.Hex());
    EXPECT_EQ(differing(reversed.pic, ordered.pic), 0);
    EXPECT_EQ(differing(reversed.mask, ordered.mask), 0);
    EXPECT_EQ(differing(reversed.GetScaledPicture(100, 75, 32, false), ordered.GetScaledPicture(100, 75, 32, false)),
              0);
  }
}

TEST(VectorCanvasGestures, APolygonEndedByAToolChangeIsRenderedAndCanBePicked) {
  EngineCanvas canvas;
  Play(canvas, {{'t', 5}, {'d', 10, 10}, {'u', 10, 10}, {'d', 100, 10}, {'d', 100, 100}, {'t', 0}});
  EXPECT_FALSE(canvas.connecting);
  EXPECT_FALSE(canvas.DrawToScreen);
  EXPECT_EQ(canvas.GetShapeUnder(55, 10), 1);
  EXPECT_EQ(canvas.PicAt(100, 55).Hex(), kBlack.Hex());
  // An erase after that renders into pic and mask, not onto the screen.
  canvas.DeleteShape(1);
  EXPECT_EQ(canvas.GetShapeUnder(55, 10), 0);
  EXPECT_EQ(canvas.PicAt(100, 55).Hex(), kWhite.Hex());
  EXPECT_EQ(canvas.ScreenAt(100, 55).Hex(), kWhite.Hex());
}

TEST(VectorCanvasGestures, RotationTurnsAboutTheCentreAndTheCentreCanBeMoved) {
  EngineCanvas canvas;
  canvas.Add({1, "100,50,100,70"});
  canvas.curShape = 1;
  canvas.RenderToPicture();
  canvas.ToggleRotateMode();
  ASSERT_TRUE(canvas.RotateMode);
  EXPECT_EQ(canvas.ShapeCenter, "100,60");
  EXPECT_EQ(canvas.GetShapeUnder(100, 60), Engine::kCentreCode);

  // A drag from straight below the centre to its right turns the line a quarter.
  Play(canvas, {{'d', 100, 90}, {'m', 130, 60}});
  EXPECT_EQ(canvas.Coord[1], "100,50,100,70") << "a drag only shows the turn";
  canvas.MouseUp(130, 60);
  EXPECT_EQ(canvas.Coord[1], "90,60,110,60");
  EXPECT_EQ(canvas.ended.back(), 1);
  EXPECT_EQ(canvas.GetShapeUnder(100, 60), Engine::kCentreCode) << "the mark stays where presses find it";

  // The mark dragged elsewhere: the selection comes back and the tool is the arrow again.
  Play(canvas, {{'d', 100, 60}, {'m', 150, 100}, {'u', 150, 100}});
  EXPECT_EQ(canvas.RotateX, 150);
  EXPECT_EQ(canvas.RotateY, 100);
  EXPECT_EQ(canvas.curShape, 1);
  EXPECT_EQ(canvas.curTool, canvas.ToolArrow);

  // Choosing a tool leaves rotation mode and takes the mark away.
  canvas.SetTool(2);
  EXPECT_FALSE(canvas.RotateMode);
  EXPECT_NE(canvas.GetShapeUnder(150, 100), Engine::kCentreCode);
}

TEST(VectorCanvasGestures, TheSegmentUnderThePointKeepsTheHitTestingPicture) {
  struct Case {
    int kind;
    const char* coord;
    int x, y;
    int segment;
  };
  const Case cases[] = {
      {5, "10,10,100,10,100,100", 55, 10, 1},
      {5, "10,10,100,10,100,100", 100, 55, 2},
      {5, "10,10,100,10,100,100", 55, 55, 3},
      {6, "10,10,100,10,100,100", 55, 10, 1},
      {6, "10,10,100,10,100,100", 100, 55, 2},
      {6, "10,10,100,10,100,100", 55, 55, 0},
      {5, "10,10,100,10,100,100", 55, 12, 1},
      {5, "10,10,100,10,100,100", 55, 13, 0},
      {5, "10,10,100,10,100,100", 8, 8, 1},
      {5, "10,10,100,10,100,100", 7, 10, 0},
      {5, "10,10,100,10,100,100", 102, 12, 1},
      {5, "10,10,100,10,100,100", 103, 10, 0},
      {5, "*10,50,30,10,80,10,100,50,100,100", 55, 20, -1},
      {5, "*10,50,30,10,80,10,100,50,100,100", 55, 50, 0},
      {5, "*10,50,30,10,80,10,100,50,100,100", 100, 75, 4},
      {5, "*10,50,30,10,80,10,100,50,100,100", 55, 75, 5},
      {5, "*10,50,30,10,80,10,100,50,100,100", 10, 50, -1},
      {5, "*10,50,30,10,80,10,100,50,100,100", 100, 50, -1},
      {2, "10,10,100,100", 55, 55, 1},
      {2, "10,10,100,100", 55, 10, 0},
  };
  for (const Case& c : cases) {
    EngineCanvas canvas;
    canvas.Add({c.kind, c.coord, 1, kBlack, true, kRed});
    canvas.RenderToPicture();
    const int before = canvas.GetShapeUnder(55, 10);
    EXPECT_EQ(canvas.GetLineSeg(1, c.x, c.y), c.segment) << c.coord << " kind " << c.kind << " at " << c.x << "," << c.y;
    EXPECT_EQ(canvas.GetShapeUnder(55, 10), before) << "the hit-testing picture is left alone";
  }
  // The tolerance is the 5 x 5 pen, whatever the shape's own pen and fill.
  EngineCanvas wide;
  wide.Add({5, "10,10,100,10,100,100", 20, kBlack, true, kRed});
  wide.RenderToPicture();
  EXPECT_EQ(wide.GetLineSeg(1, 55, 15), 0);
  EXPECT_EQ(wide.GetLineSeg(1, 80, 40), 0) << "inside the filled path";
}

// A drawing with room for `shapesLeft` more shapes and `pointsLeft` more points once `shapes`
// are added after it: records of kind 0, which have no painter, take the rest (one holds the
// points), so that renders stay quick. Answers the text of that filling, which the drawing
// text starts with.
std::string FillUpTo(EngineCanvas& canvas, size_t shapesLeft, size_t pointsLeft,
                     const std::vector<ShapeSetup>& shapes) {
  size_t shapePoints = 0;
  for (const ShapeSetup& s : shapes) shapePoints += (std::count(s.coord.begin(), s.coord.end(), ',') + 1) / 2;
  std::string points;
  for (size_t p = 0; p < pd::DrawingText::kMaxPoints - pointsLeft - shapePoints; ++p) points += "5,50,";
  points.pop_back();
  canvas.Add({0, points});
  for (size_t i = 1 + shapes.size() + shapesLeft; i < pd::DrawingText::kMaxShapes; ++i) canvas.Add({0, ""});
  std::string filling = pd::DrawingText::Save(canvas);
  for (const ShapeSetup& s : shapes) canvas.Add(s);
  canvas.RenderToPicture();
  return filling;
}

TEST(VectorCanvasGestures, AFullDrawingTakesNoMoreShapesPointsOrCurvesAndSaysSo) {
  struct Case {
    const char* what;
    size_t shapesLeft, pointsLeft;
    std::vector<ShapeSetup> before;
    std::vector<Event> events;
    std::string after;  // the drawing text after the filling
    int full;           // DrawingFull raised
  };
  const Case cases[] = {
      {"a stroke stops growing at the point cap",
       10,
       3,
       {},
       {{'t', 8}, {'d', 10, 10}, {'m', 20, 10}, {'m', 30, 10}, {'m', 40, 10}, {'m', 50, 10}, {'u', 50, 10}},
       Record(6, "10,10,20,10,30,10"),
       2},
      {"a stroke with one point left is its press point",
       10,
       1,
       {},
       {{'t', 8}, {'d', 10, 10}, {'m', 20, 10}, {'u', 20, 10}},
       Record(6, "10,10"),
       1},
      {"no stroke starts with no point left",
       10,
       0,
       {},
       {{'t', 8}, {'d', 10, 10}, {'m', 20, 10}, {'u', 20, 10}},
       "",
       1},
      {"a line takes its two points", 10, 2, {}, {{'t', 1}, {'d', 10, 10}, {'m', 50, 50}, {'u', 50, 50}},
       Record(1, "10,10,50,50"), 0},
      {"a rectangle needs two points", 10, 1, {}, {{'t', 2}, {'d', 10, 10}, {'m', 50, 50}, {'u', 50, 50}}, "", 1},
      {"no tool starts a shape past the shape cap",
       0,
       100,
       {},
       {{'t', 1}, {'d', 10, 10}, {'m', 50, 50}, {'u', 50, 50}, {'t', 2}, {'d', 10, 10}, {'m', 50, 50}, {'u', 50, 50},
        {'t', 3}, {'d', 10, 10}, {'m', 50, 50}, {'u', 50, 50}, {'t', 4}, {'d', 10, 10}, {'m', 50, 50}, {'u', 50, 50},
        {'t', 5}, {'d', 10, 10}, {'d', 50, 10}, {'d', 10, 10}, {'t', 6}, {'d', 10, 10}, {'d', 50, 10},
        {'t', 7}, {'d', 10, 10}, {'m', 50, 50}, {'u', 50, 50}, {'t', 8}, {'d', 10, 10}, {'m', 50, 50}, {'u', 50, 50},
        {'t', 9}, {'d', 10, 10}, {'m', 50, 50}, {'u', 50, 50}},
       "",
       12},
      {"the last shape fits", 1, 100, {}, {{'t', 3}, {'d', 10, 10}, {'m', 50, 50}, {'u', 50, 50}},
       Record(3, "10,10,50,50"), 0},
      {"a polygon takes no corner past the point cap, and still closes",
       10,
       2,
       {},
       {{'t', 5}, {'d', 10, 10}, {'u', 10, 10}, {'d', 100, 10}, {'d', 100, 100}, {'d', 12, 11}},
       Record(5, "10,10,100,10"),
       1},
      {"a side stays straight when its curve would pass the point cap",
       10,
       1,
       {{5, "10,10,100,10,100,100"}},
       {{'t', 0}, {'d', 100, 55}, {'u', 100, 55}, {'t', 10}, {'d', 55, 10}},
       Record(5, "10,10,100,10,100,100"),
       1},
      {"... and bends with two points left",
       10,
       2,
       {{5, "10,10,100,10,100,100"}},
       {{'t', 0}, {'d', 100, 55}, {'u', 100, 55}, {'t', 10}, {'d', 55, 10}},
       Record(5, "*10,10,10,35,100,35,100,10,100,100"),
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EngineCanvas canvas;
    const std::string filling = FillUpTo(canvas, c.shapesLeft, c.pointsLeft, c.before);
    ASSERT_EQ(pd::DrawingText::Refusal(pd::DrawingText::Save(canvas)), std::nullopt);
    Play(canvas, c.events);
    const std::string after = pd::DrawingText::Save(canvas);
    EXPECT_EQ(pd::DrawingText::Refusal(after), std::nullopt) << "the drawer opens what was drawn";
    ASSERT_EQ(after.substr(0, filling.size()), filling);
    EXPECT_EQ(after.substr(filling.size()), c.after);
    EXPECT_EQ(canvas.full, c.full);
  }
}

}  // namespace
