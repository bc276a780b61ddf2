// The paintings drawer with real files in "Paint": a JPEG painting, a JPEG cut short and a
// text file named like a painting; what the list offers, the preview, and opening.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "assets/Pictures.h"
#include "painting/DrawingCanvas.h"
#include "painting/sPicture.h"
#include "framework/Canvas.h"
#include "framework/Listbox.h"
#include "framework/PictureFile.h"
#include "support/GuiKit.h"
#include "support/MainWindowFixture.h"
#include "support/PhotoFixtures.h"

namespace {

namespace fs = std::filesystem;

constexpr fw::Color kRed(255, 0, 0);
constexpr fw::Color kBlue(0, 0, 255);

// JPEG keeps colours only nearly.
bool Reddish(fw::Color c) {
  return c.r > 200 && c.g < 60 && c.b < 60;
}

class PaintingsDrawerTest : public testing_support::MainWindowFixture {
 protected:
  PaintingsDrawerTest() : MainWindowFixture({.linked = true}) {}

  void SetUp() override {
    MainWindowFixture::SetUp();
    paint_ = scratch_.Path() / "Pippadoon" / "Paint";
    fs::create_directories(paint_);
    // "Sunny": 300 x 200, red on the left, blue on the right.
    fw::PicturePtr sunny = fw::Picture::New(300, 200);
    sunny->GetGraphics().ForeColor = kRed;
    sunny->GetGraphics().FillRect(0, 0, 150, 200);
    sunny->GetGraphics().ForeColor = kBlue;
    sunny->GetGraphics().FillRect(150, 0, 150, 200);
    ASSERT_TRUE(fw::PictureFile::WriteJPEG(sunny, (paint_ / "Sunny").string(), 95));
    // "Broken": the first 300 bytes of a JPEG painting.
    std::ifstream in(paint_ / "Sunny", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::ofstream(paint_ / "Broken", std::ios::binary) << bytes.substr(0, 300);
    std::ofstream(paint_ / "Garden") << "not a picture at all\n";
    // Not documents: a hidden file, a folder and a link.
    std::ofstream(paint_ / ".hidden") << "x";
    fs::create_directories(paint_ / "Folder");
    fs::create_symlink(paint_ / "Sunny", paint_ / "Link");
  }

  fw::Listbox& List() { return Control<fw::Listbox>("paintLoadList"); }
  void Select(const std::string& name) {
    for (int row = 0; row < List().ListCount(); ++row) {
      if (List().Cell(row, 0) == name) {
        List().SetListIndex(row);
        return;
      }
    }
    FAIL() << "no row " << name;
  }
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (int row = 0; row < List().ListCount(); ++row) rows.push_back(List().Cell(row, 0));
    return rows;
  }
  // The drawer's state: "?" shown, open and erase buttons shown.
  std::string State() {
    return std::string(Control("noPaintingChosenText").Visible() ? "?" : "preview") +
           (Control("paintOpenBut").Visible() ? " open" : "") +
           (Control("paintDeleteBut").Visible() ? " erase" : "");
  }

  fs::path paint_;
};

TEST_F(PaintingsDrawerTest, ListsThePaintingFilesAndPreviewsWhatReads) {
  EXPECT_FALSE(Window().paintingDrawerBut_MouseDown(5, 5));
  EXPECT_EQ(Page(), 6);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Broken", "Garden", "Sunny"}));
  EXPECT_EQ(State(), "?");

  Select("Sunny");
  EXPECT_EQ(State(), "preview open erase");
  ASSERT_NE(Window().paintPreviewPic, nullptr);
  EXPECT_EQ(Window().paintPreviewPic->Width(), 300);
  // Stretched over the whole 277 x 201 preview at 367, 108.
  const QImage shot = testing_support::Grab(Window());
  EXPECT_TRUE(Reddish(testing_support::PixelAt(shot, 367 + 5, 108 + 100))) << "red at the left";
  EXPECT_GT(testing_support::PixelAt(shot, 367 + 271, 108 + 195).b, 200) << "blue at the bottom right";

  for (const char* unreadable : {"Broken", "Garden"}) {
    SCOPED_TRACE(unreadable);
    Select(unreadable);
    EXPECT_EQ(State(), "? erase");
    EXPECT_EQ(Window().paintPreviewPic, nullptr);
  }
  List().SetListIndex(-1);
  EXPECT_EQ(State(), "?");
}

TEST_F(PaintingsDrawerTest, OpeningPutsThePaintingOnAnEmptiedCanvas) {
  Window().paintButCanvas_MouseDown(5, 5);
  Painting().Event_MouseDown(10, 10);
  Painting().Event_MouseDrag(200, 10);
  Window().paintingDrawerBut_MouseDown(5, 5);
  ASSERT_FALSE(Control("saveAndPrintActiveCanvas").Visible());

  Select("Sunny");
  EXPECT_FALSE(Window().paintOpenBut_MouseDown(5, 5));
  EXPECT_EQ(Page(), 2);
  EXPECT_EQ(Control<fw::Canvas>("drawerCanvas").Backdrop(), pd::allclosed());
  EXPECT_TRUE(Control("saveAndPrintActiveCanvas").Visible());
  ASSERT_EQ(Painting().shapes().size(), 1u) << "what was painted before is gone";
  EXPECT_NE(dynamic_cast<pd::sPicture*>(Painting().shapes()[0].get()), nullptr);
  fw::PicturePtr painting = Painting().GetContents();
  EXPECT_TRUE(Reddish(painting->GetRGBSurface().Pixel(10, 10))) << "the painting's red";
  EXPECT_EQ(painting->GetRGBSurface().Pixel(400, 300), fw::Color(255, 255, 255)) << "white beyond it";
  EXPECT_EQ(Painting().CurrentTool(), "FRHD") << "the page keeps its settings";

  // A double-click opens the same way.
  Painting().Event_MouseDown(10, 300);
  Painting().Event_MouseDrag(200, 300);
  Window().paintingDrawerBut_MouseDown(5, 5);
  Select("Sunny");
  Window().paintLoadList_DoubleClick();
  EXPECT_EQ(Page(), 2);
  EXPECT_EQ(Painting().shapes().size(), 1u);
}

// A file that does not read as a picture is not opened: the painting stays as it was and the
// drawer shows its "?".
TEST_F(PaintingsDrawerTest, UnreadableEntriesLeaveThePaintingAsItWas) {
  Painting().Event_MouseDown(10, 10);
  Painting().Event_MouseDrag(200, 10);
  Window().paintingDrawerBut_MouseDown(5, 5);
  for (const char* unreadable : {"Broken", "Garden"}) {
    SCOPED_TRACE(unreadable);
    Select(unreadable);
    Window().paintOpenBut_MouseDown(5, 5);
    Window().paintLoadList_DoubleClick();
    EXPECT_EQ(Page(), 6);
    EXPECT_EQ(Painting().shapes().size(), 1u);
    EXPECT_EQ(State(), "? erase");
  }
  List().SetListIndex(-1);
  Window().paintLoadList_DoubleClick();
  EXPECT_EQ(Page(), 6) << "a double-click without a selection opens nothing";
}

// A camera's photo is previewed from a picture read no larger than the 277 x 201 preview, which
// looks as the whole photo stretched over the preview did (the same stretch, the same
// orientation); opening it puts the whole photo on the canvas.
TEST_F(PaintingsDrawerTest, PreviewReadsAPhotoAtItsSizeAndOpeningReadsItWhole) {
  struct Case {
    const char* name;
    int width, height, orientation;  // the photo as shown
    int previewWidth, previewHeight;  // the preview's picture: a quarter covers the preview
  };
  const Case cases[] = {
      {"a photo", 1600, 1200, 1, 400, 300},
      {"a photo taken with the camera on its side", 1200, 1600, 6, 300, 400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = (paint_ / "Photo").string();
    std::ofstream(path, std::ios::binary) << testing_support::PhotoJpeg(c.width, c.height, c.orientation);
    Window().paintingDrawerBut_MouseDown(5, 5);
    Select("Photo");
    EXPECT_EQ(State(), "preview open erase");
    const fw::PicturePtr read = Window().paintPreviewPic;
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Width(), c.previewWidth);
    EXPECT_EQ(read->Height(), c.previewHeight);
    const fw::PicturePtr whole = fw::PictureFile::Read(path);
    ASSERT_NE(whole, nullptr);
    auto& preview = Control<fw::Canvas>("paintLoadPreviewCanvas");
    auto painted = [&](const fw::PicturePtr& painting) {
      Window().paintPreviewPic = painting;
      auto target = fw::Picture::New(preview.Width(), preview.Height(), 32);
      Window().paintLoadPreviewCanvas_Paint(target->GetGraphics());
      return target;
    };
    const testing_support::PictureDifference d = testing_support::DifferenceOffEdges(painted(whole), painted(read), 48);
    EXPECT_LT(d.mean, 3.0);
    EXPECT_LT(d.farShare, 0.005);
    EXPECT_TRUE(Reddish(painted(read)->GetRGBSurface().Pixel(3, 3))) << "the red corner at the top left";
    Window().paintPreviewPic = read;

    EXPECT_FALSE(Window().paintOpenBut_MouseDown(5, 5));
    EXPECT_EQ(Page(), 2);
    ASSERT_EQ(Painting().shapes().size(), 1u);
    const auto* opened = dynamic_cast<pd::sPicture*>(Painting().shapes()[0].get());
    ASSERT_NE(opened, nullptr);
    ASSERT_NE(opened->thing, nullptr);
    EXPECT_EQ(opened->thing->Width(), c.width) << "the canvas gets the whole photo";
    EXPECT_EQ(opened->thing->Height(), c.height);
  }
}

TEST_F(PaintingsDrawerTest, HoverHintsOfTheDrawer) {
  struct Case {
    void (pd::backgroundWindow::*enter)();
    void (pd::backgroundWindow::*exit)();
    const char* hint;
  };
  const Case cases[] = {
      {&pd::backgroundWindow::paintLoadList_MouseEnter, &pd::backgroundWindow::paintLoadList_MouseExit,
       "Choose A File"},
      {&pd::backgroundWindow::paintOpenBut_MouseEnter, &pd::backgroundWindow::paintOpenBut_MouseExit, "Open"},
      {&pd::backgroundWindow::paintDeleteBut_MouseEnter, &pd::backgroundWindow::paintDeleteBut_MouseExit,
       "Erase"},
      {&pd::backgroundWindow::paintLoadPreviewCanvas_MouseEnter,
       &pd::backgroundWindow::paintLoadPreviewCanvas_MouseExit, "Painting Preview"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hint);
    (Window().*c.enter)();
    EXPECT_EQ(Hint(), c.hint);
    (Window().*c.exit)();
    EXPECT_EQ(Hint(), "");
  }
}

}  // namespace
