// The painting page's handlers: tools and eraser, thickness, the colour swatch, the filled and
// unfilled samples, erase everything, the picture library and camera buttons, and the hints.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "assets/Pictures.h"
#include "painting/DrawingCanvas.h"
#include "fakes/FakeVideoInputProbe.h"
#include "framework/Canvas.h"
#include "framework/Oval.h"
#include "framework/RoundRectangle.h"
#include "framework/Slider.h"
#include "support/GuiKit.h"
#include "support/MainWindowFixture.h"

namespace {

// Linked as the application's main window: the colour picker finds it through the link.
class PaintingPageTest : public testing_support::MainWindowFixture {
 protected:
  // The fixture option links this window as the main window before each test and unlinks it
  // afterwards, so nothing here links or unlinks it by hand.
  PaintingPageTest() : MainWindowFixture({.linked = true}) {}
};

// Each colour is compared with exact equality against control properties and grabbed pixels, so it
// must match the page's colours channel for channel.
constexpr fw::Color kRed(255, 0, 0);
constexpr fw::Color kBlack(0, 0, 0);
constexpr fw::Color kGreen(0, 255, 0);

TEST_F(PaintingPageTest, StartsWithPaintbrushGreenFiveAndFilled) {
  // Only touches the window, so the checks that follow see its state before any handler has run.
  Window();
  EXPECT_EQ(Painting().CurrentTool(), "FRHD");
  EXPECT_EQ(Painting().foreColor(), kGreen);
  EXPECT_EQ(Painting().thickness(), 5);
  EXPECT_TRUE(Painting().Fill());
  EXPECT_EQ(Control<fw::Canvas>("paintToolsCanvas").Backdrop(), pd::paintToolsBrushDown());
  // The slider's rule, thickness + 10, would give 15 here, so the starting circle's width does not
  // come from the starting thickness.
  EXPECT_EQ(Control("thicknessVariantCircle").Width(), 10);
  // The page must be shown for the grab to contain the swatch and the samples.
  ShowPage(2);
  const QImage shot = testing_support::Grab(Window());
  // The swatch: black along its left and top edge, the painting colour inside; the filled
  // sample takes that colour when the swatch paints.
  EXPECT_EQ(testing_support::PixelAt(shot, 589, 345 + 20), kBlack);
  EXPECT_EQ(testing_support::PixelAt(shot, 589 + 50, 345 + 20), kGreen);
  EXPECT_EQ(Control<fw::RoundRectangle>("paintFilledRect").FillColor(), kGreen);
}

TEST_F(PaintingPageTest, ToolButtonsSetTheToolPanelPictureEraserAndSwatch) {
  struct Case {
    const char* button;
    std::function<bool(pd::backgroundWindow&)> press;
    const char* tool;
    fw::PicturePtr (*panel)();
    fw::PicturePtr (*eraser)();
    bool swatch;
  };
  // The cases run in this order on one window, so each press starts from the previous case's tool;
  // the second eraser press starts from the line tool and still shows the paintbrush in the tool
  // panel.
  const Case cases[] = {
      {"eraser", [](auto& w) { return w.paintEraserCanvas_MouseDown(5, 5); }, "ERSE", pd::paintToolsBrushDown,
       pd::eraserDown, false},
      {"line", [](auto& w) { return w.paintLineBut_MouseDown(5, 5); }, "LINE", pd::paintToolsLineDown,
       pd::eraserUp, true},
      {"eraser again", [](auto& w) { return w.paintEraserCanvas_MouseDown(5, 5); }, "ERSE",
       pd::paintToolsBrushDown, pd::eraserDown, false},
      {"oval", [](auto& w) { return w.paintOvalBut_MouseDown(5, 5); }, "OVAL", pd::paintToolsOvalDown,
       pd::eraserUp, true},
      {"rectangle", [](auto& w) { return w.paintRectBut_MouseDown(5, 5); }, "RECT", pd::paintToolsRectDown,
       pd::eraserUp, true},
      {"paintbrush", [](auto& w) { return w.paintFreehandBut_MouseDown(5, 5); }, "FRHD",
       pd::paintToolsBrushDown, pd::eraserUp, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    EXPECT_FALSE(c.press(Window())) << "a tool press takes no drags";
    EXPECT_EQ(Painting().CurrentTool(), c.tool);
    EXPECT_EQ(Control<fw::Canvas>("paintToolsCanvas").Backdrop(), c.panel());
    EXPECT_EQ(Control<fw::Canvas>("paintEraserCanvas").Backdrop(), c.eraser());
    // The swatch is hidden only while the eraser is chosen and shows again with any other tool.
    EXPECT_EQ(Control("paintColorChooseCanvas").Visible(), c.swatch);
  }
}

// The page's buttons always show the current tool and fill. Whatever was chosen before the
// page was left, coming back by the painting launcher (which chooses the paintbrush and filled
// shapes) shows the paintbrush in the tool panel, the eraser up, the colour swatch and the
// filled sample marked. Everything is clicked through the window system.
TEST_F(PaintingPageTest, ReturningByTheLauncherShowsThePaintbrushAndFilledShapes) {
  // Clicks the control's centre through the window system; a control at left 100 that is 40 wide
  // is clicked at x 120.
  auto clickOn = [this](const char* name) {
    auto& control = Control(name);
    testing_support::Click(Window(), control.Left() + control.Width() / 2, control.Top() + control.Height() / 2);
  };
  struct Case {
    const char* button;  // chosen before leaving, with unfilled shapes
    const char* tool;
  };
  const Case cases[] = {{"paintEraserCanvas", "ERSE"},
                        {"paintLineBut", "LINE"},
                        {"paintOvalBut", "OVAL"},
                        {"paintRectBut", "RECT"},
                        {"paintFreehandBut", "FRHD"}};
  // The clicks need the window on screen, so the test stops here if it never shows.
  ASSERT_TRUE(testing_support::ShowAndWait(Window()));
  auto& filled = Control<fw::RoundRectangle>("paintFilledRect");
  auto& unfilled = Control<fw::RoundRectangle>("paintUnfilledRect");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // The painting launcher is clicked first in each round because it resets the tool and fill, so
    // the tool and the unfilled sample have to be chosen after it.
    clickOn("paintButCanvas");
    clickOn(c.button);
    clickOn("paintUnfilledRect");
    ASSERT_EQ(Painting().CurrentTool(), c.tool);
    ASSERT_FALSE(Painting().Fill());

    // Leaving for the music page (14) and coming back by the painting launcher is what has to undo
    // the earlier choices.
    clickOn("musicButCanvas");
    ASSERT_EQ(Page(), 14);
    clickOn("paintButCanvas");
    ASSERT_EQ(Page(), 2);
    EXPECT_EQ(Painting().CurrentTool(), "FRHD");
    EXPECT_EQ(Control<fw::Canvas>("paintToolsCanvas").Backdrop(), pd::paintToolsBrushDown());
    EXPECT_EQ(Control<fw::Canvas>("paintEraserCanvas").Backdrop(), pd::eraserUp());
    EXPECT_TRUE(Control("paintColorChooseCanvas").Visible());
    EXPECT_TRUE(Painting().Fill());
    // The filled sample is marked as chosen with a 3-pixel red border; the unfilled one goes back
    // to 2 pixels of black.
    EXPECT_EQ(filled.BorderWidth(), 3);
    EXPECT_EQ(filled.BorderColor(), kRed);
    EXPECT_EQ(unfilled.BorderWidth(), 2);
    EXPECT_EQ(unfilled.BorderColor(), kBlack);
    const QImage shot = testing_support::Grab(Window());
    // The swatch was hidden in the eraser round and must be painted again once the page returns.
    EXPECT_EQ(testing_support::PixelAt(shot, 589 + 50, 345 + 20), kGreen) << "the colour swatch shows";
  }
}

TEST_F(PaintingPageTest, SliderSetsThicknessAndGrowsTheCircleFromItsCorner) {
  auto& slider = Control<fw::Slider>("Slider1");
  auto& circle = Control("thicknessVariantCircle");
  // The values grow, shrink, then end on 7, so each width is checked both upwards and downwards
  // and the last value differs from the 3 set below.
  for (int value : {20, 1, 7}) {
    SCOPED_TRACE(value);
    slider.SetValue(value);
    EXPECT_EQ(Painting().thickness(), value);
    // For example, 20 gives a circle 30 pixels wide and 30 high.
    EXPECT_EQ(circle.Width(), value + 10);
    EXPECT_EQ(circle.Height(), value + 10);
    // Left and top never move, so the circle grows right and down from its top-left corner.
    EXPECT_EQ(circle.Left(), 682);
    EXPECT_EQ(circle.Top(), 310);
  }
  // The painting launcher takes the slider's value again on every entry.
  Painting().SetThickness(3);
  Window().paintButCanvas_MouseDown(5, 5);
  EXPECT_EQ(Painting().thickness(), 7);
}

// The chosen sample: 3-pixel red border; the other 2-pixel black, red only while hovered.
TEST_F(PaintingPageTest, FillSamplesMarkTheChoiceAndHover) {
  auto& filled = Control<fw::RoundRectangle>("paintFilledRect");
  auto& unfilled = Control<fw::RoundRectangle>("paintUnfilledRect");
  // Each border reads as its width followed by "red" or "black", the filled sample first; any
  // colour other than red reads as black.
  auto borders = [&] {
    return std::to_string(filled.BorderWidth()) + (filled.BorderColor() == kRed ? "red" : "black") + " " +
           std::to_string(unfilled.BorderWidth()) + (unfilled.BorderColor() == kRed ? "red" : "black");
  };
  struct Step {
    const char* what;
    std::function<void(pd::backgroundWindow&)> act;
    const char* borders;
    bool fill;
  };
  // The steps run in order on one window, so each expected string also depends on the steps before
  // it; pressing the already chosen filled sample changes nothing.
  const Step steps[] = {
      {"start", [](auto&) {}, "3red 2black", true},
      {"hover unfilled", [](auto& w) { w.paintUnfilledRect_MouseEnter(); }, "3red 2red", true},
      {"leave unfilled", [](auto& w) { w.paintUnfilledRect_MouseExit(); }, "3red 2black", true},
      {"press filled again", [](auto& w) { w.paintFilledRect_MouseDown(1, 1); }, "3red 2black", true},
      {"press unfilled", [](auto& w) { w.paintUnfilledRect_MouseDown(1, 1); }, "2black 3red", false},
      {"hover and leave unfilled",
       [](auto& w) {
         // Enter and exit run within one step, so only the state after both is checked.
         w.paintUnfilledRect_MouseEnter();
         w.paintUnfilledRect_MouseExit();
       },
       "2black 3red", false},
      {"hover filled", [](auto& w) { w.paintFilledRect_MouseEnter(); }, "2red 3red", false},
      {"leave filled", [](auto& w) { w.paintFilledRect_MouseExit(); }, "2black 3red", false},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.act(Window());
    EXPECT_EQ(borders(), s.borders);
    EXPECT_EQ(Painting().Fill(), s.fill);
  }
}

TEST_F(PaintingPageTest, EraseEverythingEmptiesThePainting) {
  ShowPage(2);
  // A green stroke 5 pixels thick from (10, 10) to (300, 10); the assert makes sure the stroke was
  // drawn before it is erased.
  Painting().Event_MouseDown(10, 10);
  Painting().Event_MouseDrag(300, 10);
  ASSERT_EQ(Painting().Buffer()->GetRGBSurface().Pixel(150, 12), kGreen);
  EXPECT_FALSE(Window().paintClearBut_MouseDown(5, 5));
  EXPECT_TRUE(Painting().shapes().empty());
  const QImage shot = testing_support::Grab(Window());
  // The painting sits at 43, 49 in the window, so this is the grabbed pixel close to the erased
  // stroke's path.
  EXPECT_EQ(testing_support::PixelAt(shot, 43 + 151, 49 + 13), fw::Color(255, 255, 255));
  EXPECT_FALSE(Window().paintClearBut_MouseDown(5, 5)) << "again on an empty painting: nothing changes";
  EXPECT_TRUE(Painting().shapes().empty());
}

TEST_F(PaintingPageTest, GalleryButtonOpensThePictureLibraryWithoutSaveAndPrint) {
  // Entering through the launcher shows the save-and-print control, so the gallery press can be
  // seen hiding it.
  Window().paintButCanvas_MouseDown(5, 5);
  ASSERT_TRUE(Control("saveAndPrintActiveCanvas").Visible());
  // Unlike the tool buttons, the gallery press returns true and moves to page 16.
  EXPECT_TRUE(Window().paintGalleryButCanas_MouseDown(5, 5));
  EXPECT_EQ(Page(), 16);
  EXPECT_FALSE(Control("saveAndPrintActiveCanvas").Visible());
}

TEST_F(PaintingPageTest, CameraButtonHiddenWithoutVideoInputAndOnlyOpensWhenAllowed) {
  // The fixture's probe was made with false, meaning it finds no video input, so the button starts
  // hidden.
  EXPECT_FALSE(Control("paintCameraButCanvas").Visible());
  EXPECT_EQ(probe_->Probes(), 1) << "probed once, when the window is built";
  // Releasing the window makes the next Control call build a new one, which probes the newly
  // installed probe that finds input.
  pd::backgroundWindow::Release();
  probe_ = std::make_shared<pf::FakeVideoInputProbe>(true);
  pf::VideoInputProbe::Install(probe_);
  EXPECT_TRUE(Control("paintCameraButCanvas").Visible());
  // With input found, the press still returns true only while the preference allows the camera.
  app_->PDActivePreferences.cameraEnabled = false;
  EXPECT_FALSE(Window().paintCameraButCanvas_MouseDown(5, 5));
  app_->PDActivePreferences.cameraEnabled = true;
  EXPECT_TRUE(Window().paintCameraButCanvas_MouseDown(5, 5));
}

TEST_F(PaintingPageTest, HoverHintsOfThePage) {
  struct Case {
    const char* control;
    std::function<void(pd::backgroundWindow&)> enter, exit;
    const char* hint;
  };
  const Case cases[] = {
      {"Slider1", [](auto& w) { w.Slider1_MouseEnter(); }, [](auto& w) { w.Slider1_MouseExit(); },
       "Line Thickness"},
      {"paintColorChooseCanvas", [](auto& w) { w.paintColorChooseCanvas_MouseEnter(); },
       [](auto& w) { w.paintColorChooseCanvas_MouseExit(); }, "Paint Color"},
      {"paintFreehandBut", [](auto& w) { w.paintFreehandBut_MouseEnter(); },
       [](auto& w) { w.paintFreehandBut_MouseExit(); }, "Paintbrush"},
      {"paintLineBut", [](auto& w) { w.paintLineBut_MouseEnter(); },
       [](auto& w) { w.paintLineBut_MouseExit(); }, "Line"},
      {"paintOvalBut", [](auto& w) { w.paintOvalBut_MouseEnter(); },
       [](auto& w) { w.paintOvalBut_MouseExit(); }, "Oval"},
      {"paintRectBut", [](auto& w) { w.paintRectBut_MouseEnter(); },
       [](auto& w) { w.paintRectBut_MouseExit(); }, "Rectangle"},
      {"paintClearBut", [](auto& w) { w.paintClearBut_MouseEnter(); },
       [](auto& w) { w.paintClearBut_MouseExit(); }, "Erase Everything"},
      {"paintEraserCanvas", [](auto& w) { w.paintEraserCanvas_MouseEnter(); },
       [](auto& w) { w.paintEraserCanvas_MouseExit(); }, "Eraser"},
      {"paintUnfilledRect", [](auto& w) { w.paintUnfilledRect_MouseEnter(); },
       [](auto& w) { w.paintUnfilledRect_MouseExit(); }, "Don't Fill Shape"},
      {"paintFilledRect", [](auto& w) { w.paintFilledRect_MouseEnter(); },
       [](auto& w) { w.paintFilledRect_MouseExit(); }, "Fill Shape"},
  };
  // Each hint is set on enter and must be cleared on exit before the next control's enter.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    c.enter(Window());
    EXPECT_EQ(Hint(), c.hint);
    EXPECT_EQ(CursorName(), "none") << "no cursor change on this page";
    c.exit(Window());
    EXPECT_EQ(Hint(), "");
  }
  EXPECT_TRUE(speech_->Requests().empty()) << "no hint of this page is spoken";
}

// Dragging on the swatch picks the swatch's own pixel: its inside keeps the colour, its black
// edge gives black.
TEST_F(PaintingPageTest, DraggingOnTheSwatchPicksItsOwnPixel) {
  // The page must be shown so that the swatch's pixels exist for the drag to pick from.
  ShowPage(2);
  // Column 50 of row 20 lies inside the swatch, so the picked colour is the current green.
  Window().paintColorChooseCanvas_MouseDrag(50, 20);
  EXPECT_EQ(Painting().foreColor(), kGreen);
  // Column 0 lies on the black edge, so black becomes the colour and the swatch fills with it.
  Window().paintColorChooseCanvas_MouseDrag(0, 20);
  EXPECT_EQ(Painting().foreColor(), kBlack);
  const QImage shot = testing_support::Grab(Window());
  EXPECT_EQ(testing_support::PixelAt(shot, 589 + 50, 345 + 20), kBlack) << "the swatch refilled";
}

}  // namespace
