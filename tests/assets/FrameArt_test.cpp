// The drawings of the main window's frame, the home page, the parents' panels, the first-run
// assistant and the cursors, through the real store: they are real drawings, and they fit the
// geometry the window's layout gives them.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "assets/ArtStore.h"
#include "assets/AssetCatalogue.h"
#include "assets/Cursors.h"
#include "assets/PictureCache.h"
#include "assets/Pictures.h"
#include "support/InstalledStoreFixture.h"

namespace {

class FrameArtTest : public testing_support::ArtFolderTest {};

bool IsPlaceholder(const std::string& path) {
  std::ifstream in(path);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return text.empty() || text.find("data-placeholder=\"true\"") != std::string::npos;
}

// Mostly opaque: black or a dark grey from the smoothing of an edge running through the pixel.
bool Opaque(const fw::PicturePtr& mask, int x, int y) {
  return mask->GetRGBSurface().Pixel(x, y).r < 64;
}

bool Clear(const fw::PicturePtr& mask, int x, int y) {
  return mask->GetRGBSurface().Pixel(x, y) == fw::Color(255, 255, 255);
}

TEST_F(FrameArtTest, TheFrameHomeParentsAndCursorArtIsDrawn) {
  const std::vector<std::string> pictures = {"dmmainbck3",
                                             "wfr1",
                                             "wfr2",
                                             "wfr3",
                                             "wfr4",
                                             "wfr5",
                                             "wfr6",
                                             "wfr7",
                                             "paintf1",
                                             "paintf2",
                                             "paintf3",
                                             "paintf4",
                                             "paintf5",
                                             "paintf6",
                                             "paintf7",
                                             "drawf1",
                                             "drawf2",
                                             "drawf3",
                                             "drawf4",
                                             "drawf5",
                                             "drawf6b",
                                             "drawf7a",
                                             "drawf8",
                                             "musicf1",
                                             "musicf2",
                                             "musicf3",
                                             "musicf4",
                                             "musicf5",
                                             "musicf6",
                                             "puzzlef1",
                                             "puzzlef2",
                                             "puzzlef3",
                                             "puzzlef4",
                                             "puzzlef5",
                                             "puzzlef6",
                                             "puzzlef7",
                                             "puzzlef8",
                                             "flashcard1",
                                             "flashcard2",
                                             "flashcard3",
                                             "flashcard4",
                                             "flashcard5",
                                             "flashcard6",
                                             "allclosed",
                                             "drawDrawerOpen",
                                             "notesDrawerOpen",
                                             "paintDrawerOpen",
                                             "writeDrawerOpen",
                                             "saveAndPrintActive5",
                                             "galleryFrame1Up",
                                             "galleryFrame1Mk",
                                             "frame2Up",
                                             "frame2Mk",
                                             "parentLockFullUp",
                                             "parentLockMask",
                                             "parentLockTrans2",
                                             "parentsLockedUp",
                                             "parentsLockedMask",
                                             "pdiconAboutUp",
                                             "pdiconAboutMask",
                                             "alertIconUp",
                                             "alertIconMask",
                                             "MacHelpButUp",
                                             "MacHelpButDown",
                                             "MacHelpButMask",
                                             "welcomeScreen1Bk",
                                             "firstStartParentLockScreen",
                                             "stPDCursUp2",
                                             "stPDCursMask"};
  for (const std::string& name : pictures) {
    const pd::PictureEntry* e = pd::AssetCatalogue::FindPicture(name);
    ASSERT_NE(e, nullptr) << name;
    EXPECT_FALSE(IsPlaceholder(store_->PicturePath(e->id))) << name << " is still a placeholder";
  }
  for (const char* name : {"cancelcur", "paintbrushcur", "pencilcur", "handcurs"}) {
    const pd::CursorEntry* e = pd::AssetCatalogue::FindCursor(name);
    ASSERT_NE(e, nullptr) << name;
    EXPECT_FALSE(IsPlaceholder(store_->CursorPath(e->id))) << name << " is still a placeholder";
  }
}

// A cursor points with its hot spot: the pixel there belongs to the drawing, not to the clear
// space around it.
TEST_F(FrameArtTest, EveryCursorIsDrawnUnderItsHotSpot) {
  for (const pd::CursorEntry& e : pd::AssetCatalogue::Cursors()) {
    fw::MouseCursorPtr cursor = store_->getCursor(e.id);
    ASSERT_NE(cursor, nullptr) << e.name;
    EXPECT_TRUE(Opaque(cursor->ImageMask(), e.hotX, e.hotY)) << e.name;
  }
  // The big cursor is placed by its top-left pixel: the tip of its arrow is there, and its mask
  // keeps the rest of its corner box clear.
  fw::PicturePtr big = pd::stPDCursUp2();
  ASSERT_NE(big, nullptr);
  ASSERT_TRUE(big->HasMask());
  EXPECT_TRUE(Opaque(big->Mask(false), 0, 0));
  EXPECT_TRUE(Clear(big->Mask(false), 51, 0));
  EXPECT_TRUE(Clear(big->Mask(false), 51, 67));
  EXPECT_TRUE(Opaque(pd::stPDCursMask(), 0, 0));
}

// The launchers and the pad are opaque rectangles over the launcher column of the backdrop:
// their corners must have the column's colour, or each would show as a box.
TEST_F(FrameArtTest, LaunchersAndPadBlendIntoTheBackdrop) {
  struct Case {
    fw::PicturePtr (*get)();
    int left, top;
  };
  const Case cases[] = {
      {&pd::wfr1, 774, 68},
      {&pd::wfr4, 774, 68},
      {&pd::drawf1, 775, 190},
      {&pd::drawf6b, 775, 190},
      {&pd::paintf1, 775, 293},
      {&pd::paintf5, 775, 293},
      {&pd::musicf1, 776, 422},
      {&pd::musicf3, 776, 422},
      {&pd::puzzlef1, 778, 500},
      {&pd::puzzlef8, 778, 500},
      {&pd::flashcard1, 885, 492},
      {&pd::flashcard3, 885, 492},
      {&pd::saveAndPrintActive5, 754, 602},
  };
  fw::PicturePtr backdrop = pd::dmmainbck3();
  ASSERT_NE(backdrop, nullptr);
  fw::RGBSurface& desk = backdrop->GetRGBSurface();
  for (const Case& c : cases) {
    fw::PicturePtr pic = c.get();
    ASSERT_NE(pic, nullptr);
    fw::RGBSurface& s = pic->GetRGBSurface();
    const int w = std::min(pic->Width(), 1024 - c.left);
    const int h = pic->Height();
    for (auto [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}}) {
      EXPECT_EQ(s.Pixel(x, y), desk.Pixel(c.left + x, c.top + y)) << "at " << x << "," << y;
    }
  }
}

// Each launcher's animation moves: no frame repeats the one before it, the last leading back to
// the first included.
TEST_F(FrameArtTest, EveryLauncherFrameDiffersFromTheNext) {
  using Getter = fw::PicturePtr (*)();
  const std::vector<std::vector<Getter>> launchers = {
      {&pd::wfr1, &pd::wfr2, &pd::wfr3, &pd::wfr4, &pd::wfr5, &pd::wfr6, &pd::wfr7},
      {&pd::drawf1, &pd::drawf2, &pd::drawf3, &pd::drawf4, &pd::drawf5, &pd::drawf6b, &pd::drawf7a,
       &pd::drawf8},
      {&pd::paintf1, &pd::paintf2, &pd::paintf3, &pd::paintf4, &pd::paintf5, &pd::paintf6, &pd::paintf7},
      {&pd::musicf1, &pd::musicf2, &pd::musicf3, &pd::musicf4, &pd::musicf5, &pd::musicf6},
      {&pd::puzzlef1, &pd::puzzlef2, &pd::puzzlef3, &pd::puzzlef4, &pd::puzzlef5, &pd::puzzlef6,
       &pd::puzzlef7, &pd::puzzlef8},
      {&pd::flashcard1, &pd::flashcard2, &pd::flashcard3, &pd::flashcard4, &pd::flashcard5, &pd::flashcard6},
  };
  for (const auto& frames : launchers) {
    for (size_t i = 0; i < frames.size(); ++i) {
      fw::PicturePtr a = frames[i]();
      fw::PicturePtr b = frames[(i + 1) % frames.size()]();
      ASSERT_NE(a, nullptr);
      ASSERT_NE(b, nullptr);
      int changed = 0;
      for (int y = 0; y < a->Height(); ++y) {
        for (int x = 0; x < a->Width(); ++x) {
          changed += a->GetRGBSurface().Pixel(x, y) == b->GetRGBSurface().Pixel(x, y) ? 0 : 1;
        }
      }
      // A few hundred pixels at least: a visible step, not a stray pixel.
      EXPECT_GT(changed, 200) << "frame " << i + 1 << " of a launcher with " << frames.size() << " frames";
    }
  }
}

// The drawer buttons are transparent areas over the drawer picture: an open drawer picture
// differs from the closed one in its own button's cell only.
TEST_F(FrameArtTest, EachOpenDrawerOpensTheCellOfItsButton) {
  struct Cell {
    int x, y, w, h;
    fw::PicturePtr (*open)();
  };
  const Cell cells[] = {{13, 2, 348, 60, &pd::writeDrawerOpen},
                        {364, 2, 344, 60, &pd::drawDrawerOpen},
                        {13, 63, 348, 67, &pd::notesDrawerOpen},
                        {364, 63, 344, 67, &pd::paintDrawerOpen}};
  fw::PicturePtr closed = pd::allclosed();
  ASSERT_NE(closed, nullptr);
  for (const Cell& opened : cells) {
    fw::PicturePtr pic = opened.open();
    ASSERT_NE(pic, nullptr);
    for (const Cell& cell : cells) {
      int changed = 0;
      for (int y = cell.y; y < cell.y + cell.h; ++y) {
        for (int x = cell.x; x < cell.x + cell.w; ++x) {
          changed += pic->GetRGBSurface().Pixel(x, y) == closed->GetRGBSurface().Pixel(x, y) ? 0 : 1;
        }
      }
      if (&cell == &opened) {
        EXPECT_GT(changed, cell.w * cell.h / 4) << "the opened cell at " << cell.x << "," << cell.y;
      } else {
        EXPECT_EQ(changed, 0) << "cell at " << cell.x << "," << cell.y << " with the drawer at " << opened.x
                              << "," << opened.y << " open";
      }
    }
  }
}

// Texts the window writes over the backdrop need a calm ground: the page area is one colour,
// the clock's display and the date's page are even behind their text.
TEST_F(FrameArtTest, TextsOfTheWindowHaveACalmGround) {
  fw::PicturePtr backdrop = pd::dmmainbck3();
  ASSERT_NE(backdrop, nullptr);
  fw::RGBSurface& s = backdrop->GetRGBSurface();
  struct Area {
    const char* what;
    int x, y, w, h;
  };
  const Area areas[] = {{"page area", 33, 36, 675, 473},
                        {"clock display", 514 + 3, 568 + 3, 110 - 6, 41 - 6},
                        {"date page", 405 + 2, 549 + 4, 48 - 4, 22},
                        {"hint line", 750 + 12, 9 + 2, 230 - 24, 25 - 4}};
  for (const Area& a : areas) {
    const fw::Color ground = s.Pixel(a.x, a.y);
    int other = 0;
    for (int y = a.y; y < a.y + a.h; ++y) {
      for (int x = a.x; x < a.x + a.w; ++x) other += s.Pixel(x, y) == ground ? 0 : 1;
    }
    EXPECT_EQ(other, 0) << a.what;
  }
}

// The padlock of the parents' button shows faint at rest and full under the pointer: the two
// masks have the same outline, one grey, one black.
TEST_F(FrameArtTest, ThePadlockMasksShareOneOutline) {
  fw::PicturePtr full = pd::parentLockMask();
  fw::PicturePtr faint = pd::parentLockTrans2();
  ASSERT_NE(full, nullptr);
  ASSERT_NE(faint, nullptr);
  int opaque = 0;
  for (int y = 0; y < full->Height(); ++y) {
    for (int x = 0; x < full->Width(); ++x) {
      const fw::Color f = full->GetRGBSurface().Pixel(x, y);
      const fw::Color t = faint->GetRGBSurface().Pixel(x, y);
      if (f == fw::Color(0, 0, 0)) {
        ++opaque;
        EXPECT_GT(t.r, 60) << x << "," << y;
        EXPECT_LT(t.r, 220) << x << "," << y;
      }
      if (f == fw::Color(255, 255, 255)) {
        EXPECT_EQ(t, fw::Color(255, 255, 255)) << x << "," << y;
      }
    }
  }
  EXPECT_GT(opaque, full->Width() * full->Height() / 4);
}

}  // namespace
