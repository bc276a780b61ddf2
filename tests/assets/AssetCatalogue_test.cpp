/*
 * Holds the compiled asset catalogue to a designed list and to its own rules. Each picture and
 * cursor entry becomes a text line in the format of a fixture file, and the sorted lists are
 * compared both ways. Other tests walk the static catalogue to check id order and range, unique
 * names and ids, name and key lookups, mask partners, and control sizes matched by name prefix. No
 * state is shared between tests.
 */
#include "assets/AssetCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/TestHome.h"

namespace {

// The catalogue as the fixture lists it: "picture <id> <name> [<partner>]" and
// "cursor <id> <name>" lines, comments dropped.
std::vector<std::string> FixtureLines() {
  // The path is built from the source directory. If the file is missing the stream fails, the loop
  // reads nothing and an empty list comes back; the test then stops on that.
  std::ifstream in(testing_support::SourceDir() + "/tests/assets/fixtures/catalogue.txt");
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    // Only a '#' in the first column marks a comment. An indented '#' line is kept and would show
    // up as missing.
    if (!line.empty() && line[0] != '#') lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> CatalogueLines() {
  std::vector<std::string> lines;
  for (const pd::PictureEntry& e : pd::AssetCatalogue::Pictures()) {
    // A picture becomes "picture <id> <name>". A partner is appended by its name, found by looking
    // its key up with Picture, not by its id.
    std::string line = "picture " + std::to_string(e.id) + " " + std::string(e.name);
    if (e.HasMaskPartner()) line += " " + std::string(pd::AssetCatalogue::Picture(e.maskPartner).name);
    lines.push_back(line);
  }
  for (const pd::CursorEntry& e : pd::AssetCatalogue::Cursors()) {
    lines.push_back("cursor " + std::to_string(e.id) + " " + std::string(e.name));
  }
  return lines;
}

}  // namespace

TEST(AssetCatalogue, MatchesTheDesignedListOfIdsNamesAndMaskPartners) {
  std::vector<std::string> expected = FixtureLines();
  ASSERT_FALSE(expected.empty()) << "fixture not found";
  std::vector<std::string> actual = CatalogueLines();
  std::sort(expected.begin(), expected.end());
  // set_difference needs both ranges sorted. On sorted vectors it also counts repeats, so a line
  // listed twice on one side and once on the other shows up once in the diff.
  std::sort(actual.begin(), actual.end());
  std::vector<std::string> missing, extra;
  std::set_difference(expected.begin(), expected.end(), actual.begin(), actual.end(),
                      std::back_inserter(missing));
  std::set_difference(actual.begin(), actual.end(), expected.begin(), expected.end(),
                      std::back_inserter(extra));
  std::ostringstream diff;
  for (const auto& l : missing) diff << "  missing: " << l << "\n";
  for (const auto& l : extra) diff << "  unexpected: " << l << "\n";
  // Every missing and unexpected line is reported together in one failure message.
  EXPECT_TRUE(missing.empty() && extra.empty()) << diff.str();
}

TEST(AssetCatalogue, IdsAndNamesAreUniqueAndPicturesRunInAscendingIdOrder) {
  std::set<std::string> names;
  // The check is strict: starting from 0 it rejects both repeated ids and descending ids.
  int previousId = 0;
  for (const pd::PictureEntry& e : pd::AssetCatalogue::Pictures()) {
    EXPECT_GT(e.id, previousId) << e.name << " breaks the ascending id order the release step runs in";
    previousId = e.id;
    // insert().second is false when the name was already in the set.
    EXPECT_TRUE(names.insert(std::string(e.name)).second) << "duplicate name " << e.name;
    // Every picture id must lie in 168..375, both ends included.
    EXPECT_GE(e.id, 168);
    EXPECT_LE(e.id, 375);
    // Comparing addresses shows that both lookups return the catalogue's own entry, not a copy.
    EXPECT_EQ(&pd::AssetCatalogue::Picture(e.key), &e) << e.name;
    EXPECT_EQ(pd::AssetCatalogue::FindPicture(e.name), &e);
  }
  std::set<int> cursorIds;
  for (const pd::CursorEntry& e : pd::AssetCatalogue::Cursors()) {
    // Cursor ids are only checked for uniqueness; their order is not checked.
    EXPECT_TRUE(cursorIds.insert(e.id).second) << "duplicate cursor id " << e.id;
    EXPECT_EQ(pd::AssetCatalogue::FindCursor(e.name), &e);
  }
  // The sizes table lists "notUp", so "NotUp" differs from it only in case and must not be found.
  EXPECT_EQ(pd::AssetCatalogue::FindPicture("NotUp"), nullptr) << "names are case-sensitive";
  // "handcurs" is a cursor name, so the picture lookup must not find it.
  EXPECT_EQ(pd::AssetCatalogue::FindPicture("handcurs"), nullptr) << "cursors are not pictures";
}

// A mask is drawn whole at (0, 0) into its picture's mask: a partner of another size would
// leave part of the picture opaque or cut the outline off.
TEST(AssetCatalogue, MaskPartnersAreMasksOfTheSameSizeAsTheirPicture) {
  for (const pd::PictureEntry& e : pd::AssetCatalogue::Pictures()) {
    if (!e.HasMaskPartner()) continue;
    // A partner must be a Mask-family entry with no partner of its own, so masks never chain, and
    // it must have its picture's exact width and height.
    const pd::PictureEntry& partner = pd::AssetCatalogue::Picture(e.maskPartner);
    EXPECT_EQ(partner.family, pd::PictureFamily::Mask) << e.name << " -> " << partner.name;
    EXPECT_FALSE(partner.HasMaskPartner()) << partner.name;
    EXPECT_EQ(partner.width, e.width) << e.name;
    EXPECT_EQ(partner.height, e.height) << e.name;
  }
}

// The sizes of the controls that show the pictures unscaled.
TEST(AssetCatalogue, PicturesHaveTheSizeOfTheControlsThatShowThem) {
  struct Case {
    // A row may also match more than one name. For example, "wfr" matches every entry from wfr1
    // on, and each must be 206 x 118.
    const char* prefixOrName;  // every picture whose name starts so
    int width;
    int height;
  };
  const Case cases[] = {
      {"wfr", 206, 118},
      {"paintf", 206, 120},
      {"drawf", 206, 98},
      {"musicf", 198, 68},
      {"puzzlef", 100, 94},
      {"flashcard1", 96, 95},
      {"flashcard6", 96, 95},
      {"brick", 50, 50},  // on the puzzle's 51-pixel grid, one pixel apart
      {"empty", 50, 50},
      {"dToolbarUp", 105, 256},
      {"dToolsDown", 105, 256},
      {"dToolsTop", 104, 20},
      {"paintTools", 109, 188},
      {"eraser", 111, 59},
      {"colorspectrum", 488, 237},
      {"allclosed", 746, 142},
      {"writeDrawerOpen", 746, 142},
      {"twocats", 523, 450},
      {"background32", 523, 450},
      {"dmmainbck3", 1024, 768},
      {"dictWindowBack2", 628, 433},
      {"welcomeScreen1Bk", 619, 206},
      {"firstStartParentLockScreen", 333, 258},
      {"keyboardMegaphoneUp", 24, 24},
      {"musicNoteUp", 24, 24},
      {"megaphoneSmallUp", 16, 16},
      {"notUp", 60, 60},
      {"scissorsUp", 60, 60},
      {"saveAndPrintActive5", 283, 161},
      {"galleryFrame1Up", 327, 270},
      {"frame2Up", 276, 222},
      {"cameraBut48", 48, 48},
      {"notesBackdropUp", 466, 464},
      {"rtArrowUp", 32, 32},
      {"trashUp", 60, 60},
      {"paintFrameUp", 399, 328},
      {"drawFrameUp", 395, 314},
      {"writingsFrmUp", 391, 432},
      {"stPDCursUp2", 52, 68},
      {"ClockPic", 128, 128},
      {"alertIconUp", 49, 49},
      {"MacHelpBut", 23, 23},
      {"pdiconAboutUp", 158, 158},
      {"answerUp", 48, 48},
      {"flashcardGoButUp", 139, 74},
      {"nextButUp", 144, 51},
      {"flashQuizQNextUp", 157, 51},
      {"parentsLockedUp", 95, 69},
      {"saveAsDialogDiskIconUp", 177, 107},
      {"parentLock", 40, 37},
      {"GalleryUp", 48, 48},
      {"takePicUp", 48, 48},
  };
  for (const Case& c : cases) {
    int matched = 0;
    for (const pd::PictureEntry& e : pd::AssetCatalogue::Pictures()) {
      // rfind with position 0 can only match at the start, which makes this a starts-with test.
      if (e.name.rfind(c.prefixOrName, 0) != 0) continue;
      ++matched;
      EXPECT_EQ(e.width, c.width) << e.name;
      EXPECT_EQ(e.height, c.height) << e.name;
    }
    // Each row must match at least one entry, so a renamed picture cannot make its size check pass
    // by matching nothing.
    EXPECT_GT(matched, 0) << c.prefixOrName;
  }
  int library = 0;
  for (const pd::PictureEntry& e : pd::AssetCatalogue::Pictures()) {
    // Every Library-family picture must be exactly 523 x 450, and there must be exactly 40 of
    // them.
    if (e.family != pd::PictureFamily::Library) continue;
    ++library;
    EXPECT_EQ(e.width, 523) << e.name << ": library pictures fill the painting canvas";
    EXPECT_EQ(e.height, 450) << e.name;
  }
  EXPECT_EQ(library, 40);
}
