// The drawings of the pages and panels (tool bars, buttons, icons, tiles, frames, the library's
// backgrounds) through the real store: no placeholder is left, every mask has its picture's
// outline, and the pictures keep the geometry their controls rely on.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iterator>
#include <queue>
#include <string>
#include <vector>

#include "assets/ArtStore.h"
#include "assets/AssetCatalogue.h"
#include "assets/Pictures.h"
#include "support/InstalledStoreFixture.h"

namespace {

class PageArtTest : public testing_support::ArtFolderTest {
 protected:
  // The picture as the store delivers it: drawn on white, no mask.
  fw::PicturePtr Load(std::string_view name) {
    const pd::PictureEntry* e = pd::AssetCatalogue::FindPicture(name);
    EXPECT_NE(e, nullptr) << name;
    if (e == nullptr) return nullptr;
    fw::PicturePtr picture = store_->GetPicture(e->id);
    EXPECT_NE(picture, nullptr) << name;
    return picture;
  }
};

const fw::Color kWhite(255, 255, 255);

bool IsPlaceholder(const std::string& path) {
  std::ifstream in(path);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return text.empty() || text.find("data-placeholder") != std::string::npos;
}

int Differences(const fw::PicturePtr& a, const fw::PicturePtr& b, int left, int top, int width, int height) {
  int changed = 0;
  for (int y = top; y < top + height; ++y) {
    for (int x = left; x < left + width; ++x) {
      changed += a->GetRGBSurface().Pixel(x, y) == b->GetRGBSurface().Pixel(x, y) ? 0 : 1;
    }
  }
  return changed;
}

// The white pixels joined to the picture's edge through white: the clear space around a
// drawing on white.
std::vector<bool> OutsideOf(const fw::PicturePtr& picture) {
  const int w = picture->Width();
  const int h = picture->Height();
  fw::RGBSurface& s = picture->GetRGBSurface();
  std::vector<bool> outside(size_t(w) * h, false);
  std::queue<std::pair<int, int>> todo;
  auto visit = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= w || y >= h || outside[size_t(y) * w + x] || !(s.Pixel(x, y) == kWhite)) return;
    outside[size_t(y) * w + x] = true;
    todo.push({x, y});
  };
  for (int x = 0; x < w; ++x) {
    visit(x, 0);
    visit(x, h - 1);
  }
  for (int y = 0; y < h; ++y) {
    visit(0, y);
    visit(w - 1, y);
  }
  while (!todo.empty()) {
    auto [x, y] = todo.front();
    todo.pop();
    visit(x + 1, y);
    visit(x - 1, y);
    visit(x, y + 1);
    visit(x, y - 1);
  }
  return outside;
}

TEST_F(PageArtTest, NoPictureOrCursorIsAPlaceholder) {
  for (const pd::PictureEntry& e : pd::AssetCatalogue::Pictures()) {
    EXPECT_FALSE(IsPlaceholder(store_->PicturePath(e.id))) << e.name << " is still a placeholder";
  }
  for (const pd::CursorEntry& e : pd::AssetCatalogue::Cursors()) {
    EXPECT_FALSE(IsPlaceholder(store_->CursorPath(e.id))) << e.name << " is still a placeholder";
  }
}

// A mask cuts its picture out: where the mask is clear the picture has nothing drawn, and the
// mask is clear all around the drawing and opaque nowhere outside it. Checked for every picture
// with a mask partner and for the pictures whose users draw a mask into them.
TEST_F(PageArtTest, EveryMaskHasTheOutlineOfItsPicture) {
  std::vector<std::pair<std::string_view, std::string_view>> pairs;
  for (const pd::PictureEntry& e : pd::AssetCatalogue::Pictures()) {
    if (e.HasMaskPartner()) pairs.emplace_back(e.name, pd::AssetCatalogue::Picture(e.maskPartner).name);
  }
  ASSERT_EQ(pairs.size(), 35u);
  pairs.insert(pairs.end(), {{"ClockPic", "ClockMask"},
                             {"answerUp", "answerMask"},
                             {"flashcardQuestionIconUp", "flashcardQuestionIconMask"},
                             {"MacHelpButUp", "MacHelpButMask"},
                             {"MacHelpButDown", "MacHelpButMask"},
                             {"parentLockFullUp", "parentLockMask"}});
  for (const auto& [pictureName, maskName] : pairs) {
    SCOPED_TRACE(std::string(pictureName) + " / " + std::string(maskName));
    fw::PicturePtr picture = Load(pictureName);
    fw::PicturePtr mask = Load(maskName);
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(mask, nullptr);
    ASSERT_EQ(picture->Width(), mask->Width());
    ASSERT_EQ(picture->Height(), mask->Height());
    const std::vector<bool> outside = OutsideOf(picture);
    int lost = 0;
    int leaking = 0;
    int opaqueOutside = 0;
    int opaque = 0;
    for (int y = 0; y < picture->Height(); ++y) {
      for (int x = 0; x < picture->Width(); ++x) {
        const fw::Color m = mask->GetRGBSurface().Pixel(x, y);
        const bool out = outside[size_t(y) * picture->Width() + x];
        if (m == kWhite && !(picture->GetRGBSurface().Pixel(x, y) == kWhite)) ++lost;
        if (out && m.r < 128) ++leaking;
        if (out && m.r < 64) ++opaqueOutside;
        if (m.r < 64) ++opaque;
      }
    }
    EXPECT_EQ(lost, 0) << "drawn pixels that the mask cuts away";
    EXPECT_EQ(leaking, 0) << "clear space around the drawing that the mask keeps";
    EXPECT_EQ(opaqueOutside, 0);
    EXPECT_GT(opaque, picture->Width() * picture->Height() / 10) << "the mask hides nearly everything";
  }
}

// The new-note and delete-note buttons share one mask, so both must fill it the same way.
TEST_F(PageArtTest, TheNoteButtonsHaveOneOutline) {
  fw::PicturePtr add = Load("notesAddUp");
  fw::PicturePtr remove = Load("notesDeleteUp");
  ASSERT_NE(add, nullptr);
  ASSERT_NE(remove, nullptr);
  const std::vector<bool> a = OutsideOf(add);
  const std::vector<bool> b = OutsideOf(remove);
  EXPECT_EQ(a, b);
}

// The field icons without the focus show through a grey mask of the same outline: faded,
// visibly, but still there.
TEST_F(PageArtTest, TheFadedFieldIconMasksAreGreyCopiesOfTheFullOnes) {
  const std::array<std::pair<std::string_view, std::string_view>, 2> pairs = {{
      {"answerMask", "answerMaskDisabled"},
      {"flashcardQuestionIconMask", "flashcardQuestionIconMaskDisabled"},
  }};
  for (const auto& [fullName, fadedName] : pairs) {
    fw::PicturePtr full = Load(fullName);
    fw::PicturePtr faded = Load(fadedName);
    ASSERT_NE(full, nullptr);
    ASSERT_NE(faded, nullptr);
    int opaque = 0;
    for (int y = 0; y < full->Height(); ++y) {
      for (int x = 0; x < full->Width(); ++x) {
        const fw::Color f = full->GetRGBSurface().Pixel(x, y);
        const fw::Color t = faded->GetRGBSurface().Pixel(x, y);
        if (f == fw::Color(0, 0, 0)) {
          ++opaque;
          EXPECT_GT(t.r, 150) << fadedName << " at " << x << "," << y;
          EXPECT_LT(t.r, 230) << fadedName << " at " << x << "," << y;
        }
        if (f == kWhite) {
          EXPECT_EQ(t, kWhite) << fadedName << " at " << x << "," << y;
        }
      }
    }
    EXPECT_GT(opaque, full->Width() * full->Height() / 4) << fullName;
  }
}

// Every tile of the puzzle tells its value apart from every other: the 15 numbers and the gap
// differ in the middle of the tile, where the number is.
TEST_F(PageArtTest, ThePuzzleTilesDifferFromEachOther) {
  std::vector<fw::PicturePtr> tiles;
  for (int v = 1; v <= 15; ++v) tiles.push_back(Load("brick" + std::to_string(v)));
  tiles.push_back(Load("empty"));
  for (const fw::PicturePtr& t : tiles) {
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->Width(), 50);
    ASSERT_EQ(t->Height(), 50);
  }
  for (size_t i = 0; i < tiles.size(); ++i) {
    for (size_t j = i + 1; j < tiles.size(); ++j) {
      EXPECT_GT(Differences(tiles[i], tiles[j], 10, 10, 30, 30), 60) << "tiles " << i + 1 << " and " << j + 1;
    }
  }
}

// The drawing bar shows a tool pressed by copying its cell (52 x 52 at a pitch of 52 across and
// 51 down) from the pressed picture: every cell of it shows a change, and the pixel row that
// two neighbouring cells share is the same in both pictures, so no copied cell leaves a seam.
TEST_F(PageArtTest, TheDrawingBarHasOnePressedFacePerToolCell) {
  fw::PicturePtr up = Load("dToolbarUp");
  fw::PicturePtr down = Load("dToolsDown");
  ASSERT_NE(up, nullptr);
  ASSERT_NE(down, nullptr);
  for (int tool = 0; tool < 10; ++tool) {
    const int left = 52 * (tool % 2);
    const int top = 51 * (tool / 2);
    EXPECT_GT(Differences(up, down, left, top, 52, 52), 400) << "tool " << tool;
  }
  for (int row = 1; row < 5; ++row) {
    EXPECT_EQ(Differences(up, down, 0, 51 * row, 104, 1), 0) << "the row shared above row " << row;
  }
}

// The painting panel shows by its picture which tool is chosen: each picture differs from the
// others under its own button and not under the clear button.
TEST_F(PageArtTest, ThePaintingPanelPicturesPressTheirOwnButton) {
  struct Case {
    std::string_view name;
    int left, top;
  };
  const std::array<Case, 4> cases = {{{"paintToolsBrushDown", 2, 20},
                                      {"paintToolsLineDown", 55, 20},
                                      {"paintToolsOvalDown", 2, 73},
                                      {"paintToolsRectDown", 55, 73}}};
  for (const Case& c : cases) {
    fw::PicturePtr chosen = Load(c.name);
    ASSERT_NE(chosen, nullptr);
    for (const Case& other : cases) {
      if (other.name == c.name) continue;
      fw::PicturePtr picture = Load(other.name);
      ASSERT_NE(picture, nullptr);
      EXPECT_GT(Differences(chosen, picture, c.left, c.top, 53, 53), 300) << c.name << " vs " << other.name;
      EXPECT_EQ(Differences(chosen, picture, 2, 130, 104, 57), 0) << c.name << " vs " << other.name;
    }
  }
  fw::PicturePtr eraserUp = Load("eraserUp");
  fw::PicturePtr eraserDown = Load("eraserDown");
  ASSERT_NE(eraserUp, nullptr);
  ASSERT_NE(eraserDown, nullptr);
  EXPECT_GT(Differences(eraserUp, eraserDown, 0, 0, 111, 59), 1000);
}

// The drawer pages lay a frame over each preview: its mask is clear over the whole preview
// opening (and, for the drawings and paintings, over the file list it overlaps at its left) and
// opaque in a ring just around the opening.
TEST_F(PageArtTest, TheDrawerFramesAreClearWherePreviewsAndListsShow) {
  struct Case {
    std::string_view mask;
    int holeLeft, holeTop, holeWidth, holeHeight;  // the preview, in the frame's own pixels
    int listRight;                                 // the list's last column in the frame, or -1
  };
  // Frame canvases and previews (window pixels): writings 34,74 and 169,111 223x286; drawings
  // 306,82 and 348,102 318x237; paintings 306,46 and 367,108 277x201. The lists of the drawings
  // and paintings end at window x 337.
  const std::array<Case, 3> cases = {{{"writingsFrmMask", 135, 37, 223, 286, -1},
                                      {"drawFrameMask", 42, 20, 318, 237, 31},
                                      {"paintFrameMask", 61, 62, 277, 201, 31}}};
  for (const Case& c : cases) {
    fw::PicturePtr mask = Load(c.mask);
    ASSERT_NE(mask, nullptr);
    int covered = 0;
    for (int y = c.holeTop; y < c.holeTop + c.holeHeight; ++y) {
      for (int x = c.holeLeft; x < c.holeLeft + c.holeWidth; ++x) {
        covered += mask->GetRGBSurface().Pixel(x, y) == kWhite ? 0 : 1;
      }
    }
    EXPECT_EQ(covered, 0) << c.mask << ": the frame covers the preview";
    if (c.listRight >= 0) {
      int overList = 0;
      for (int y = 0; y < mask->Height(); ++y) {
        for (int x = 0; x <= c.listRight; ++x) overList += mask->GetRGBSurface().Pixel(x, y) == kWhite ? 0 : 1;
      }
      EXPECT_EQ(overList, 0) << c.mask << ": the frame covers the file list";
    }
    // Just outside the opening, on all four sides, the frame is there.
    const int midX = c.holeLeft + c.holeWidth / 2;
    const int midY = c.holeTop + c.holeHeight / 2;
    for (auto [x, y] : {std::pair{midX, c.holeTop - 3}, {midX, c.holeTop + c.holeHeight + 2},
                        {c.holeLeft - 3, midY}, {c.holeLeft + c.holeWidth + 2, midY}}) {
      EXPECT_LT(mask->GetRGBSurface().Pixel(x, y).r, 64) << c.mask << " at " << x << "," << y;
    }
  }
}

// A library background is what a child paints on: light enough on average that paint and
// pencil lines show, and a picture rather than one flat colour.
TEST_F(PageArtTest, TheLibraryBackgroundsAreLightPictures) {
  int count = 0;
  for (const pd::PictureEntry& e : pd::AssetCatalogue::Pictures()) {
    if (e.family != pd::PictureFamily::Library) continue;
    ++count;
    fw::PicturePtr picture = store_->GetPicture(e.id);
    ASSERT_NE(picture, nullptr) << e.name;
    ASSERT_EQ(picture->Width(), 523) << e.name;
    ASSERT_EQ(picture->Height(), 450) << e.name;
    double light = 0;
    int samples = 0;
    int differentFromCorner = 0;
    const fw::Color corner = picture->GetRGBSurface().Pixel(0, 0);
    for (int y = 0; y < 450; y += 3) {
      for (int x = 0; x < 523; x += 3) {
        const fw::Color c = picture->GetRGBSurface().Pixel(x, y);
        light += 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
        ++samples;
        differentFromCorner += c == corner ? 0 : 1;
      }
    }
    EXPECT_GT(light / samples, 170.0) << e.name << " is too dark to paint on";
    EXPECT_GT(differentFromCorner, samples / 20) << e.name << " is nearly one flat colour";
  }
  EXPECT_EQ(count, 40);
}

}  // namespace
