// The drawing page's handlers on the real main window: the start state, the tool grid, the
// number of sides, the fill choice, the width and its sample, showing a selected shape, the
// erase buttons, the pencil cursor, and shapes drawn with the mouse through the window; and the
// drawings drawer's preview and opening.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "assets/Pictures.h"
#include "documents/savePartWindow.h"
#include "framework/Canvas.h"
#include "framework/CheckBox.h"
#include "framework/EditField.h"
#include "framework/Listbox.h"
#include "framework/RoundRectangle.h"
#include "framework/Slider.h"
#include "support/GuiKit.h"
#include "support/MainWindowFixture.h"
#include "vector/DrawingText.h"
#include "vector/SpiniVector.h"

namespace {

using namespace std::string_literals;

constexpr fw::Color kRed(255, 0, 0);
constexpr fw::Color kBlack(0, 0, 0);
constexpr fw::Color kGreen(0, 255, 0);
constexpr fw::Color kBlue(0, 0, 255);
constexpr fw::Color kWhite(255, 255, 255);

// drawCanvas on the window.
constexpr int kCanvasLeft = 168;
constexpr int kCanvasTop = 51;

class DrawingPageTest : public testing_support::MainWindowFixture {
 protected:
  DrawingPageTest() : MainWindowFixture({.linked = true}) {}

  pd::SpiniVector& Drawing() { return Control<pd::SpiniVector>("drawCanvas"); }
  bool Checked() { return Control<fw::CheckBox>("fillCheckbox").Value(); }
  fw::RoundRectangle& Sample(const char* name) { return Control<fw::RoundRectangle>(name); }
};

TEST_F(DrawingPageTest, StartsUnfilledWithWidthFourAndTheArrow) {
  Window();
  EXPECT_FALSE(Drawing().newFill);
  EXPECT_FALSE(Checked());
  EXPECT_EQ(Sample("drawUnfilledRect").BorderWidth(), 3);
  EXPECT_EQ(Sample("drawUnfilledRect").BorderColor(), kRed);
  EXPECT_EQ(Sample("drawFilledRect").BorderWidth(), 2);
  EXPECT_EQ(Drawing().newBord, 4);
  EXPECT_EQ(Window().bord, 4);
  EXPECT_EQ(Control<fw::Slider>("Slider2").Value(), 4);
  EXPECT_EQ(Drawing().curTool, 0);
  EXPECT_FALSE(Control("EditField4").Visible());
  EXPECT_EQ(Drawing().newNumSides, 5);

  ShowPage(3);
  const QImage shot = testing_support::Grab(Window());
  EXPECT_EQ(testing_support::PixelAt(shot, 48 + 20, 379 + 15), kBlue) << "the inside swatch";
  EXPECT_EQ(testing_support::PixelAt(shot, 105 + 20, 379 + 15), kBlack) << "the outside swatch";
  EXPECT_EQ(Drawing().newFillClr, kBlue);
  EXPECT_EQ(Drawing().newClr, kBlack);
  EXPECT_EQ(Sample("drawFilledRect").FillColor(), kBlue);
  // The width sample: a 4-pixel band, rows 6 to 9 of the 15.
  EXPECT_EQ(testing_support::PixelAt(shot, 128 + 10, 335 + 7), kBlack);
  EXPECT_NE(testing_support::PixelAt(shot, 128 + 10, 335 + 2), kBlack);
}

TEST_F(DrawingPageTest, TheToolGridChoosesByCellAndShowsTheSidesFieldForPolygonsAndBursts) {
  struct Case {
    int x, y;
    int tool;
    bool sides;
  };
  const Case cases[] = {{10, 10, 0, false},  {60, 10, 1, false},  {10, 60, 2, false}, {60, 160, 7, true},
                        {60, 220, 9, true},  {104, 10, 2, false}, {10, 206, 6, false}, {104, 220, 10, false},
                        {60, 255, 9, true}};
  for (const Case& c : cases) {
    EXPECT_FALSE(Window().drawToolbarCanvas_MouseDown(c.x, c.y));
    EXPECT_EQ(Drawing().curTool, c.tool) << c.x << "," << c.y;
    EXPECT_EQ(Control("EditField4").Visible(), c.sides) << c.x << "," << c.y;
    EXPECT_EQ(Control("EditField4").Enabled(), c.sides);
  }
  // The chosen tool's cell shows the "down" picture (the test pictures are 8 x 8 squares, so
  // only the arrow's cell at the top left shows it).
  ShowPage(3);
  for (auto [x, tool, id] : {std::tuple{10, 0, 222}, {60, 1, 221}}) {
    Window().drawToolbarCanvas_MouseDown(x, 10);
    ASSERT_EQ(Drawing().curTool, tool);
    const QImage shot = testing_support::Grab(Window());
    EXPECT_EQ(testing_support::PixelAt(shot, 48 + 3, 67 + 3), pf::FakeResourceFork::ColorFor(id)) << tool;
  }
}

TEST_F(DrawingPageTest, TheSidesFieldTakesNumbersAboveTwo) {
  auto& field = Control<fw::EditField>("EditField4");
  for (auto [text, sides] : {std::pair{"12", 12}, {"2", 12}, {"", 12}, {"x", 12}, {"3", 3}}) {
    field.SetText(text);
    EXPECT_EQ(Drawing().newNumSides, sides) << text;
    EXPECT_EQ(field.Text(), text) << "the field keeps what was typed";
  }
}

TEST_F(DrawingPageTest, TheSamplesTheCheckBoxAndTheNextShapesFillAgree) {
  Window().drawFilledRect_MouseDown(5, 5);
  EXPECT_TRUE(Drawing().newFill);
  EXPECT_TRUE(Checked());
  EXPECT_EQ(Sample("drawFilledRect").BorderWidth(), 3);
  EXPECT_EQ(Sample("drawUnfilledRect").BorderColor(), kBlack);
  Window().drawFilledRect_MouseDown(5, 5);
  EXPECT_TRUE(Drawing().newFill) << "a second press changes nothing";

  // Hovering: the chosen sample stays red, the other turns black again.
  Window().drawFilledRect_MouseEnter();
  EXPECT_EQ(Hint(), "Fill Shape");
  Window().drawFilledRect_MouseExit();
  EXPECT_EQ(Sample("drawFilledRect").BorderColor(), kRed);
  Window().drawUnfilledRect_MouseEnter();
  EXPECT_EQ(Sample("drawUnfilledRect").BorderColor(), kRed);
  Window().drawUnfilledRect_MouseExit();
  EXPECT_EQ(Sample("drawUnfilledRect").BorderColor(), kBlack);
  EXPECT_EQ(Hint(), "");

  Window().drawUnfilledRect_MouseDown(5, 5);
  EXPECT_FALSE(Drawing().newFill);
  EXPECT_FALSE(Checked());
  Control<fw::CheckBox>("fillCheckbox").SetValue(true);
  EXPECT_TRUE(Drawing().newFill) << "the check box's Action copies its value";
}

TEST_F(DrawingPageTest, TheSliderSetsTheWidthAndItsSample) {
  Control<fw::Slider>("Slider2").SetValue(15);
  EXPECT_EQ(Window().bord, 15);
  EXPECT_EQ(Drawing().newBord, 15);
  ShowPage(3);
  const QImage shot = testing_support::Grab(Window());
  for (int row : {0, 7, 14}) EXPECT_EQ(testing_support::PixelAt(shot, 128 + 12, 335 + row), kBlack) << row;
}

TEST_F(DrawingPageTest, ASelectedShapeShowsItsColoursAndTakesThemOverButNotItsWidth) {
  ShowPage(3);
  Drawing().LoadFromString("2\0" "10,10,100,60\0" "\0" "255-0-0\0" "7\0" "0-255-0\0" "t\1"s);
  EXPECT_TRUE(Drawing().MouseDown(50, 35, {}));
  Drawing().MouseUp(50, 35);
  EXPECT_EQ(Window().curBC, kRed);
  EXPECT_EQ(Window().curFC, kGreen);
  EXPECT_TRUE(Checked());
  EXPECT_TRUE(Drawing().newFill);
  EXPECT_EQ(Drawing().newClr, kRed);
  EXPECT_EQ(Drawing().newFillClr, kGreen);
  EXPECT_EQ(Window().bord, 7);
  EXPECT_EQ(Drawing().newBord, 4) << "the slider still sets the next width";
  EXPECT_EQ(Control<fw::Slider>("Slider2").Value(), 4);
  EXPECT_EQ(Sample("drawUnfilledRect").BorderWidth(), 3) << "the samples keep their borders";
  const QImage shot = testing_support::Grab(Window());
  EXPECT_EQ(testing_support::PixelAt(shot, 48 + 20, 379 + 15), kGreen);
  EXPECT_EQ(testing_support::PixelAt(shot, 105 + 20, 379 + 15), kRed);
}

TEST_F(DrawingPageTest, EraseOneAndEraseEverything) {
  Drawing().LoadFromString("2\0" "10,10,100,60\0" "\0" "0-0-0\0" "1\0" "0-0-0\0" "f\1"
                           "1\0" "5,5,60,40\0" "\0" "0-0-0\0" "1\0" "0-0-0\0" "f\1"s);
  Window().drawClearSelCanvas_MouseDown(5, 5);
  EXPECT_EQ(Drawing().N(), 2) << "nothing selected: nothing erased";
  Drawing().curShape = 1;
  Window().drawClearSelCanvas_MouseDown(5, 5);
  ASSERT_EQ(Drawing().N(), 1);
  EXPECT_EQ(Drawing().Coord[1], "5,5,60,40");
  EXPECT_EQ(Drawing().curShape, 0);
  Window().drawClearCanvas_MouseDown(5, 5);
  EXPECT_EQ(Drawing().N(), 0);
  EXPECT_EQ(Drawing().newBord, 4) << "the page's settings stay";
}

TEST_F(DrawingPageTest, ThePencilShowsOverTheCanvas) {
  Window().drawCanvas_MouseEnter();
  EXPECT_EQ(Hint(), "Draw!");
  EXPECT_EQ(CursorName(), "other");
  Window().drawCanvas_MouseExit();
  EXPECT_EQ(Hint(), "");
  EXPECT_EQ(CursorName(), "arrow");
}

// Real mouse events through the window: a rectangle dragged out with the rectangle tool, then
// picked with the arrow and dragged elsewhere.
TEST_F(DrawingPageTest, TheMouseDrawsAndMovesAShapeOnTheCanvas) {
  ASSERT_TRUE(testing_support::ShowAndWait(Window()));
  ShowPage(3);
  Window().drawToolbarCanvas_MouseDown(10, 60);  // the rectangle
  auto at = [](int x, int y) { return std::pair{kCanvasLeft + x, kCanvasTop + y}; };
  auto drag = [&](std::pair<int, int> from, std::pair<int, int> to) {
    testing_support::MouseMove(Window(), from.first, from.second);
    testing_support::MousePress(Window(), from.first, from.second);
    testing_support::MouseMove(Window(), (from.first + to.first) / 2, (from.second + to.second) / 2);
    testing_support::MouseMove(Window(), to.first, to.second);
    testing_support::MouseRelease(Window(), to.first, to.second);
  };
  drag(at(50, 50), at(150, 120));
  ASSERT_EQ(Drawing().N(), 1);
  EXPECT_EQ(Drawing().Coord[1], "50,50,150,120");
  EXPECT_EQ(Drawing().Bord[1], 4);

  Window().drawToolbarCanvas_MouseDown(10, 10);  // the arrow
  drag(at(51, 80), at(251, 180));
  EXPECT_EQ(Drawing().Coord[1], "250,150,350,220");
  QImage shot = testing_support::Grab(Window());
  EXPECT_EQ(testing_support::PixelAt(shot, kCanvasLeft + 251, kCanvasTop + 180), kBlack);
  EXPECT_EQ(testing_support::PixelAt(shot, kCanvasLeft + 51, kCanvasTop + 80), kWhite);
}

// ---- The drawings drawer.

class DrawingsDrawerTest : public DrawingPageTest {
 protected:
  void Save(const std::string& name, const std::string& text) {
    std::filesystem::create_directories(scratch_ / "Pippadoon/Draw");
    std::ofstream(std::filesystem::path(scratch_ / "Pippadoon/Draw") / name, std::ios::binary) << text;
  }
};

TEST_F(DrawingsDrawerTest, APreviewIsTheDrawingScaledToThePreviewAndOpenBringsItToThePage) {
  // A circle of diameter 266 at the top left of the drawing page, filled red.
  const std::string circle = "3\0" "0,0,266,266\0" "\0" "255-0-0\0" "1\0" "255-0-0\0" "t\1"s;
  Save("circle", circle);
  Drawing().LoadFromString("1\0" "5,5,60,40\0" "\0" "0-0-0\0" "1\0" "0-0-0\0" "f\1"s);
  Window().loadDrawingFiles();
  EXPECT_TRUE(Control("noDrawingChosenText").Visible());
  EXPECT_FALSE(Control("drawOpenBut").Visible());

  Control<fw::Listbox>("drawLoadList").SetListIndex(0);
  ASSERT_TRUE(Window().drawPreviewPic);
  EXPECT_EQ(Window().drawPreviewPic->Width(), 318);
  EXPECT_EQ(Window().drawPreviewPic->Height(), 237);
  EXPECT_EQ(Control<fw::Canvas>("drawLoadPreviewCanvas").Backdrop(), Window().drawPreviewPic);
  EXPECT_FALSE(Control("noDrawingChosenText").Visible());
  EXPECT_TRUE(Control("drawOpenBut").Visible());
  EXPECT_TRUE(Control("drawDeleteBut").Visible());
  // 266 x 318 / 532 = 159 across, 266 x 237 / 355 = 177.6 down: an upright oval.
  fw::Graphics& preview = Window().drawPreviewPic->GetGraphics();
  EXPECT_EQ(preview.Pixel(79, 88).Hex(), kRed.Hex());
  EXPECT_EQ(preview.Pixel(79, 174).Hex(), kRed.Hex());
  EXPECT_EQ(preview.Pixel(162, 88).Hex(), kWhite.Hex());
  EXPECT_EQ(preview.Pixel(79, 181).Hex(), kWhite.Hex());
  EXPECT_EQ(Drawing().N(), 1) << "previewing leaves the drawing page alone";

  Window().drawOpenBut_MouseDown(5, 5);
  EXPECT_EQ(Page(), 3);
  EXPECT_EQ(Drawing().SaveToString(), circle);
  EXPECT_EQ(Control<fw::Canvas>("drawerCanvas").Backdrop(), pd::allclosed());
  EXPECT_TRUE(Control("saveAndPrintActiveCanvas").Visible());

  // Deselecting goes back to the "?".
  Control<fw::Listbox>("drawLoadList").SetListIndex(-1);
  EXPECT_FALSE(Window().drawPreviewPic);
  EXPECT_TRUE(Control("noDrawingChosenText").Visible());
  EXPECT_FALSE(Control("drawOpenBut").Visible());
  EXPECT_FALSE(Control("drawDeleteBut").Visible());
}

// A drawing past the caps (or too large a file) shows the "?" with the reason drawn at the top of
// the preview, cannot be opened, and leaves the drawing page and the file as they were.
TEST_F(DrawingsDrawerTest, DrawingsPastTheCapsShowWhyAndCannotBeOpened) {
  const std::string line = "1\0" "5,5,60,40\0" "\0" "0-0-0\0" "1\0" "0-0-0\0" "f\1"s;
  const std::string separators(pd::DrawingText::kMaxShapes + 1, '\1');
  Save("a-separators", separators);
  Save("b-huge", "6\0"s + std::string(pd::DrawingText::kMaxBytes, '1') + "\1");
  Drawing().LoadFromString(line);
  Window().loadDrawingFiles();
  auto& list = Control<fw::Listbox>("drawLoadList");
  for (int row : {0, 1}) {
    SCOPED_TRACE(row);
    list.SetListIndex(row);
    ASSERT_TRUE(Window().drawPreviewPic) << "the reason is drawn on the preview";
    EXPECT_TRUE(Control("noDrawingChosenText").Visible());
    EXPECT_FALSE(Control("drawOpenBut").Visible());
    EXPECT_TRUE(Control("drawDeleteBut").Visible());
    // Grey text at the top, white below it.
    fw::Graphics& preview = Window().drawPreviewPic->GetGraphics();
    int grey = 0;
    for (int y = 0; y < 60; ++y) {
      for (int x = 0; x < 318; ++x) grey += preview.Pixel(x, y).Hex() != kWhite.Hex();
    }
    EXPECT_GT(grey, 50);
    EXPECT_EQ(preview.Pixel(159, 200).Hex(), kWhite.Hex());
    Window().drawOpenBut_MouseDown(5, 5);
    EXPECT_EQ(Drawing().SaveToString(), line);
    list.SetListIndex(-1);
  }
  std::ifstream in(std::filesystem::path(scratch_ / "Pippadoon/Draw/a-separators"), std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), separators);
}

// ---- A full drawing.

// The drawing's text of `shapes` empty records and one stroke of `points` points, above the
// canvas where no press lands.
std::string FilledDrawing(size_t shapes, size_t points) {
  std::string stroke;
  for (size_t p = 0; p < points; ++p) stroke += (p == 0 ? "" : ",") + std::to_string(p % 500) + ",-40";
  return std::string(shapes, '\1') + "8\0"s + stroke + "\0\0" "0-0-0\0" "1\0" "0-0-0\0" "f\1"s;
}

class FullDrawingTest : public DrawingsDrawerTest {
 protected:
  // The drawing named `name` opened from the drawer, as the child opens it.
  bool OpenFromDrawer(const std::string& name) {
    Window().loadDrawingFiles();
    auto& list = Control<fw::Listbox>("drawLoadList");
    for (int row = 0; row < list.ListCount(); ++row) {
      if (list.List(row) == name) list.SetListIndex(row);
    }
    if (list.Text() != name || !Control("drawOpenBut").Visible()) return false;
    Window().drawOpenBut_MouseDown(5, 5);
    return Page() == 3;
  }
  // Window coordinates of a canvas point.
  static int X(int x) { return kCanvasLeft + x; }
  static int Y(int y) { return kCanvasTop + y; }
  void Press(int x, int y) {
    testing_support::MouseMove(Window(), X(x), Y(y));
    testing_support::MousePress(Window(), X(x), Y(y));
  }
  void Move(int x, int y) { testing_support::MouseMove(Window(), X(x), Y(y)); }
  void Release(int x, int y) { testing_support::MouseRelease(Window(), X(x), Y(y)); }
};

// Drawing on, with the window's own mouse events, after opening a drawing that is nearly full:
// the canvas stops adding where the drawer would refuse, the hint line tells the child, and the
// drawing saved through the save dialog opens again from the drawer as it was drawn.
TEST_F(FullDrawingTest, ADrawingDrawnFullOpensAgainFromTheDrawer) {
  ASSERT_TRUE(testing_support::ShowAndWait(Window()));
  const size_t maxShapes = pd::DrawingText::kMaxShapes, maxPoints = pd::DrawingText::kMaxPoints;
  struct Case {
    const char* what;
    std::string start;       // the drawing opened first
    int toolX, toolY;        // a press in the tool's cell of the grid
    bool clicks;             // a path built by clicks rather than drags
  };
  const Case cases[] = {
      {"freehand strokes past the point cap", FilledDrawing(10, maxPoints - 45), 10, 215, false},
      {"rectangles past the shape cap", FilledDrawing(maxShapes - 4, 100), 10, 60, false},
      {"lines past the point cap", FilledDrawing(10, maxPoints - 5), 60, 10, false},
      {"bursts past the shape cap", FilledDrawing(maxShapes - 3, 100), 60, 220, false},
      {"a polygon's corners past the point cap", FilledDrawing(10, maxPoints - 6), 60, 110, true},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string name = "full" + std::to_string(++n);
    Save(name + "-start", c.start);
    ASSERT_TRUE(OpenFromDrawer(name + "-start"));
    Window().drawToolbarCanvas_MouseDown(c.toolX, c.toolY);
    Window().drawCanvas_MouseEnter();
    ASSERT_EQ(Hint(), "Draw!");
    // Six strokes or shapes, each a zigzag of twenty moves across the canvas; for the polygon
    // one path of sixty corners.
    if (c.clicks) {
      for (int corner = 0; corner < 60; ++corner) {
        Press(20 + 6 * corner, corner % 2 == 0 ? 100 : 200);
        Release(20 + 6 * corner, corner % 2 == 0 ? 100 : 200);
      }
    } else {
      for (int stroke = 0; stroke < 6; ++stroke) {
        Press(20, 60 + 40 * stroke);
        for (int move = 1; move <= 20; ++move) Move(20 + 20 * move, 60 + 40 * stroke + (move % 2) * 30);
        Release(420, 60 + 40 * stroke);
      }
    }
    EXPECT_EQ(Hint(), "Your Drawing Is Full!");
    const std::string drawn = Drawing().SaveToString();
    EXPECT_GT(drawn.size(), c.start.size()) << "the drawing took what it had room for";
    ASSERT_TRUE(SaveAs(OpenSaveDialog(pd::DocumentKind::kDrawing), name));

    Drawing().ClearImage();
    ASSERT_TRUE(OpenFromDrawer(name)) << "the drawer opens the saved drawing";
    EXPECT_EQ(Drawing().SaveToString(), drawn);
    Window().drawCanvas_MouseExit();
  }
}

}  // namespace
