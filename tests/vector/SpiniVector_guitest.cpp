// The canvas's own operations around its shapes: the drawing text through the canvas and the
// shape clipboard through the system clipboard (text with NUL bytes), with the drawing rendered
// on the canvas after each change.
#include <gtest/gtest.h>

#include <string>

#include "framework/Clipboard.h"
#include "framework/PictureImpl.h"
#include "vector/SpiniVector.h"

namespace {

using namespace std::string_literals;

const std::string kLine = "1\0" "5,5,60,40\0" "\0" "0-0-0\0" "1\0" "0-0-0\0" "f"s;
const std::string kRect = "2\0" "10,20,110,70\0" "\0" "255-0-0\0" "2\0" "0-0-255\0" "t"s;

TEST(SpiniVectorCanvas, CopyAndDropTakeOneShapeThroughTheSystemClipboard) {
  pd::SpiniVector canvas;
  canvas.Event_Open();
  canvas.LoadFromString(kRect + "\1" + kLine + "\1");
  ASSERT_EQ(canvas.N(), 2);
  EXPECT_EQ(canvas.SaveToString(), kRect + "\1" + kLine + "\1");

  fw::Clipboard clipboard;
  clipboard.SetText("a note");
  canvas.curShape = 0;
  canvas.CopySelection();
  EXPECT_EQ(clipboard.Text(), "a note") << "nothing selected: the clipboard is left alone";
  canvas.DropClipboard();
  EXPECT_EQ(canvas.N(), 2) << "a text without the marker adds nothing";

  canvas.curShape = 2;
  canvas.CopySelection();
  EXPECT_EQ(clipboard.Text(), "Nebuchadanosaur" + kLine);
  canvas.DropClipboard();
  canvas.DropClipboard();
  ASSERT_EQ(canvas.N(), 4);
  EXPECT_EQ(canvas.Coord[3], "10,10,65,45");
  EXPECT_EQ(canvas.Coord[4], "10,10,65,45") << "pasting twice gives two shapes on the same spot";
  EXPECT_EQ(canvas.curShape, 2);
  const std::string moved = "1\0" "10,10,65,45\0" "\0" "0-0-0\0" "1\0" "0-0-0\0" "f\1"s;
  EXPECT_EQ(canvas.SaveToString(), kRect + "\1" + kLine + "\1" + moved + moved);
}

TEST(SpiniVectorCanvas, OpenSetsTheStartValuesOfTheShapeState) {
  pd::SpiniVector canvas;
  canvas.newNumSides = 12;
  canvas.RotateMode = true;
  canvas.ScaleX = 3;
  canvas.Event_Open();
  EXPECT_EQ(canvas.newNumSides, 5);
  EXPECT_FALSE(canvas.RotateMode);
  EXPECT_EQ(canvas.ScaleX, 1.0);
  EXPECT_EQ(canvas.popOutAngle, 90);
  EXPECT_EQ(canvas.popOutDist, 25);
  EXPECT_EQ(canvas.ScreenAccuracy, 20);
  EXPECT_TRUE(canvas.IsBoxKind(canvas.toolShapeBurst));
}

// Opening makes the drawing's picture and its pick mask without pixels (a canvas on a page not
// shown yet, the drawer's renderer); the first use finds them as opening made them before: the
// picture white, the mask black with black as its colour, and the layer transparent.
TEST(SpiniVectorCanvas, OpenMakesThePicturesOnFirstUseAsTheyWere) {
  pd::SpiniVector canvas;
  canvas.SetWidth(120);
  canvas.SetHeight(90);
  canvas.Event_Open();
  ASSERT_TRUE(canvas.pic);
  ASSERT_TRUE(canvas.mask);
  EXPECT_FALSE(fw::PictureIsDrawn(*canvas.pic));
  EXPECT_FALSE(fw::PictureIsDrawn(*canvas.mask));
  EXPECT_EQ(canvas.pic->Width(), 120);
  EXPECT_EQ(canvas.mask->Height(), 90);

  fw::PicturePtr white = fw::Picture::New(120, 90);
  fw::PicturePtr black = fw::Picture::New(120, 90);
  black->GetGraphics().ForeColor = fw::Color(0, 0, 0);
  black->GetGraphics().FillRect(0, 0, 120, 90);
  EXPECT_EQ(canvas.mask->GetGraphics().ForeColor, fw::Color(0, 0, 0));
  EXPECT_EQ(fw::PictureImage(*canvas.mask), fw::PictureImage(*black));
  EXPECT_EQ(fw::PictureImage(*canvas.pic), fw::PictureImage(*white));
  EXPECT_EQ(canvas.GetGraphics().Width(), 120);
  EXPECT_EQ(canvas.GetGraphics().Pixel(60, 45), fw::Color(0, 0, 0)) << "transparent";
}

}  // namespace

namespace {

// The control paints pic only and leaves the system clipboard as the user left it, also with a
// shape selected; the drawing and its handles are on the persistent layer.
TEST(SpiniVectorCanvas, PaintShowsTheDrawingAndLeavesTheClipboardAlone) {
  pd::SpiniVector canvas;
  canvas.SetWidth(200);
  canvas.SetHeight(150);
  canvas.Event_Open();
  ASSERT_TRUE(canvas.pic);
  ASSERT_EQ(canvas.pic->Width(), 200);
  canvas.LoadFromString(kRect + "\1");
  canvas.curShape = 1;
  fw::Clipboard clipboard;
  clipboard.SetText("a note");
  fw::PicturePtr shown = fw::Picture::New(200, 150);
  canvas.Event_Paint(shown->GetGraphics());
  EXPECT_EQ(clipboard.Text(), "a note");
  EXPECT_EQ(shown->GetGraphics().Pixel(10, 20).Hex(), fw::Color(255, 0, 0).Hex());
  EXPECT_EQ(shown->GetGraphics().Pixel(50, 40).Hex(), fw::Color(0, 0, 255).Hex());
  EXPECT_EQ(canvas.GetGraphics().Pixel(50, 40).Hex(), fw::Color(0, 0, 255).Hex()) << "the layer shows it too";
}

}  // namespace
