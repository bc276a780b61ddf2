// What the frame shows by itself and its own events: the clock and date tiles under a test
// clock, the home page's two paintings picked from a real "Paint" folder, the lock and the
// follower's timer at opening, and the big cursor's follower.
#include <gtest/gtest.h>

#include <QPoint>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/MainWindowLink.h"
#include "fakes/FakeOverlayWindow.h"
#include "framework/Canvas.h"
#include "framework/Date.h"
#include "framework/FolderItem.h"
#include "framework/PictureFile.h"
#include "framework/Random.h"
#include "framework/System.h"
#include "framework/Timer.h"
#include "mainwindow/backgroundWindow.h"
#include "platform/screen/PointerMotion.h"
#include "support/BusyWorkerThreads.h"
#include "support/EventLoopWait.h"
#include "support/GuiKit.h"
#include "support/MainWindowFixture.h"
#include "support/PhotoFixtures.h"

namespace {

using testing_support::MainWindowFixture;
using Lock = std::pair<uint32_t, uint32_t>;

class FrameDisplays : public MainWindowFixture {
 protected:
  // Writes a solid-coloured JPEG painting into the "Paint" folder.
  void WritePainting(const std::string& name, fw::Color color, int w = 60, int h = 30) {
    auto pic = fw::Picture::New(w, h, 32);
    pic->GetGraphics().ForeColor = color;
    pic->GetGraphics().FillRect(0, 0, w, h);
    std::filesystem::create_directories(scratch_ / "Pippadoon/Paint");
    ASSERT_TRUE(fw::FolderItem::FromPath(scratch_ / ("Pippadoon/Paint/" + name))->SaveAsJPEG(pic, 95));
  }
  static bool Near(fw::Color a, fw::Color b) {
    return std::abs(a.r - b.r) < 12 && std::abs(a.g - b.g) < 12 && std::abs(a.b - b.b) < 12;
  }
  static bool IsColour(const fw::PicturePtr& pic, fw::Color c) {
    return pic != nullptr && Near(pic->GetRGBSurface().Pixel(pic->Width() / 2, pic->Height() / 2), c);
  }
  // The main window once the reads of its home paintings are over and the frames show them.
  pd::backgroundWindow& WindowWithPaintings() {
    auto& w = Window();
    EXPECT_TRUE(testing_support::WaitUntil([&] { return !w.HomePaintingsWaiting(); }));
    return w;
  }
};

TEST_F(FrameDisplays, ClockAndDateTilesUnderATestClock) {
  fw::Date::Fields now{2026, 12, 5, 15, 5, 9};
  fw::Date::SetClockForTest([&now] { return now; });
  EXPECT_EQ(Control<fw::StaticText>("clockDisplayText").Text(), "3:05 PM");
  EXPECT_EQ(Control<fw::StaticText>("dateDisplayText").Text(), "5");
  EXPECT_EQ(Control<fw::Timer>("clockTimer").Mode(), 2);
  EXPECT_EQ(Control<fw::Timer>("clockTimer").Period(), 61000);
  struct Tick {
    fw::Date::Fields at;
    const char* clock;
    const char* date;
  };
  const Tick ticks[] = {
      {{2026, 12, 31, 23, 59, 59}, "11:59 PM", "31"},
      {{2027, 1, 1, 0, 0, 58}, "12:00 AM", "1"},
      {{2027, 1, 1, 10, 2, 0}, "10:02 AM", "1"},
  };
  for (const Tick& t : ticks) {
    SCOPED_TRACE(t.clock);
    now = t.at;
    EXPECT_TRUE(Control<fw::Timer>("clockTimer").FireForTest());
    EXPECT_EQ(Control<fw::StaticText>("clockDisplayText").Text(), t.clock);
    EXPECT_EQ(Control<fw::StaticText>("dateDisplayText").Text(), t.date);
  }
}

TEST_F(FrameDisplays, HomePaintingsComeOnlyFromPicturesOfThePaintFolder) {
  const fw::Color red(200, 30, 30);
  const fw::Color blue(30, 30, 200);
  struct Case {
    const char* name;
    std::vector<std::string> paintings;  // "red" or "blue" JPEG files
    std::vector<std::string> strays;     // files that are not pictures
    std::vector<std::string> tooLarge;   // files larger than a picture may be: never read
    bool subfolder;
    bool expectPictures;
  };
  const Case cases[] = {
      {"no Paint folder", {}, {}, {}, false, false},
      {"empty Paint folder", {}, {}, {}, false, false},
      {"one painting", {"red"}, {}, {}, false, true},
      {"a painting among strays", {"red"}, {".DS_Store", "notes.txt", "broken.jpg"}, {"huge.jpg"}, true, true},
      {"only strays", {}, {"notes.txt", "broken.jpg"}, {}, true, false},
      {"only a file too large", {}, {}, {"huge.jpg"}, false, false},
      {"two paintings", {"red", "blue"}, {"notes.txt"}, {}, false, true},
  };
  for (const Case& c : cases) {
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
      SCOPED_TRACE(std::string(c.name) + " seed " + std::to_string(seed));
      pd::backgroundWindow::Release();
      std::filesystem::remove_all(scratch_ / "Pippadoon/Paint");
      if (std::string(c.name) != "no Paint folder")
        std::filesystem::create_directories(scratch_ / "Pippadoon/Paint");
      for (const auto& p : c.paintings) WritePainting(p + ".jpg", p == "red" ? red : blue);
      for (const auto& s : c.strays) scratch_.Write("Pippadoon/Paint/" + s, "not a picture");
      for (const auto& s : c.tooLarge) {
        std::filesystem::resize_file(scratch_.Write("Pippadoon/Paint/" + s, "\xff\xd8"),
                                     fw::FolderItem::kMaxPictureFileBytes + 1);
      }
      if (c.subfolder) std::filesystem::create_directories(scratch_ / "Pippadoon/Paint/Old");
      app_->randGlobal = std::make_shared<fw::Random>(seed);

      fw::FolderItemSeam::ResetForTest();
      auto& w = Window();
      // Without a candidate nothing is read: the "?" labels stand from the page's first paint.
      const bool candidates = !c.paintings.empty() || !c.strays.empty() || !c.tooLarge.empty();
      if (!candidates) {
        EXPECT_FALSE(w.HomePaintingsWaiting());
        EXPECT_TRUE(Control("frontComingSoonText2").Visible());
        EXPECT_TRUE(Control("frontComingSoonText1").Visible());
      }
      // Whatever the folder holds, the frames end with their paintings or their "?" (a file too
      // large for a picture begins no read, and nothing waits for one).
      ASSERT_TRUE(testing_support::WaitUntil([&] { return !w.HomePaintingsWaiting(); }));
      // Building the window picks both paintings from one read of the folder, however many
      // entries it has (none without the folder).
      EXPECT_EQ(fw::FolderItemSeam::ListingsForTest(), std::string(c.name) == "no Paint folder" ? 0 : 1);
      // Before the frames paint their picks, each frame's "?" already stands as its Paint
      // handler will leave it, so that paint is the frames' whole picture.
      EXPECT_EQ(Control("frontComingSoonText2").Visible(), w.randomPainting == nullptr);
      EXPECT_EQ(Control("frontComingSoonText1").Visible(), w.randomPainting2 == nullptr);
      for (const auto& pick : {w.randomPainting, w.randomPainting2}) {
        if (!c.expectPictures) {
          EXPECT_EQ(pick, nullptr);
        } else {
          EXPECT_TRUE(IsColour(pick, red) || (c.paintings.size() > 1 && IsColour(pick, blue)));
        }
      }
      if (!candidates) {
        // No draw was made from an empty range: the generator is where the seed put it (the
        // flashcards' cheer is drawn only when their panel is first needed).
        fw::Random fresh(seed);
        EXPECT_EQ(app_->randGlobal->InRange(0, 1000000), fresh.InRange(0, 1000000));
      }
    }
  }
}

// Each frame stretches its painting over the whole frame; without one its "?" label shows.
TEST_F(FrameDisplays, HomeFramesStretchThePaintingOrShowTheQuestionMark) {
  const fw::Color green(40, 180, 40);
  WritePainting("tall.jpg", green, 20, 90);
  struct Frame {
    const char* canvas;
    const char* label;
    void (pd::backgroundWindow::*paint)(fw::Graphics&);
    fw::PicturePtr pd::backgroundWindow::*painting;
  };
  const Frame frames[] = {
      {"recentPaintingCanvas", "frontComingSoonText2", &pd::backgroundWindow::recentPaintingCanvas_Paint,
       &pd::backgroundWindow::randomPainting},
      {"Canvas3", "frontComingSoonText1", &pd::backgroundWindow::Canvas3_Paint,
       &pd::backgroundWindow::randomPainting2},
  };
  for (const Frame& f : frames) {
    SCOPED_TRACE(f.canvas);
    auto& canvas = Control<fw::Canvas>(f.canvas);
    auto target = fw::Picture::New(canvas.Width(), canvas.Height(), 32);
    ASSERT_NE(WindowWithPaintings().*f.painting, nullptr);
    (Window().*f.paint)(target->GetGraphics());
    EXPECT_FALSE(Control(f.label).Visible());
    for (auto [x, y] : {std::pair{0, 0},
                        {canvas.Width() - 1, 0},
                        {0, canvas.Height() - 1},
                        {canvas.Width() - 1, canvas.Height() - 1}}) {
      EXPECT_TRUE(Near(target->GetRGBSurface().Pixel(x, y), green)) << x << "," << y;
    }
    Window().*f.painting = nullptr;
    auto blank = fw::Picture::New(canvas.Width(), canvas.Height(), 32);
    (Window().*f.paint)(blank->GetGraphics());
    EXPECT_TRUE(Control(f.label).Visible());
    EXPECT_EQ(blank->GetRGBSurface().Pixel(canvas.Width() / 2, canvas.Height() / 2),
              fw::Color(255, 255, 255));
  }
}

// A camera's photo is read no larger than the frames need, and once when it is the only painting
// (both frames show it); each frame looks as it did when the whole photo was decoded for it: the
// same stretch over the frame, the same orientation.
TEST_F(FrameDisplays, HomeFramesReadAPhotoOnceAtTheSizeTheyShow) {
  struct Case {
    const char* name;
    int width, height, orientation;  // the photo as shown
    int readWidth, readHeight;       // what the frames hold: a quarter covers both (237 x 184)
  };
  const Case cases[] = {
      {"a photo", 1600, 1200, 1, 400, 300},
      {"a photo taken with the camera on its side", 1200, 1600, 6, 300, 400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pd::backgroundWindow::Release();
    std::filesystem::remove_all(scratch_ / "Pippadoon/Paint");
    const std::string path =
        scratch_.Write("Pippadoon/Paint/photo.jpg", testing_support::PhotoJpeg(c.width, c.height, c.orientation));
    auto& w = WindowWithPaintings();
    ASSERT_NE(w.randomPainting, nullptr);
    EXPECT_EQ(w.randomPainting, w.randomPainting2) << "one painting: one picture for both frames";
    EXPECT_EQ(w.randomPainting->Width(), c.readWidth);
    EXPECT_EQ(w.randomPainting->Height(), c.readHeight);
    const fw::PicturePtr whole = fw::PictureFile::Read(path);
    ASSERT_NE(whole, nullptr);
    struct Frame {
      const char* canvas;
      void (pd::backgroundWindow::*paint)(fw::Graphics&);
      fw::PicturePtr pd::backgroundWindow::*painting;
    };
    const Frame frames[] = {
        {"recentPaintingCanvas", &pd::backgroundWindow::recentPaintingCanvas_Paint,
         &pd::backgroundWindow::randomPainting},
        {"Canvas3", &pd::backgroundWindow::Canvas3_Paint, &pd::backgroundWindow::randomPainting2},
    };
    for (const Frame& f : frames) {
      SCOPED_TRACE(f.canvas);
      auto& canvas = Control<fw::Canvas>(f.canvas);
      auto painted = [&](const fw::PicturePtr& painting) {
        Window().*f.painting = painting;
        auto target = fw::Picture::New(canvas.Width(), canvas.Height(), 32);
        (Window().*f.paint)(target->GetGraphics());
        return target;
      };
      const fw::PicturePtr read = Window().*f.painting;
      const testing_support::PictureDifference d = testing_support::DifferenceOffEdges(painted(whole), painted(read), 48);
      EXPECT_LT(d.mean, 3.0);
      EXPECT_LT(d.farShare, 0.005);
      // The red corner of the photo at the frame's top left.
      EXPECT_TRUE(Near(painted(read)->GetRGBSurface().Pixel(3, 3), fw::Color(230, 20, 20)));
    }
  }
}

// A camera's photo of 24 or 50 megapixels, more than a painting opened on the canvas may have,
// shows in both frames, read at the size they show, the right way round; a file that declares
// a camera's size and holds nothing shows the "?".
TEST_F(FrameDisplays, HomeFramesShowACamerasPhotoOfUpTo50Megapixels) {
  struct Case {
    const char* name;
    std::string bytes;
    int readWidth, readHeight;  // the frames' picture, an eighth of the photo; 0 for none
  };
  const Case cases[] = {
      {"24 megapixels", testing_support::PlainPhotoJpeg(6000, 4000), 750, 500},
      {"50 megapixels", testing_support::PlainPhotoJpeg(8160, 6120), 1020, 765},
      {"declares 8160 x 6120 and holds nothing",
       testing_support::JpegDeclaring(testing_support::PhotoJpeg(64, 48), 8160, 6120), 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pd::backgroundWindow::Release();
    std::filesystem::remove_all(scratch_ / "Pippadoon/Paint");
    scratch_.Write("Pippadoon/Paint/photo.jpg", c.bytes);
    auto& w = WindowWithPaintings();
    EXPECT_EQ(Control("frontComingSoonText2").Visible(), c.readWidth == 0);
    EXPECT_EQ(Control("frontComingSoonText1").Visible(), c.readWidth == 0);
    if (c.readWidth == 0) {
      EXPECT_EQ(w.randomPainting, nullptr);
      EXPECT_EQ(w.randomPainting2, nullptr);
      continue;
    }
    ASSERT_NE(w.randomPainting, nullptr);
    EXPECT_EQ(w.randomPainting, w.randomPainting2);
    EXPECT_EQ(w.randomPainting->Width(), c.readWidth);
    EXPECT_EQ(w.randomPainting->Height(), c.readHeight);
    for (auto [canvasName, paint] :
         {std::pair{"recentPaintingCanvas", &pd::backgroundWindow::recentPaintingCanvas_Paint},
          std::pair{"Canvas3", &pd::backgroundWindow::Canvas3_Paint}}) {
      SCOPED_TRACE(canvasName);
      auto& canvas = Control<fw::Canvas>(canvasName);
      auto target = fw::Picture::New(canvas.Width(), canvas.Height(), 32);
      (w.*paint)(target->GetGraphics());
      const fw::RGBSurface& shown = target->GetRGBSurface();
      EXPECT_TRUE(Near(shown.Pixel(3, 3), fw::Color(230, 20, 20))) << "the red corner at the top left";
      EXPECT_TRUE(
          Near(shown.Pixel(canvas.Width() * 3 / 4, canvas.Height() / 4), testing_support::kPlainPhotoSky));
      EXPECT_TRUE(
          Near(shown.Pixel(canvas.Width() / 2, canvas.Height() * 3 / 4), testing_support::kPlainPhotoGrass));
    }
  }
}

// The paintings are read on a worker thread while the window builds its objects: by the window's
// own record the photo has been read (once its workers are done, the file can be gone and the
// frames still show it). A window given up while a read is in flight lets the read end safely,
// and the next window reads the photo again.
TEST_F(FrameDisplays, HomeFramesReadThePhotoWhileTheWindowBuilds) {
  const std::string photo = testing_support::PhotoJpeg(1600, 1200);
  struct Case {
    const char* name;
    bool failBuilding;  // the window's building ends in an exception right after the read began
  };
  for (const Case& c : {Case{"read beside the building", false}, Case{"window given up while reading", true}}) {
    SCOPED_TRACE(c.name);
    pd::backgroundWindow::Release();
    std::filesystem::remove_all(scratch_ / "Pippadoon/Paint");
    const std::string path = scratch_.Write("Pippadoon/Paint/photo.jpg", photo);
    pd::backgroundWindow::SetRecordObserverForTest([&](const fw::Object& object) {
      if (dynamic_cast<const pd::backgroundWindow*>(&object) == nullptr) return;
      if (c.failBuilding) throw std::runtime_error("building failed");
      testing_support::WaitForWorkerThreads();
      std::filesystem::remove(path);
    });
    if (c.failBuilding) {
      EXPECT_THROW(pd::backgroundWindow::Get(), std::runtime_error);
      EXPECT_EQ(pd::backgroundWindow::Existing(), nullptr);
      pd::backgroundWindow::SetRecordObserverForTest({});
      testing_support::WaitForWorkerThreads();
    } else {
      Window();
      pd::backgroundWindow::SetRecordObserverForTest({});
    }
    auto& w = WindowWithPaintings();
    ASSERT_NE(w.randomPainting, nullptr);
    EXPECT_EQ(w.randomPainting, w.randomPainting2);
    EXPECT_EQ(w.randomPainting->Width(), 400);
    EXPECT_FALSE(Control("frontComingSoonText2").Visible());
    EXPECT_FALSE(Control("frontComingSoonText1").Visible());
  }
}

// A read still going on when the home frames open is not waited for: the window is built and
// shows while it goes on (here it cannot even begin, every worker being busy), and the frames
// show neither a painting nor their "?" meanwhile. When the read ends the frames show what it
// gave, on screen, with nothing else repainting them: the photo, or the "?" for a file that
// was no picture after all. A frame that paints after the read ended, before the window was
// told, shows the photo in that paint, and the other frame is repainted.
TEST_F(FrameDisplays, HomeShowsWhileAPaintingIsReadAndItsFramesFillInWhenTheReadEnds) {
  const std::string photo = testing_support::PhotoJpeg(1600, 1200);
  struct Case {
    const char* name;
    std::string bytes;
    bool picture;
    bool paintFirst;  // a frame paints once the read has ended, before the window is told
  };
  const Case cases[] = {
      {"a photo", photo, true, false},
      {"a photo, a frame painting first", photo, true, true},
      {"a file that is no picture", "not a picture", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pd::backgroundWindow::Release();
    std::filesystem::remove_all(scratch_ / "Pippadoon/Paint");
    scratch_.Write("Pippadoon/Paint/painting.jpg", c.bytes);
    testing_support::BusyWorkerThreads busy;
    auto& w = Window();
    EXPECT_TRUE(w.HomePaintingsWaiting());
    EXPECT_EQ(w.randomPainting, nullptr);
    EXPECT_FALSE(Control("frontComingSoonText2").Visible());
    EXPECT_FALSE(Control("frontComingSoonText1").Visible());
    ASSERT_TRUE(testing_support::ShowAndWait(w));
    // A frame that paints meanwhile leaves its area and its label as they are.
    auto& canvas = Control<fw::Canvas>("recentPaintingCanvas");
    auto target = fw::Picture::New(canvas.Width(), canvas.Height(), 32);
    w.recentPaintingCanvas_Paint(target->GetGraphics());
    EXPECT_EQ(target->GetRGBSurface().Pixel(3, 3), fw::Color(255, 255, 255));
    EXPECT_FALSE(Control("frontComingSoonText2").Visible());
    // The photo's red corner at a frame's top left, as the screen shows it now.
    const auto redOnScreen = [&](const char* frame) {
      const QPoint corner =
          testing_support::WidgetOf(Control<fw::Canvas>(frame))->mapTo(w.ContentWidget(), QPoint(3, 3));
      return Near(testing_support::PixelAt(testing_support::OnScreen(w), corner.x(), corner.y()),
                  fw::Color(230, 20, 20));
    };
    EXPECT_FALSE(redOnScreen("recentPaintingCanvas"));
    EXPECT_FALSE(redOnScreen("Canvas3"));

    busy.Release();
    if (c.paintFirst) {
      testing_support::WaitForWorkerThreads();
      w.recentPaintingCanvas_Paint(target->GetGraphics());
      EXPECT_FALSE(w.HomePaintingsWaiting());
      EXPECT_TRUE(Near(target->GetRGBSurface().Pixel(3, 3), fw::Color(230, 20, 20)));
    }
    ASSERT_TRUE(testing_support::WaitUntil([&] { return !w.HomePaintingsWaiting(); }));
    EXPECT_EQ(w.randomPainting != nullptr, c.picture);
    EXPECT_EQ(w.randomPainting, w.randomPainting2);
    EXPECT_EQ(Control("frontComingSoonText2").Visible(), !c.picture);
    EXPECT_EQ(Control("frontComingSoonText1").Visible(), !c.picture);
    if (c.picture) {
      EXPECT_EQ(w.randomPainting->Width(), 400);
      // The frame that painted here drew into the test's picture, not onto the screen.
      std::vector<const char*> repainted{"Canvas3"};
      if (!c.paintFirst) repainted.push_back("recentPaintingCanvas");
      for (const char* frame : repainted) {
        EXPECT_TRUE(testing_support::WaitUntil([&] { return redOnScreen(frame); }))
            << frame << " shows the photo once its read ends";
      }
    }
  }
}

// With several paintings the frames show what the reads begun while the window built gave:
// once those reads are done every painting is painted over in grey, and neither frame shows
// grey, whichever two the generator picks.
TEST_F(FrameDisplays, HomeFramesShowThePicturesReadWhileTheWindowBuilt) {
  const fw::Color grey(128, 128, 128);
  const fw::Color colours[] = {{200, 30, 30}, {30, 180, 30}, {30, 30, 200}, {200, 200, 30}, {30, 200, 200}};
  for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    pd::backgroundWindow::Release();
    std::filesystem::remove_all(scratch_ / "Pippadoon/Paint");
    for (size_t i = 0; i < std::size(colours); ++i) WritePainting(std::to_string(i) + ".jpg", colours[i]);
    app_->randGlobal = std::make_shared<fw::Random>(seed);
    pd::backgroundWindow::SetRecordObserverForTest([&](const fw::Object& object) {
      if (dynamic_cast<const pd::backgroundWindow*>(&object) == nullptr) return;
      testing_support::WaitForWorkerThreads();
      for (size_t i = 0; i < std::size(colours); ++i) WritePainting(std::to_string(i) + ".jpg", grey);
    });
    Window();
    pd::backgroundWindow::SetRecordObserverForTest({});
    auto& w = WindowWithPaintings();
    for (const fw::PicturePtr& pick : {w.randomPainting, w.randomPainting2}) {
      ASSERT_NE(pick, nullptr);
      EXPECT_FALSE(IsColour(pick, grey));
    }
  }
}

// The reads begun ahead are over, and were no pictures, when the frames open; the files are
// photos by then. The picks draw again and land on a file that was not read ahead: it is read
// on a worker, not on the window's thread (which a photo would hold), so with every worker busy
// the frames wait, and they show the photo once the read ends.
TEST_F(FrameDisplays, APickThatWasNotReadAheadIsReadOnAWorker) {
  const std::vector<std::string> names{"a.jpg", "b.jpg", "c.jpg"};
  for (const std::string& name : names) scratch_.Write("Pippadoon/Paint/" + name, "not a picture yet");
  const std::string photo = testing_support::PhotoJpeg(1600, 1200);
  std::optional<testing_support::BusyWorkerThreads> busy;
  pd::backgroundWindow::SetRecordObserverForTest([&](const fw::Object& object) {
    if (dynamic_cast<const pd::backgroundWindow*>(&object) == nullptr) return;
    testing_support::WaitForWorkerThreads();
    for (const std::string& name : names) scratch_.Write("Pippadoon/Paint/" + name, photo);
    busy.emplace();
  });
  auto& w = Window();
  pd::backgroundWindow::SetRecordObserverForTest({});
  EXPECT_TRUE(w.HomePaintingsWaiting());
  EXPECT_EQ(w.randomPainting, nullptr);
  EXPECT_FALSE(Control("frontComingSoonText2").Visible());
  EXPECT_FALSE(Control("frontComingSoonText1").Visible());
  busy.reset();
  ASSERT_TRUE(testing_support::WaitUntil([&] { return !w.HomePaintingsWaiting(); }));
  for (const fw::PicturePtr& pick : {w.randomPainting, w.randomPainting2}) {
    ASSERT_NE(pick, nullptr);
    EXPECT_EQ(pick->Width(), 400);
  }
}

// The picks are those of the draws alone, whatever was read ahead: each pick draws among the
// folder's files, a file that is no picture is dropped and the pick draws again, the second pick
// goes on from where the first left the generator, and the generator is left where the last
// draw put it. When a draw lands on a file that was not read ahead, the picks wait for its read
// (on a worker) and are made again from the start: the pictures read before are taken again,
// and the same draws are made from the generator as it was.
TEST_F(FrameDisplays, ThePicksAreThoseOfTheDrawsWhateverWasReadAhead) {
  struct File {
    const char* name;
    std::optional<fw::Color> colour;  // none: not a picture
  };
  const File files[] = {
      {"1.jpg", fw::Color(200, 30, 30)}, {"2.jpg", std::nullopt},          {"3.jpg", fw::Color(30, 180, 30)},
      {"4.jpg", std::nullopt},           {"5.jpg", fw::Color(30, 30, 200)}, {"6.jpg", std::nullopt},
      {"7.jpg", std::nullopt},
  };
  const int count = static_cast<int>(std::size(files));
  int unforeseenDraws = 0;
  for (uint32_t seed = 1; seed <= 24; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    // The picks the draws give, and the generator after them.
    fw::Random draws(seed);
    fw::Random foreseen(seed);
    const int ahead[] = {foreseen.InRange(0, count - 1), foreseen.InRange(0, count - 1)};
    std::vector<int> candidates(count);
    for (int i = 0; i < count; ++i) candidates[i] = i;
    int first = -1;
    auto pick = [&]() -> int {
      while (!candidates.empty()) {
        const int k = draws.InRange(0, static_cast<int>(candidates.size()) - 1);
        const int file = candidates[k];
        if (file != ahead[0] && file != ahead[1]) ++unforeseenDraws;
        if (file == first) return first;
        if (files[file].colour) {
          if (first < 0) first = file;
          return file;
        }
        candidates.erase(candidates.begin() + k);
      }
      return -1;
    };
    const int picks[] = {pick(), pick()};

    pd::backgroundWindow::Release();
    std::filesystem::remove_all(scratch_ / "Pippadoon/Paint");
    for (const File& f : files) {
      if (f.colour) {
        WritePainting(f.name, *f.colour);
      } else {
        scratch_.Write(std::string("Pippadoon/Paint/") + f.name, "not a picture");
      }
    }
    app_->randGlobal = std::make_shared<fw::Random>(seed);
    auto& w = WindowWithPaintings();
    const fw::PicturePtr shown[] = {w.randomPainting, w.randomPainting2};
    for (int i = 0; i < 2; ++i) {
      SCOPED_TRACE(i == 0 ? "the first pick" : "the second pick");
      ASSERT_GE(picks[i], 0);
      EXPECT_TRUE(IsColour(shown[i], *files[picks[i]].colour)) << "not " << files[picks[i]].name;
    }
    EXPECT_EQ(app_->randGlobal->InRange(0, 1000000), draws.InRange(0, 1000000)) << "the generator after the picks";
  }
  EXPECT_GT(unforeseenDraws, 0) << "no seed draws a file that was not read ahead";
}

// The reads begun ahead all fail (the files are no pictures yet) and by the time the frames
// want their paintings the files are photos. A frame that paints then does not read a photo
// itself (a photo read in a paint holds the screen): it stays as it is, still waiting, and
// the frames show a photo once the reads' end is told.
TEST_F(FrameDisplays, AFramePaintedAfterTheReadsAheadFailedReadsNoPhotoItself) {
  const std::vector<std::string> names{"a.jpg", "b.jpg", "c.jpg"};
  for (const std::string& name : names) scratch_.Write("Pippadoon/Paint/" + name, "not a picture yet");
  testing_support::BusyWorkerThreads busy;
  auto& w = Window();
  EXPECT_TRUE(w.HomePaintingsWaiting());
  busy.Release();
  testing_support::WaitForWorkerThreads();
  // Two reads at most were begun; a file among the three was not read ahead.
  const std::string photo = testing_support::PhotoJpeg(1600, 1200);
  for (const std::string& name : names) scratch_.Write("Pippadoon/Paint/" + name, photo);
  auto& canvas = Control<fw::Canvas>("recentPaintingCanvas");
  auto target = fw::Picture::New(canvas.Width(), canvas.Height(), 32);
  w.recentPaintingCanvas_Paint(target->GetGraphics());
  EXPECT_TRUE(w.HomePaintingsWaiting());
  EXPECT_EQ(target->GetRGBSurface().Pixel(3, 3), fw::Color(255, 255, 255));
  EXPECT_FALSE(Control("frontComingSoonText2").Visible());
  ASSERT_TRUE(testing_support::WaitUntil([&] { return !w.HomePaintingsWaiting(); }));
  for (const fw::PicturePtr& pick : {w.randomPainting, w.randomPainting2}) {
    ASSERT_NE(pick, nullptr);
    EXPECT_EQ(pick->Width(), 400);
  }
  EXPECT_FALSE(Control("frontComingSoonText2").Visible());
  EXPECT_FALSE(Control("frontComingSoonText1").Visible());
}

TEST_F(FrameDisplays, OpeningLocksAndSetsTheFollowerFromTheBigCursorSetting) {
  struct Case {
    const char* name;
    bool bigCursor;
    bool lockMissing;
    std::vector<Lock> locks;
    int followerMode;
  };
  const Case cases[] = {
      {"arrow", false, false, {{3, 61}}, 0},
      {"big cursor", true, false, {{3, 61}}, 2},
      {"no lock function", true, true, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pd::backgroundWindow::Release();
    lock_ = std::make_shared<pf::FakeSystemUIMode>();
    lock_->SetMissing(c.lockMissing);
    pf::SystemUIMode::Install(lock_);
    app_->PDActivePreferences.KidFriendlyCursor = c.bigCursor;
    auto& w = Window();
    EXPECT_EQ(lock_->Calls(), c.locks);
    EXPECT_EQ(w.Find<fw::Timer>("Timer1")->Mode(), c.followerMode);
    EXPECT_EQ(Page(), 0);
  }
}

// The follower puts the overlay's corner on the mouse, and does nothing while the mouse rests.
TEST_F(FrameDisplays, FollowerMovesTheOverlayOnlyWhenTheMouseMoved) {
  auto overlays = std::make_shared<pf::FakeOverlayWindow::Log>();
  pf::FakeOverlayWindow::InstallInto(overlays);
  pd::backgroundWindow::LinkAsMainWindow();
  app_->PDActivePreferences.KidFriendlyCursor = true;
  app_->ShowCustomMouseCursor();
  auto& follower = Control<fw::Timer>("Timer1");
  ASSERT_EQ(follower.Mode(), 2);
  testing_support::PlacePointer(300, 200);
  auto ticked = [&] {
    overlays->lines.clear();
    EXPECT_TRUE(follower.FireForTest());
    return overlays->lines;
  };
  std::vector<std::string> first = ticked();
  const std::string left = "left " + std::to_string(fw::System::MouseX());
  const std::string top = "top " + std::to_string(fw::System::MouseY());
  ASSERT_GE(first.size(), 2u);
  EXPECT_EQ(first[first.size() - 2], left);
  EXPECT_EQ(first.back(), top);
  EXPECT_TRUE(ticked().empty()) << "the mouse has not moved";
  testing_support::PlacePointer(340, 260);
  std::vector<std::string> moved = ticked();
  ASSERT_GE(moved.size(), 2u);
  EXPECT_EQ(moved.back(), "top " + std::to_string(fw::System::MouseY()));
  EXPECT_NE(moved.back(), top);
  // The pointer rests: after some still ticks the follower sleeps with its mode kept, and the
  // next motion wakes it, whether seen as an event of a window or as a new pointer place.
  auto restAfterStillTicks = [&] {
    for (int i = 0; i < 200 && follower.IsRunning(); ++i) ticked();
    EXPECT_TRUE(follower.Resting());
    EXPECT_EQ(follower.Mode(), 2);
    EXPECT_TRUE(pf::PointerMotion::WakeDue(&Window()));
  };
  restAfterStillTicks();
  testing_support::MouseMove(Window(), 200, 150);
  EXPECT_TRUE(testing_support::WaitUntil([&] { return follower.IsRunning(); }, 2000)) << "a motion event wakes it";
  restAfterStillTicks();
  testing_support::PlacePointer(420, 330);
  EXPECT_TRUE(testing_support::WaitUntil([&] { return follower.IsRunning(); }, 2000)) << "a new place wakes it";
  EXPECT_FALSE(pf::PointerMotion::WakeDue(&Window()));
  app_->cursOverlayWindow.reset();
  pd::MainWindowLink::Unlink();
}

}  // namespace
