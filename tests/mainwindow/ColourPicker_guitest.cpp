// The colour picker as the pages open it: where it stands for each page and swatch, what a
// click on the spectrum does, and that every swatch press makes a new picker.
#include <gtest/gtest.h>

#include <memory>

#include "assets/ArtStore.h"
#include "colorpicker/Dialog1.h"
#include "painting/DrawingCanvas.h"
#include "framework/Canvas.h"
#include "framework/EditField.h"
#include "framework/RoundRectangle.h"
#include "framework/Text.h"
#include "fakes/FakeResourceFork.h"
#include "support/GuiKit.h"
#include "support/MainWindowFixture.h"
#include "vector/SpiniVector.h"

namespace {

constexpr fw::Color kRed(255, 0, 0);
constexpr fw::Color kBlack(0, 0, 0);

// The test resources, but the real spectrum: a click must find the colours the art has.
class FakeWithRealSpectrum : public pf::ResourceFork {
 public:
  fw::PicturePtr GetPicture(int id) override {
    return id == kSpectrum ? real_->GetPicture(id) : fake_.GetPicture(id);
  }
  fw::MouseCursorPtr getCursor(int id) override { return fake_.getCursor(id); }

 private:
  static constexpr int kSpectrum = 248;
  pf::FakeResourceFork fake_;
  std::shared_ptr<pf::ArtResourceFork> real_ = pd::ArtStore::Make(pd::ArtStore::BuiltInArtFolder());
};

class ColourPickerTest : public testing_support::MainWindowFixture {
 protected:
  ColourPickerTest() : MainWindowFixture({.linked = true}) {}

  void SetUp() override {
    MainWindowFixture::SetUp();
    pf::ResourceFork::Install(std::make_shared<FakeWithRealSpectrum>());
  }

  std::shared_ptr<pd::Dialog1> OpenPicker(std::function<void(fw::Color)> chosen = {}) {
    return Keep(pd::Dialog1::Open(
        {.paintButClicked = [this] { return Window().paintButClicked; }, .chosen = std::move(chosen)}));
  }
};

// With the main window at (ML, MT): left of the painting swatch, right of the drawing
// swatches, below the writing swatch and centred on its left edge (140.5 goes down to 140).
TEST_F(ColourPickerTest, StandsBesideTheSwatchOfItsPage) {
  struct Case {
    int page;
    const char* clicked;
    int left, top;  // relative to the main window
  };
  const Case cases[] = {
      {2, "", 97, 350},
      {3, "Inside", 100, 384},
      {3, "outside", 157, 384},
      {1, "", 140, 89},
  };
  // Where the screen holds the main window's top left corner (the test screen is smaller than
  // the window, which stands across its left edge there).
  Window().SetLeft(10);
  Window().SetTop(20);
  const int ml = Window().Left(), mt = Window().Top();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "page " << c.page << " " << c.clicked);
    ShowPage(c.page);
    Window().paintButClicked = c.clicked;
    auto picker = OpenPicker();
    // The place the picker asks for: a shown window answers where its content landed, which
    // a window frame shifts.
    picker->SetVisible(false);
    EXPECT_EQ(picker->Left() - ml, c.left);
    EXPECT_EQ(picker->Top() - mt, c.top);
    EXPECT_EQ(picker->Width(), 487);
    EXPECT_EQ(picker->Height(), 236);
    EXPECT_EQ(picker->Title(), "Colors");
    picker->Close();
  }
}

// A click on red in the middle row's left end: new strokes are red, the swatch shows red
// inside its ring, and the picker is gone.
TEST_F(ColourPickerTest, ClickOnTheSpectrumSetsThePaintingColourAndCloses) {
  Window().paintButCanvas_MouseDown(5, 5);
  ASSERT_EQ(Page(), 2);
  EXPECT_TRUE(Window().paintColorChooseCanvas_MouseDown(10, 10));
  std::shared_ptr<pd::Dialog1> picker = Keep(Window().colorPaintWin);
  ASSERT_NE(picker, nullptr);
  EXPECT_TRUE(picker->Visible());
  EXPECT_FALSE(picker->Canvas1_MouseDown(0, 118));
  EXPECT_TRUE(picker->IsClosed());
  EXPECT_EQ(Painting().foreColor(), kRed);
  const QImage shot = testing_support::Grab(Window());
  EXPECT_EQ(testing_support::PixelAt(shot, 589 + 1, 345 + 1), kRed);
  EXPECT_EQ(testing_support::PixelAt(shot, 589 + 101, 345 + 43), kRed);
  EXPECT_EQ(testing_support::PixelAt(shot, 589, 345 + 20), fw::Color(0, 0, 0)) << "the ring stays";
  Painting().Event_MouseDown(10, 10);
  Painting().Event_MouseDrag(100, 10);
  EXPECT_EQ(Painting().Buffer()->GetRGBSurface().Pixel(50, 11), kRed);
}

// The writing page's swatch opens a picker too: the pick colours the selected text only.
TEST_F(ColourPickerTest, WritingSwatchColoursTheSelectedText) {
  Window().writeButCanvas_MouseDown(5, 5);
  ASSERT_EQ(Page(), 1);
  auto& field = Control<fw::EditField>("TextField");
  field.SetText("red and black");
  field.SetSelStart(0);
  field.SetSelLength(3);
  EXPECT_TRUE(Window().textColorCanvas_MouseDown(5, 5));
  std::shared_ptr<pd::Dialog1> picker = Keep(Window().colorTextWin);
  ASSERT_NE(picker, nullptr);
  picker->Canvas1_MouseDown(0, 118);
  EXPECT_TRUE(picker->IsClosed());
  EXPECT_EQ(field.SelTextColor(), kRed);
  field.SetSelStart(8);
  field.SetSelLength(5);
  EXPECT_EQ(field.SelTextColor(), fw::Color(0, 0, 0)) << "the rest keeps its colour";
}

// On a page without a swatch the picker stays open and a click changes nothing.
TEST_F(ColourPickerTest, OnAnotherPageAClickChangesNothing) {
  ShowPage(0);
  int reports = 0;
  auto picker = OpenPicker([&](fw::Color) { ++reports; });
  EXPECT_FALSE(picker->Canvas1_MouseDown(0, 118));
  EXPECT_FALSE(picker->IsClosed());
  EXPECT_EQ(reports, 0);
  ShowPage(3);
  Window().paintButClicked = "Middle";
  EXPECT_FALSE(picker->Canvas1_MouseDown(0, 118));
  EXPECT_FALSE(picker->IsClosed());
  EXPECT_EQ(reports, 0);
}

// Every picker reports to its opener: on the drawing page the inside swatch's colour is the
// one reported, and only that swatch is refilled.
TEST_F(ColourPickerTest, ReportsTheColourToItsOpenerAndRefillsOnlyItsSwatch) {
  ShowPage(3);
  Window().paintButClicked = "Inside";
  fw::Color reported;
  auto picker = OpenPicker([&](fw::Color c) { reported = c; });
  picker->Canvas1_MouseDown(100, 0);
  EXPECT_EQ(reported, fw::Color(255, 255, 255));
  EXPECT_EQ(Control<fw::Canvas>("fillCanvas").GetGraphics().Pixel(5, 5), fw::Color(255, 255, 255));
  EXPECT_EQ(Control<fw::Canvas>("borderCanvas").GetGraphics().Pixel(5, 5), fw::Color(0, 0, 0))
      << "the outside swatch's layer is untouched (clear reads black)";
}

// The drawing page's swatches through their own handlers: the pick becomes the pressed swatch's
// colour and that of the next shape's inside or outside, the other colour stays; the outline
// colour also shows in the width sample.
TEST_F(ColourPickerTest, DrawingSwatchesGiveTheirPickToTheNextShape) {
  constexpr fw::Color kWhite(255, 255, 255);
  constexpr fw::Color kBlue(0, 0, 255);
  ShowPage(3);
  auto& drawing = Control<pd::SpiniVector>("drawCanvas");
  struct Case {
    const char* what;
    bool (pd::backgroundWindow::*press)(int, int);
    int spectrumX, spectrumY;
    fw::Color inside, outside;
  };
  const Case cases[] = {
      {"inside, red", &pd::backgroundWindow::fillCanvas_MouseDown, 0, 118, kRed, kBlack},
      {"outside, white", &pd::backgroundWindow::borderCanvas_MouseDown, 100, 0, kRed, kWhite},
      {"inside, white", &pd::backgroundWindow::fillCanvas_MouseDown, 100, 0, kWhite, kWhite},
      {"outside, red", &pd::backgroundWindow::borderCanvas_MouseDown, 0, 118, kWhite, kRed},
  };
  ASSERT_EQ(Window().curFC, kBlue);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE((Window().*c.press)(5, 5));
    std::shared_ptr<pd::Dialog1> picker = Keep(Window().colorPaintWin);
    ASSERT_NE(picker, nullptr);
    picker->Canvas1_MouseDown(c.spectrumX, c.spectrumY);
    EXPECT_TRUE(picker->IsClosed());
    EXPECT_EQ(Window().curFC, c.inside);
    EXPECT_EQ(Window().curBC, c.outside);

    // A filled rectangle drawn right away, before any paint of the swatches, wears both colours.
    drawing.ClearImage();
    Window().drawFilledRect_MouseDown(5, 5);
    Window().drawToolbarCanvas_MouseDown(10, 60);
    drawing.MouseDown(20, 20, {});
    drawing.MouseDrag(80, 60, {});
    drawing.MouseUp(80, 60);
    ASSERT_EQ(drawing.N(), 1);
    EXPECT_EQ(drawing.fillClr[1], c.inside);
    EXPECT_EQ(drawing.Clr[1], c.outside);

    const QImage shot = testing_support::Grab(Window());
    EXPECT_EQ(testing_support::PixelAt(shot, 48 + 20, 379 + 15), c.inside) << "the inside swatch";
    EXPECT_EQ(testing_support::PixelAt(shot, 105 + 20, 379 + 15), c.outside) << "the outside swatch";
    EXPECT_EQ(testing_support::PixelAt(shot, 128 + 10, 335 + 7), c.outside) << "the width sample";
    EXPECT_EQ(Control<fw::RoundRectangle>("drawFilledRect").FillColor(), c.inside);
  }
}

TEST_F(ColourPickerTest, EverySwatchPressMakesANewPickerAndKeepsTheOldOne) {
  ShowPage(2);
  Window().paintColorChooseCanvas_MouseDown(1, 1);
  auto first = Keep(Window().colorPaintWin);
  Window().paintColorChooseCanvas_MouseDown(1, 1);
  auto second = Keep(Window().colorPaintWin);
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first, second);
  EXPECT_FALSE(first->IsClosed()) << "the swatch does not close an earlier picker";
  EXPECT_EQ(Window().colorPaintWin, second);
}

}  // namespace
