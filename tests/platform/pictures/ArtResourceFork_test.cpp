// The art store over a folder of small SVG files written by the test.
#include "platform/pictures/ArtResourceFork.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <filesystem>
#include <fstream>

#include "fakes/FakeResourceFork.h"
#include "support/TestHome.h"

namespace {

namespace fs = std::filesystem;

// Left half red and opaque, right half transparent; drawn in a 10x10 view box so the store
// has to scale it to the catalogue size.
constexpr const char* kHalfRed =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">)"
    R"(<rect x="0" y="0" width="5" height="10" fill="#ff0000"/></svg>)";

// Each test gets a fresh folder: a drawable picture, a file that is not SVG, and a cursor in its
// own subfolder. TearDown deletes all of it so no test sees another's files.
class ArtResourceForkTest : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::path(testing_support::TestHome()) / "art";
    // One call creates both the art folder and its cursors subfolder.
    fs::create_directories(folder_ / "cursors");
    Write("200-half.svg", kHalfRed);
    Write("201-broken.svg", "this is not a drawing");
    Write("cursors/200-arrow.svg", kHalfRed);
  }
  void TearDown() override { fs::remove_all(folder_); }

  void Write(const std::string& name, const std::string& content) {
    // The stream is a temporary, so the file is closed and complete before any test reads it.
    std::ofstream(folder_ / name) << content;
  }

  // Each entry reads as id, name, width, height and hot spot x and y, which is how the tests below
  // check them. Picture 202 and cursor 201 have no file. Picture and cursor 200 share an id but
  // come from different folders.
  pf::ArtResourceFork Store() {
    return pf::ArtResourceFork(
        folder_.string(),
        {{200, "half", 40, 20, 0, 0}, {201, "broken", 8, 8, 0, 0}, {202, "absent", 8, 8, 0, 0}},
        {{200, "arrow", 32, 32, 3, 4}, {201, "absent", 32, 32, 0, 0}});
  }

  fs::path folder_;
};

TEST_F(ArtResourceForkTest, RendersAPictureAtItsCatalogueSizeWithoutMask) {
  pf::ArtResourceFork store = Store();
  fw::PicturePtr pic = store.GetPicture(200);
  ASSERT_NE(pic, nullptr);
  EXPECT_EQ(pic->Width(), 40);
  EXPECT_EQ(pic->Height(), 20);
  EXPECT_FALSE(pic->HasMask()) << "transparency comes from the mask partner, not the store";
  // The red half of the 10-wide view box becomes x 0 to 19 at width 40. So (5,10) is red and
  // (35,10) lies in the transparent right half.
  EXPECT_EQ(pic->GetRGBSurface().Pixel(5, 10), fw::Color(255, 0, 0));
  EXPECT_EQ(pic->GetRGBSurface().Pixel(35, 10), fw::Color(255, 255, 255)) << "transparent parts are white";
  // The two results are compared as pointers, so an equal but cached picture would fail.
  EXPECT_NE(store.GetPicture(200), pic) << "every request is a new load";
}

TEST_F(ArtResourceForkTest, AnswersNilForWhatItCannotDraw) {
  pf::ArtResourceFork store = Store();
  struct Case {
    const char* what;
    int id;
  };
  // A file that does not parse, a file that is missing and an id the catalogue lacks all give
  // null.
  const Case cases[] = {{"not SVG", 201}, {"file missing", 202}, {"id not in the catalogue", 999}};
  for (const Case& c : cases) {
    EXPECT_EQ(store.GetPicture(c.id), nullptr) << c.what;
  }
  EXPECT_EQ(store.getCursor(201), nullptr) << "cursor file missing";
  EXPECT_EQ(store.getCursor(202), nullptr) << "cursor id not in the catalogue";
}

TEST_F(ArtResourceForkTest, CursorHasItsHotSpotAndAMaskFromItsTransparency) {
  pf::ArtResourceFork store = Store();
  fw::MouseCursorPtr cursor = store.getCursor(200);
  ASSERT_NE(cursor, nullptr);
  EXPECT_FALSE(cursor->IsStandard());
  EXPECT_EQ(cursor->HotX(), 3);
  EXPECT_EQ(cursor->HotY(), 4);
  ASSERT_NE(cursor->Image(), nullptr);
  EXPECT_EQ(cursor->Image()->Width(), 32);
  ASSERT_NE(cursor->ImageMask(), nullptr);
  // At width 32 the drawing covers x 0 to 15. The mask is black where the drawing is (4,16) and
  // white where nothing is drawn (28,16).
  EXPECT_EQ(cursor->ImageMask()->GetRGBSurface().Pixel(4, 16), fw::Color(0, 0, 0)) << "drawn: opaque";
  EXPECT_EQ(cursor->ImageMask()->GetRGBSurface().Pixel(28, 16), fw::Color(255, 255, 255)) << "blank: clear";
  EXPECT_NE(store.getCursor(200), cursor);
  // A path is the folder plus id-name.svg. Cursors take the same form under cursors/.
  EXPECT_EQ(store.PicturePath(200), (folder_ / "200-half.svg").string());
  EXPECT_EQ(store.CursorPath(200), (folder_ / "cursors/200-arrow.svg").string())
      << "cursors are numbered apart";
}

TEST(ArtResourceForkLocate, PrefersArtNextToTheExecutableOverTheBuiltInFolder) {
  EXPECT_EQ(pf::ArtResourceFork::LocateArtFolder("/built/in/art"), "/built/in/art");

  const fs::path beside = fs::path(QCoreApplication::applicationDirPath().toStdString()) / "art";
  // The folder must not exist beforehand, so the one found is the test's own and removing it later
  // takes nothing else.
  ASSERT_FALSE(fs::exists(beside)) << "leftover " << beside;
  fs::create_directories(beside);
  const std::string found = pf::ArtResourceFork::LocateArtFolder("/built/in/art");
  // The folder is removed before the check, and the check uses the saved answer.
  fs::remove_all(beside);
  EXPECT_EQ(found, beside.string());
}

TEST(FakeResourceFork, RecordsRequestsAndAnswersDroppedIdsWithNil) {
  // Pictures from the fake are 3 by 2, so (2,1) is the last pixel. Each id gets its own colour.
  pf::FakeResourceFork fork(3, 2);
  fw::PicturePtr pic = fork.GetPicture(300);
  ASSERT_NE(pic, nullptr);
  EXPECT_EQ(pic->Width(), 3);
  EXPECT_EQ(pic->GetRGBSurface().Pixel(2, 1), pf::FakeResourceFork::ColorFor(300));
  EXPECT_NE(pf::FakeResourceFork::ColorFor(300), pf::FakeResourceFork::ColorFor(301));
  fork.DropPicture(300);
  EXPECT_EQ(fork.GetPicture(300), nullptr);
  fork.DropCursor(5);
  EXPECT_EQ(fork.getCursor(5), nullptr);
  EXPECT_NE(fork.getCursor(6), nullptr);
  // The dropped request still counts as a load and still appears in Calls, in order.
  EXPECT_EQ(fork.PictureLoads(300), 2);
  EXPECT_EQ(fork.CursorLoads(5), 1);
  EXPECT_EQ(fork.Calls(),
            (std::vector<std::string>{"GetPicture 300", "GetPicture 300", "getCursor 5", "getCursor 6"}));
}

}  // namespace
