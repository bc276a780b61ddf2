// The real art folder through the real store: every catalogue entry has its drawing, and it
// renders at the size the catalogue gives.
#include "assets/ArtStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "assets/AssetCatalogue.h"
#include "assets/PictureCache.h"
#include "assets/Pictures.h"
#include "support/InstalledStoreFixture.h"

namespace {

namespace fs = std::filesystem;

// Takes store_ and its art-folder setup from ArtFolderTest and adds nothing of its own.
class ArtStoreTest : public testing_support::ArtFolderTest {};

TEST_F(ArtStoreTest, TheArtFolderHoldsExactlyOneDrawingPerEntry) {
  std::set<std::string> expected;
  // The expected paths come from the store's own path builders. The sets compare plain strings, so
  // PicturePath and CursorPath must spell a path exactly as directory_iterator does from
  // ArtFolder(). Two entries with the same path collapse into one.
  for (const pd::PictureEntry& e : pd::AssetCatalogue::Pictures()) expected.insert(store_->PicturePath(e.id));
  for (const pd::CursorEntry& e : pd::AssetCatalogue::Cursors()) expected.insert(store_->CursorPath(e.id));
  std::set<std::string> present;
  // The scan is not recursive: it covers the art folder itself and its cursors subfolder. Only
  // files with the .svg extension count, so other files there are ignored.
  for (const fs::path& dir : {fs::path(store_->ArtFolder()), fs::path(store_->ArtFolder()) / "cursors"}) {
    for (const auto& item : fs::directory_iterator(dir)) {
      if (item.path().extension() == ".svg") present.insert(item.path().string());
    }
  }
  // Checking in both directions reports drawings that are missing and stray drawings that no entry
  // names.
  for (const std::string& path : expected) EXPECT_TRUE(present.count(path)) << "missing " << path;
  for (const std::string& path : present)
    EXPECT_TRUE(expected.count(path)) << "not in the catalogue: " << path;
}

TEST_F(ArtStoreTest, EveryPictureRendersAtItsCatalogueSize) {
  for (const pd::PictureEntry& e : pd::AssetCatalogue::Pictures()) {
    // GetPicture goes through the store's loading and rendering, not just a file check, so an
    // unreadable drawing also fails here.
    fw::PicturePtr pic = store_->GetPicture(e.id);
    ASSERT_NE(pic, nullptr) << e.id << " " << e.name;
    EXPECT_EQ(pic->Width(), e.width) << e.name;
    EXPECT_EQ(pic->Height(), e.height) << e.name;
  }
}

TEST_F(ArtStoreTest, EveryCursorRendersWithItsHotSpotOnTheImage) {
  for (const pd::CursorEntry& e : pd::AssetCatalogue::Cursors()) {
    // Each cursor must come back whole: an image kCursorSize pixels square, a hot spot inside it
    // on both axes, and a mask.
    fw::MouseCursorPtr cursor = store_->getCursor(e.id);
    ASSERT_NE(cursor, nullptr) << e.name;
    ASSERT_NE(cursor->Image(), nullptr) << e.name;
    EXPECT_EQ(cursor->Image()->Width(), pd::AssetCatalogue::kCursorSize) << e.name;
    EXPECT_EQ(cursor->Image()->Height(), pd::AssetCatalogue::kCursorSize) << e.name;
    EXPECT_GE(cursor->HotX(), 0);
    EXPECT_LT(cursor->HotX(), pd::AssetCatalogue::kCursorSize) << e.name;
    EXPECT_GE(cursor->HotY(), 0);
    EXPECT_LT(cursor->HotY(), pd::AssetCatalogue::kCursorSize) << e.name;
    ASSERT_NE(cursor->ImageMask(), nullptr) << e.name;
    // White is the clear value in these masks. The pixel in column 0, row 31 must be white, which
    // assumes kCursorSize is above 31.
    EXPECT_EQ(cursor->ImageMask()->GetRGBSurface().Pixel(0, 31), fw::Color(255, 255, 255))
        << e.name << ": a cursor is clear around its shape";
  }
}

// The frames lie over preview controls created before them: through their masks they must be
// clear over the preview and opaque on the frame itself.
TEST_F(ArtStoreTest, FramesAreClearOverTheirPreviewAndOpaqueAround) {
  // Each case gives the frame's getter and the preview's rectangle in the frame's own pixels.
  struct Case {
    const char* name;
    fw::PicturePtr (*get)();
    int holeX, holeY, holeW, holeH;  // the preview's rectangle inside the frame
  };
  const Case cases[] = {
      {"galleryFrame1Up", &pd::galleryFrame1Up, 37, 43, 237, 184},
      {"frame2Up", &pd::frame2Up, 47, 37, 170, 131},
      {"paintFrameUp", &pd::paintFrameUp, 61, 62, 277, 201},
      {"drawFrameUp", &pd::drawFrameUp, 42, 20, 318, 237},
      {"writingsFrmUp", &pd::writingsFrmUp, 135, 37, 223, 286},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fw::PicturePtr frame = c.get();
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->HasMask());
    fw::RGBSurface& mask = frame->Mask(false)->GetRGBSurface();
    // Midpoints use integer halves. For galleryFrame1Up, midX = 37 + 237/2 = 155 and midY = 43 +
    // 184/2 = 135.
    const int midY = c.holeY + c.holeH / 2;
    const int midX = c.holeX + c.holeW / 2;
    EXPECT_EQ(mask.Pixel(midX, midY), fw::Color(255, 255, 255));
    // The preview's corners are probed one pixel in, so an antialiased edge does not count. For
    // galleryFrame1Up these are (38,44) and (37+237-2, 43+184-2) = (272,225).
    EXPECT_EQ(mask.Pixel(c.holeX + 1, c.holeY + 1), fw::Color(255, 255, 255));
    EXPECT_EQ(mask.Pixel(c.holeX + c.holeW - 2, c.holeY + c.holeH - 2), fw::Color(255, 255, 255));
    // The frame itself is probed just outside the hole. The left probe is 3 pixels before the
    // hole; the right one is 2 past its first outside column, since holeX+holeW is already
    // outside. For galleryFrame1Up these are (34,135) and (276,135), which must be black.
    EXPECT_EQ(mask.Pixel(c.holeX - 3, midY), fw::Color(0, 0, 0));
    EXPECT_EQ(mask.Pixel(c.holeX + c.holeW + 2, midY), fw::Color(0, 0, 0));
  }
}

}  // namespace
