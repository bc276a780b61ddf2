// The background picture library (page 16): the 40 rows and their thumbnails, the preview with
// its fading reflection, and Load and Cancel back to the painting page.
#include <gtest/gtest.h>

#include <any>

#include "painting/DrawingCanvas.h"
#include "painting/ImageLibListbox.h"
#include "painting/ImageLibraryPreviewContainer.h"
#include "painting/ReflectionCanvas.h"
#include "support/EventLoopWait.h"
#include "support/GuiKit.h"
#include "support/MainWindowFixture.h"

namespace {

using pf::FakeResourceFork;

// The backgrounds' picture ids in list order.
const int kBackgroundIds[40] = {256, 228, 251, 252, 229, 230, 253, 231, 232, 249, 255, 233, 234, 254,
                                235, 236, 237, 238, 250, 366, 347, 348, 349, 350, 351, 352, 353, 354,
                                355, 356, 367, 357, 358, 359, 360, 361, 362, 363, 364, 365};

// The colour the tests expect wherever the white shows through: the selected row's cell
// background, the first mirror row of the preview, and the preview outside the 8 x 8 fake
// background.
constexpr fw::Color kWhite(255, 255, 255);
// The grey the tests expect on the preview's outline, at the picture's left column (0, 100) and
// its bottom-right corner (307, 264).
constexpr fw::Color kOutline(170, 170, 170);

// A fixture over the linked main window. Each helper finds a control by its designed name, and the
// list and preview are found as members of the one library container, so renaming any of them
// fails every test here.
class PictureLibraryTest : public testing_support::MainWindowFixture {
 protected:
  PictureLibraryTest() : MainWindowFixture({.linked = true}) {}

  pd::ImageLibraryPreviewContainer& Library() {
    return Control<pd::ImageLibraryPreviewContainer>("ImageLibraryPreviewContainer1");
  }
  pd::ImageLibListbox& List() { return Member<pd::ImageLibListbox>("ImageLibraryPreviewContainer1.BackgroundsListbox"); }
  pd::ReflectionCanvas& Preview() {
    return Member<pd::ReflectionCanvas>("ImageLibraryPreviewContainer1.BackgroundsPreviewReflectCanvas");
  }
  // At reads a pixel through the RGB surface. MaskGrey reads only the red channel of column 3 of
  // the picture's mask, so it shows how opaque a row is and nothing else.
  static fw::Color At(const fw::PicturePtr& p, int x, int y) { return p->GetRGBSurface().Pixel(x, y); }
  static int MaskGrey(const fw::PicturePtr& p, int y) { return p->Mask(false)->GetRGBSurface().Pixel(3, y).r; }
};

TEST_F(PictureLibraryTest, TheListHoldsTheFortyBackgroundsWithThumbnailsAndTags) {
  pd::ImageLibListbox& list = List();
  // An ASSERT, so the loop below never indexes past the rows.
  ASSERT_EQ(list.ListCount(), 40);
  // totalPics is expected to be 39, one below the 40 rows.
  EXPECT_EQ(list.totalPics, 39);
  EXPECT_EQ(list.DefaultRowHeight(), 154);
  for (int row = 0; row < 40; ++row) {
    // Each row's tag is its own index and its text is empty, so what a row shows comes only from
    // its picture.
    EXPECT_EQ(std::any_cast<int>(list.CellTag(row, 0)), row);
    EXPECT_EQ(list.Cell(row, 0), "");
    const fw::PicturePtr picture = list.Picture(row);
    ASSERT_NE(picture, nullptr) << row;
    // Picture must return the same pointer on a second call, so a background is read once and then
    // kept.
    EXPECT_EQ(list.Picture(row), picture) << "fetched again";
    // The fake resource fork fills each picture with a colour derived from its id, so pixel (0, 0)
    // proves which id a row holds; row 5, for example, must show id 230.
    EXPECT_EQ(At(picture, 0, 0), FakeResourceFork::ColorFor(kBackgroundIds[row])) << row;
    const fw::PicturePtr thumbnail = list.Thumbnail(row);
    ASSERT_NE(thumbnail, nullptr);
    ASSERT_EQ(thumbnail->Width(), 128);
    ASSERT_EQ(thumbnail->Height(), 128);
    // The far corner (127, 127) still holds the background's colour, so the whole picture was
    // scaled into 128 x 128 rather than cropped.
    EXPECT_EQ(At(thumbnail, 127, 127), FakeResourceFork::ColorFor(kBackgroundIds[row])) << "squeezed whole";
  }
  // Row 40 is one past the end, and both getters return nullptr for it.
  EXPECT_EQ(list.Thumbnail(40), nullptr);
  EXPECT_EQ(list.Picture(40), nullptr);

  // Cells: dark grey under the thumbnail, no grey on the selected row, the filler to the list.
  list.SetListIndex(3);
  // SetListIndex(3) above selected row 3, so row 2 checks the unselected background and row 3 the
  // selected one.
  for (int row : {2, 3}) {
    fw::PicturePtr cell = fw::Picture::New(190, 154);
    EXPECT_TRUE(list.Event_CellBackgroundPaint(cell->GetGraphics(), row, 0));
    EXPECT_EQ(At(cell, 0, 0), row == 3 ? kWhite : fw::Color(56, 56, 56)) << row;
    // The thumbnail is drawn from (26, 13) to (153, 140), which is 128 x 128 pixels. Pixel (154,
    // 141) lies just past its bottom-right corner, where the cell background shows again.
    EXPECT_EQ(At(cell, 26, 13), FakeResourceFork::ColorFor(kBackgroundIds[row]));
    EXPECT_EQ(At(cell, 153, 140), FakeResourceFork::ColorFor(kBackgroundIds[row]));
    EXPECT_EQ(At(cell, 154, 141), row == 3 ? kWhite : fw::Color(56, 56, 56));
  }
  fw::PicturePtr filler = fw::Picture::New(190, 154);
  // For a row past the end, the paint event returns false and draws nothing, which leaves the list
  // to paint its filler.
  EXPECT_FALSE(list.Event_CellBackgroundPaint(filler->GetGraphics(), 40, 0));
}

// Start-up reads no background and makes no thumbnail; drawing a row reads its background and
// makes its thumbnail, once; the rows not drawn have neither.
TEST_F(PictureLibraryTest, AThumbnailIsMadeWhenItsRowIsFirstDrawn) {
  pd::ImageLibListbox& list = List();
  // ImageArray holds one entry per row, and each entry's picture and thumbnail stay null until
  // that row is drawn.
  ASSERT_EQ(list.ImageArray().size(), 40u);
  for (const auto& entry : list.ImageArray()) {
    EXPECT_EQ(entry.picture, nullptr) << "read at start-up";
    EXPECT_EQ(entry.thumbnail, nullptr) << "made at start-up";
  }

  fw::PicturePtr cell = fw::Picture::New(190, 154);
  ASSERT_TRUE(list.Event_CellBackgroundPaint(cell->GetGraphics(), 5, 0));
  const fw::PicturePtr made = list.ImageArray()[5].thumbnail;
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(At(cell, 80, 80), FakeResourceFork::ColorFor(kBackgroundIds[5]));
  // Painting the same row a second time must reuse the thumbnail pointer already stored.
  ASSERT_TRUE(list.Event_CellBackgroundPaint(cell->GetGraphics(), 5, 0));
  EXPECT_EQ(list.ImageArray()[5].thumbnail, made) << "made again";
  EXPECT_EQ(list.Thumbnail(5), made);
  // Drawing the thumbnail also fills the entry's picture, and Picture returns that same pointer.
  EXPECT_EQ(list.ImageArray()[5].picture, list.Picture(5));
  for (int row = 0; row < 40; ++row) {
    if (row == 5) continue;
    EXPECT_EQ(list.ImageArray()[static_cast<size_t>(row)].picture, nullptr) << row;
    EXPECT_EQ(list.ImageArray()[static_cast<size_t>(row)].thumbnail, nullptr) << row;
  }
}

// Showing the library draws its visible rows only.
TEST_F(PictureLibraryTest, ShowingTheLibraryMakesTheThumbnailsOfTheRowsInView) {
  // The window must be shown and its events handled before the library page can paint.
  ASSERT_TRUE(testing_support::ShowAndWait(Window()));
  EXPECT_EQ(List().ImageArray()[0].thumbnail, nullptr);
  // The gallery button turns to page 16. The thumbnails are made later, when the rows paint, so
  // the check below waits for them.
  Window().paintGalleryButCanas_MouseDown(5, 5);
  ASSERT_EQ(Page(), 16);
  ASSERT_TRUE(testing_support::WaitUntil([&] { return List().ImageArray()[0].thumbnail != nullptr; }));
  // Row 39 lies below the rows that fit in the list's view, so its thumbnail stays unmade.
  EXPECT_EQ(List().ImageArray()[39].thumbnail, nullptr) << "a row out of view was drawn";
}

TEST_F(PictureLibraryTest, ThePreviewStandsOnItsFadingReflection) {
  pd::ReflectionCanvas& preview = Preview();
  EXPECT_EQ(preview.image(), nullptr) << "empty until the first preview";
  const int left = preview.Left();
  const int top = preview.Top();
  // 308 x 265, pixel (x, y) = (x mod 256, y mod 256, 9).
  fw::PicturePtr source = fw::Picture::New(308, 265);
  for (int y = 0; y < 265; ++y) {
    for (int x = 0; x < 308; ++x) source->GetRGBSurface().SetPixel(x, y, fw::Color(x % 256, y % 256, 9));
  }
  preview.SetImage(source);
  fw::PicturePtr composed = preview.image();
  ASSERT_NE(composed, nullptr);
  EXPECT_EQ(composed->Width(), 308);
  // 353 is the 265 picture rows plus 88 rows of reflection.
  EXPECT_EQ(composed->Height(), 353);
  EXPECT_EQ(preview.Width(), 308);
  EXPECT_EQ(preview.Height(), 353);
  EXPECT_EQ(preview.Left(), left) << "the top-left corner stays";
  EXPECT_EQ(preview.Top(), top);

  EXPECT_EQ(At(composed, 5, 5), fw::Color(5, 5, 9));
  EXPECT_EQ(At(composed, 0, 100), kOutline);
  EXPECT_EQ(At(composed, 307, 264), kOutline);
  EXPECT_EQ(At(composed, 5, 265), kWhite) << "the mirror row keeps the new picture's colour";
  // Reflection row r shows source row 530 - r. Row 266 therefore shows row 264, whose green is 264
  // mod 256 = 8. Column 0 at that row shows the outline is not carried into the reflection.
  EXPECT_EQ(At(composed, 5, 266), fw::Color(5, 264 % 256, 9)) << "the last row, without the outline";
  EXPECT_EQ(At(composed, 0, 266), fw::Color(0, 264 % 256, 9));
  // Row 352 mirrors source row 530 - 352 = 178, which gives green 178.
  EXPECT_EQ(At(composed, 40, 352), fw::Color(40, 178, 9));

  // The mask: the picture opaque, the reflection from half opaque towards clear.
  const struct {
    int row, grey;
  } mask[] = {{0, 0}, {264, 0}, {265, 127}, {287, 159}, {309, 191}, {352, 253}};
  for (const auto& m : mask) EXPECT_EQ(MaskGrey(composed, m.row), m.grey) << m.row;

  preview.SetImage(nullptr);
  // SetImage(nullptr) keeps the previous composition and its size.
  EXPECT_EQ(preview.image(), composed) << "nil changes nothing";

  // 0 stands for one third.
  preview.ReflectionPercentage = 0;
  preview.SetImage(fw::Picture::New(60, 90));
  EXPECT_EQ(preview.Height(), 120);
  EXPECT_EQ(preview.ReflectionPercentage, 0.0f);
}

TEST_F(PictureLibraryTest, TheGalleryButtonAlwaysStartsOnTheFirstBackground) {
  List().SetListIndex(7);
  EXPECT_TRUE(Window().paintGalleryButCanas_MouseDown(5, 5));
  EXPECT_EQ(Page(), 16);
  // The index of 7 set beforehand goes back to 0 when the page opens, and the preview shows the
  // first background, id 256.
  EXPECT_EQ(List().ListIndex(), 0);
  fw::PicturePtr preview = Preview().image();
  ASSERT_NE(preview, nullptr);
  // The preview keeps its 353-pixel height even though the fake background covers only its
  // top-left 8 x 8 pixels.
  EXPECT_EQ(preview->Height(), 353);
  // The fake backgrounds are 8 x 8, so only the preview's top-left corner shows one.
  EXPECT_EQ(At(preview, 2, 2), FakeResourceFork::ColorFor(256));
  EXPECT_EQ(At(preview, 100, 100), kWhite);
}

TEST_F(PictureLibraryTest, LoadStartsAPaintingFromTheChosenBackgroundAndCancelLeavesItAlone) {
  // Opens the painting page first, so Cancel and Load have a page to return to.
  Window().paintButCanvas_MouseDown(5, 5);
  Window().paintGalleryButCanas_MouseDown(5, 5);
  List().SetListIndex(5);  // earth
  // Cancel returns false, goes back to page 2 with the save-and-print pad shown, and leaves the
  // painting without items.
  EXPECT_FALSE(Library().CancelLoadPicCanvas_MouseDown(5, 5));
  EXPECT_EQ(Page(), 2);
  EXPECT_TRUE(Control("saveAndPrintActiveCanvas").Visible());
  EXPECT_TRUE(Painting().shapes().empty());

  // Puts one item on the painting, so the test can see that Load replaces it rather than adding to
  // it.
  Painting().openDMpic(fw::Picture::New(30, 30));
  ASSERT_EQ(Painting().shapes().size(), 1u);
  Window().paintGalleryButCanas_MouseDown(5, 5);
  List().SetListIndex(5);
  EXPECT_FALSE(Library().LoadBackPicCanvas_MouseDown(5, 5));
  EXPECT_EQ(Page(), 2);
  EXPECT_TRUE(Control("saveAndPrintActiveCanvas").Visible());
  ASSERT_EQ(Painting().shapes().size(), 1u) << "the background replaces every item";
  fw::PicturePtr painting = Painting().GetContents();
  // Row 5 holds id 230 in kBackgroundIds. The 8 x 8 fake background covers (0, 0) and leaves (15,
  // 15) white.
  EXPECT_EQ(At(painting, 0, 0), FakeResourceFork::ColorFor(230));
  EXPECT_EQ(At(painting, 15, 15), kWhite);
}

}  // namespace
