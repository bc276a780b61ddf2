// The paintings drawer with real files in "Paint": a JPEG painting, a JPEG cut short and a
// text file named like a painting; what the list offers, the preview, and opening.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "app/ActivityPage.h"
#include "assets/Pictures.h"
#include "framework/Canvas.h"
#include "framework/Listbox.h"
#include "framework/PictureFile.h"
#include "mainwindow/DrawerRefusal.h"
#include "painting/DrawingCanvas.h"
#include "painting/sPicture.h"
#include "support/BusyWorkerThreads.h"
#include "support/EventLoopWait.h"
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
bool Near(fw::Color a, fw::Color b) {
  return std::abs(a.r - b.r) <= 16 && std::abs(a.g - b.g) <= 16 && std::abs(a.b - b.b) <= 16;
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
  // Chooses the row `name`; its preview is read on a worker.
  void Choose(const std::string& name) {
    for (int row = 0; row < List().ListCount(); ++row) {
      if (List().Cell(row, 0) == name) {
        List().SetListIndex(row);
        return;
      }
    }
    FAIL() << "no row " << name;
  }
  // Waits until the drawer's reads have ended and it shows what they gave.
  void WaitForReads() {
    ASSERT_TRUE(testing_support::WaitUntil([&] { return !Window().PaintingsDrawerReading(); }));
  }
  // Chooses the row `name` and waits for its preview.
  void Select(const std::string& name) {
    Choose(name);
    WaitForReads();
  }
  // Opens the chosen painting with the open button (or with a double-click on the list) and waits
  // for its read.
  void Open(bool doubleClick = false) {
    if (doubleClick) {
      Window().paintLoadList_DoubleClick();
    } else {
      EXPECT_FALSE(Window().paintOpenBut_MouseDown(5, 5));
    }
    WaitForReads();
  }
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (int row = 0; row < List().ListCount(); ++row) rows.push_back(List().Cell(row, 0));
    return rows;
  }
  // The drawer's state: reading, "?" shown (or the preview), open and erase buttons shown.
  std::string State() {
    return std::string(Window().PaintingsDrawerReading() ? "reading " : "") +
           (Control("noPaintingChosenText").Visible() ? "?" : "preview") +
           (Control("paintOpenBut").Visible() ? " open" : "") +
           (Control("paintDeleteBut").Visible() ? " erase" : "");
  }

  // The rows at the top of the preview that the reason of a photo too large takes.
  int ReasonRows() {
    return pd::DrawerRefusalTextHeight(kTooLarge, Control("paintLoadPreviewCanvas").Width());
  }
  // The pixels of the top `rows` rows of the preview on screen that differ from those of the
  // reason's picture.
  int RowsDifferingFromTheReason(int rows) {
    auto& preview = Control<fw::Canvas>("paintLoadPreviewCanvas");
    const fw::PicturePtr reason = pd::DrawerRefusalPicture(kTooLarge, preview.Width(), preview.Height());
    const QImage shot = testing_support::Grab(Window());
    int differing = 0;
    for (int y = 0; y < rows; ++y) {
      for (int x = 0; x < preview.Width(); ++x) {
        differing += testing_support::PixelAt(shot, 367 + x, 108 + y) != reason->GetRGBSurface().Pixel(x, y);
      }
    }
    return differing;
  }
  static constexpr const char* kTooLarge = "This painting can't be opened: it has more than 16 million pixels.";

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
  Open();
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
  Open(/*doubleClick=*/true);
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
    Open();
    Open(/*doubleClick=*/true);
    EXPECT_EQ(Page(), 6);
    EXPECT_EQ(Painting().shapes().size(), 1u);
    EXPECT_EQ(State(), "? erase");
  }
  List().SetListIndex(-1);
  Open(/*doubleClick=*/true);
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
      // An eighth is 212 x 300: it covers 201 x 277, the preview turned, but not the preview.
      {"a tall photo", 1700, 2400, 1, 425, 600},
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
    // The photo's red corner is its top left sixth across and down: 46 x 33 of the preview, the
    // right way round, drawn when the row was chosen and again by a repaint.
    const fw::PicturePtr repainted = painted(read);
    Window().paintPreviewPic = read;
    const QImage shot = testing_support::Grab(Window());
    for (auto [x, y, red] : {std::tuple{3, 3, true}, {40, 28, true}, {28, 40, false}, {52, 10, false}}) {
      SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
      EXPECT_EQ(Reddish(repainted->GetRGBSurface().Pixel(x, y)), red);
      EXPECT_EQ(Reddish(testing_support::PixelAt(shot, 367 + x, 108 + y)), red);
    }

    Open();
    EXPECT_EQ(Page(), 2);
    ASSERT_EQ(Painting().shapes().size(), 1u);
    const auto* opened = dynamic_cast<pd::sPicture*>(Painting().shapes()[0].get());
    ASSERT_NE(opened, nullptr);
    ASSERT_NE(opened->thing, nullptr);
    EXPECT_EQ(opened->thing->Width(), c.width) << "the canvas gets the whole photo";
    EXPECT_EQ(opened->thing->Height(), c.height);
  }
}

// A camera's photo of 24 or 50 megapixels, more than a painting on the canvas may have, shows in
// the preview, read at the preview's size. The painting page cannot take it, and its header says
// so: the drawer offers no open button and says why above the photo, as the drawers say why
// they cannot open something; opening it all the same (a double-click) reads nothing and changes
// nothing. A file that declares a camera's size and holds nothing shows the "?" below the
// reason.
TEST_F(PaintingsDrawerTest, ACamerasPhotoShowsInThePreviewWithWhyItCannotBeOpened) {
  struct Case {
    const char* name;
    std::string bytes;
    int previewWidth, previewHeight;  // the preview's picture, an eighth of the photo; 0 for none
  };
  const Case cases[] = {
      {"24 megapixels", testing_support::PlainPhotoJpeg(6000, 4000), 750, 500},
      {"50 megapixels", testing_support::PlainPhotoJpeg(8160, 6120), 1020, 765},
      {"declares 8160 x 6120 and holds nothing",
       testing_support::JpegDeclaring(testing_support::PhotoJpeg(64, 48), 8160, 6120), 0, 0},
  };
  Window().paintButCanvas_MouseDown(5, 5);
  Painting().Event_MouseDown(10, 10);
  Painting().Event_MouseDrag(200, 10);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::ofstream(paint_ / "Photo", std::ios::binary) << c.bytes;
    Window().paintingDrawerBut_MouseDown(5, 5);
    Select("Photo");
    const bool shown = c.previewWidth > 0;
    const std::string state = shown ? "preview erase" : "? erase";
    EXPECT_EQ(State(), state);
    // The reason at the top, over the photo; above the "?" (which stands from 71 down) without one.
    EXPECT_GT(ReasonRows(), 30);
    EXPECT_LT(ReasonRows(), 70);
    const int rows = shown ? ReasonRows() : 70;
    EXPECT_EQ(RowsDifferingFromTheReason(rows), 0);
    if (shown) {
      ASSERT_NE(Window().paintPreviewPic, nullptr);
      EXPECT_EQ(Window().paintPreviewPic->Width(), c.previewWidth);
      EXPECT_EQ(Window().paintPreviewPic->Height(), c.previewHeight);
      const QImage shot = testing_support::Grab(Window());
      EXPECT_TRUE(Near(testing_support::PixelAt(shot, 367 + 200, 108 + rows + 10), testing_support::kPlainPhotoSky));
      EXPECT_TRUE(
          Near(testing_support::PixelAt(shot, 367 + 138, 108 + 180), testing_support::kPlainPhotoGrass));
      EXPECT_FALSE(Near(testing_support::PixelAt(shot, 367 + 200, 108 + rows - 10), testing_support::kPlainPhotoSky))
          << "the reason's band is white";
    }
    const fw::PicturePtr previewed = Window().paintPreviewPic;
    for (bool doubleClick : {false, true}) {
      Window().paintingDrawerBut_MouseDown(5, 5);
      Select("Photo");
      if (doubleClick) {
        Window().paintLoadList_DoubleClick();
      } else {
        Window().paintOpenBut_MouseDown(5, 5);
      }
      EXPECT_FALSE(Window().PaintingsDrawerReading()) << "nothing is read";
      EXPECT_EQ(Page(), 6);
      EXPECT_EQ(Painting().shapes().size(), 1u) << "the painting stays as it was";
      EXPECT_EQ(State(), state);
      EXPECT_EQ(Window().paintPreviewPic != nullptr, shown);
      EXPECT_EQ(RowsDifferingFromTheReason(rows), 0);
    }
  }
}

// A choice shows at once: the row is chosen and the preview is empty, without its "?" or the
// open button, while a worker reads the picture (here every worker is busy, so the read waits);
// a photo too large for the canvas says why at once. The preview follows when its read ends.
// A read for an earlier choice, which ends later, changes nothing.
TEST_F(PaintingsDrawerTest, AChoiceShowsAtOnceAndItsPreviewFollowsFromAWorker) {
  std::ofstream(paint_ / "Photo", std::ios::binary) << testing_support::PlainPhotoJpeg(8160, 6120);
  Window().paintingDrawerBut_MouseDown(5, 5);
  const QImage empty = testing_support::Grab(Window());
  std::optional<testing_support::BusyWorkerThreads> busy(std::in_place);
  Choose("Sunny");
  EXPECT_EQ(List().Text(), "Sunny");
  EXPECT_EQ(State(), "reading preview erase");
  EXPECT_EQ(Window().paintPreviewPic, nullptr);
  QImage shot = testing_support::Grab(Window());
  // Beside the "?" (which is gone), the preview is as it was without a choice.
  for (auto [x, y] : {std::pair{5, 100}, {271, 195}, {5, 5}, {271, 5}}) {
    EXPECT_EQ(testing_support::PixelAt(shot, 367 + x, 108 + y), testing_support::PixelAt(empty, 367 + x, 108 + y))
        << x << "," << y;
  }
  EXPECT_NE(shot.copy(367, 108, 277, 201), empty.copy(367, 108, 277, 201)) << "the \"?\" still shows";

  Choose("Photo");
  EXPECT_EQ(State(), "reading preview erase");
  EXPECT_EQ(RowsDifferingFromTheReason(ReasonRows()), 0) << "the reason at once";

  Choose("Sunny");
  busy.reset();
  WaitForReads();
  testing_support::WaitForWorkerThreads();
  ASSERT_TRUE(testing_support::RunPostedEvents());
  EXPECT_EQ(State(), "preview open erase");
  ASSERT_NE(Window().paintPreviewPic, nullptr);
  EXPECT_EQ(Window().paintPreviewPic->Width(), 300);
  shot = testing_support::Grab(Window());
  EXPECT_TRUE(Reddish(testing_support::PixelAt(shot, 367 + 5, 108 + 20))) << "red at the top left, no reason";
  EXPECT_GT(testing_support::PixelAt(shot, 367 + 271, 108 + 195).b, 200) << "blue at the bottom right";
}

// Opening reads the whole painting on a worker: the window goes on meanwhile (here every worker
// is busy, so the read waits), and the painting is opened when the read ends, only if the
// drawer still shows the same choice: a choice made meanwhile, or leaving the drawer, drops it.
TEST_F(PaintingsDrawerTest, OpeningReadsOnAWorkerAndOpensOnlyTheChoiceStillShown) {
  struct Case {
    const char* name;
    std::function<void()> meanwhile;
    int page;
    bool opened;
  };
  const Case cases[] = {
      {"nothing else", [] {}, 2, true},
      {"another choice", [&] { Choose("Garden"); }, 6, false},
      {"the drawer left for the home page", [&] { Window().ShowPage(pd::ActivityPage::kHome); }, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Window().paintButCanvas_MouseDown(5, 5);
    Painting().Clear();
    Painting().Event_MouseDown(10, 10);
    Painting().Event_MouseDrag(200, 10);
    Window().paintingDrawerBut_MouseDown(5, 5);
    Select("Sunny");
    std::optional<testing_support::BusyWorkerThreads> busy(std::in_place);
    EXPECT_FALSE(Window().paintOpenBut_MouseDown(5, 5));
    EXPECT_TRUE(Window().PaintingsDrawerReading());
    EXPECT_EQ(Page(), 6);
    c.meanwhile();
    busy.reset();
    WaitForReads();
    ASSERT_TRUE(testing_support::RunPostedEvents());
    EXPECT_EQ(Page(), c.page);
    ASSERT_EQ(Painting().shapes().size(), 1u);
    EXPECT_EQ(dynamic_cast<pd::sPicture*>(Painting().shapes()[0].get()) != nullptr, c.opened);
  }
}

// A painting that no longer reads when it is opened is not opened, and the drawer shows what
// the file is now: the "?" for what is no picture, with no reason (only a header that declares
// too many pixels gives the reason), the reason for a camera's photo.
TEST_F(PaintingsDrawerTest, AFailedOpenShowsWhatTheFileIsNow) {
  std::ifstream in(paint_ / "Sunny", std::ios::binary);
  const std::string sunny((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  struct Case {
    const char* name;
    std::string bytes;
    std::string state;
    bool reason;
  };
  const Case cases[] = {
      {"no picture any more", "not a picture", "? erase", false},
      {"cut short", sunny.substr(0, 300), "? erase", false},
      {"a camera's photo now", testing_support::PlainPhotoJpeg(8160, 6120), "preview erase", true},
  };
  Window().paintingDrawerBut_MouseDown(5, 5);
  Select("Garden");
  const QImage noPicture = testing_support::Grab(Window()).copy(367, 108, 277, 70);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::ofstream(paint_ / "Sunny", std::ios::binary) << sunny;
    Window().paintButCanvas_MouseDown(5, 5);
    Painting().Clear();
    Painting().Event_MouseDown(10, 10);
    Painting().Event_MouseDrag(200, 10);
    Window().paintingDrawerBut_MouseDown(5, 5);
    Select("Sunny");
    ASSERT_EQ(State(), "preview open erase");
    std::ofstream(paint_ / "Sunny", std::ios::binary) << c.bytes;
    Open();
    EXPECT_EQ(Page(), 6);
    EXPECT_EQ(Painting().shapes().size(), 1u) << "the painting stays as it was";
    EXPECT_EQ(State(), c.state);
    if (c.reason) {
      EXPECT_EQ(RowsDifferingFromTheReason(ReasonRows()), 0);
    } else {
      EXPECT_EQ(testing_support::Grab(Window()).copy(367, 108, 277, 70), noPicture) << "no reason shown";
    }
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
