// Canvases: what shows, bottom to top — backdrop, Paint, the persistent drawing layer.
#include <gtest/gtest.h>

#include "framework/Canvas.h"
#include "framework/Window.h"
#include "support/GuiKit.h"

using testing_support::PixelAt;

namespace {

constexpr fw::Color kRed{255, 0, 0};
constexpr fw::Color kGreen{0, 200, 0};
constexpr fw::Color kBlue{0, 0, 255};
constexpr fw::Color kGrey{128, 128, 128};

class CanvasTest : public testing::Test {
 protected:
  void SetUp() override {
    window.SetWidth(200);
    window.SetHeight(100);
    window.SetHasBackColor(true);
    window.SetBackColor(kGrey);
    auto c = std::make_unique<fw::Canvas>();
    canvas = c.get();
    window.AddControl("canvas", std::move(c));
    canvas->SetLeft(10);
    canvas->SetTop(10);
    canvas->SetWidth(100);
    canvas->SetHeight(50);
    window.Construct();
    ASSERT_TRUE(testing_support::ShowAndWait(window));
  }
  fw::Color At(int x, int y) { return PixelAt(testing_support::Grab(window), 10 + x, 10 + y); }

  fw::Window window;
  fw::Canvas* canvas = nullptr;
};

TEST_F(CanvasTest, BackdropThenPaintThenPersistentDrawing) {
  fw::PicturePtr backdrop = fw::Picture::New(60, 50);
  backdrop->GetGraphics().ForeColor = kRed;
  backdrop->GetGraphics().FillRect(0, 0, 60, 50);
  canvas->SetBackdrop(backdrop);
  int paints = 0;
  canvas->InstallEventHandler<void(fw::Graphics&)>("Paint", [&](fw::Graphics& g) {
    ++paints;
    g.ForeColor = kGreen;
    g.FillRect(0, 0, 30, 50);
  });
  fw::Graphics& layer = canvas->GetGraphics();
  layer.ForeColor = kBlue;
  layer.FillRect(20, 0, 20, 50);  // drawn outside any Paint

  EXPECT_EQ(At(5, 5).Hex(), kGreen.Hex());  // Paint over the backdrop
  EXPECT_EQ(At(25, 5).Hex(), kBlue.Hex());  // the persistent layer over Paint
  EXPECT_EQ(At(35, 5).Hex(), kBlue.Hex());  // ... and over the backdrop
  EXPECT_EQ(At(45, 5).Hex(), kRed.Hex());   // backdrop alone
  EXPECT_EQ(At(80, 5).Hex(), kGrey.Hex());  // nothing drawn: the window shows through
  EXPECT_GT(paints, 0);

  // The layer keeps its drawing across repaints; clearing it shows what lies below again.
  canvas->Refresh();
  EXPECT_EQ(At(25, 5).Hex(), kBlue.Hex());
  layer.ClearRect(0, 0, 100, 50);
  EXPECT_EQ(At(25, 5).Hex(), kGreen.Hex());
  EXPECT_EQ(At(35, 5).Hex(), kRed.Hex());
  EXPECT_EQ(&canvas->GetGraphics(), &layer);
}

TEST_F(CanvasTest, LayerFollowsTheCanvasSizeAndScrolls) {
  fw::Graphics& layer = canvas->GetGraphics();
  EXPECT_EQ(layer.Width(), 100);
  EXPECT_EQ(layer.Height(), 50);
  layer.ForeColor = kBlue;
  layer.FillRect(0, 0, 10, 10);
  canvas->SetWidth(150);
  EXPECT_EQ(layer.Width(), 150);
  EXPECT_EQ(At(5, 5).Hex(), kBlue.Hex());  // kept when the canvas grows
  layer.FillRect(140, 40, 10, 10);         // drawable in the new part
  EXPECT_EQ(At(145, 45).Hex(), kBlue.Hex());
  canvas->Scroll(20, 0);
  EXPECT_EQ(At(5, 5).Hex(), kGrey.Hex());
  EXPECT_EQ(At(25, 5).Hex(), kBlue.Hex());
  EXPECT_EQ(layer.Pixel(25, 5).Hex(), kBlue.Hex());
}

// Asking for the layer without drawing on it (an Open handler on a page not shown yet) shows
// nothing; the layer still has the canvas's size, follows it, and scrolling it moves nothing.
TEST_F(CanvasTest, LayerAskedForButNotDrawnOnShowsNothingAndFollowsTheCanvas) {
  fw::Graphics& layer = canvas->GetGraphics();
  EXPECT_EQ(layer.Width(), 100);
  EXPECT_EQ(layer.Height(), 50);
  canvas->Scroll(20, 0);
  canvas->SetWidth(150);
  EXPECT_EQ(layer.Width(), 150);
  EXPECT_EQ(At(5, 5).Hex(), kGrey.Hex());
  EXPECT_EQ(At(145, 45).Hex(), kGrey.Hex());
  EXPECT_EQ(layer.Pixel(145, 45).Hex(), fw::Color(0, 0, 0).Hex()) << "transparent";
  layer.ForeColor = kBlue;
  layer.FillRect(140, 40, 10, 10);  // the first drawing covers the canvas's size of now
  EXPECT_EQ(At(145, 45).Hex(), kBlue.Hex());
  EXPECT_EQ(At(5, 5).Hex(), kGrey.Hex());
  EXPECT_EQ(&canvas->GetGraphics(), &layer);
}

TEST_F(CanvasTest, HandlerExceptionInPaintDoesNotStopThePaint) {
  fw::Graphics& layer = canvas->GetGraphics();
  layer.ForeColor = kBlue;
  layer.FillRect(0, 0, 10, 10);
  canvas->InstallEventHandler<void(fw::Graphics&)>("Paint", [](fw::Graphics& g) {
    g.ForeColor = kGreen;
    g.FillRect(50, 0, 10, 10);
    throw std::runtime_error("paint failed");
  });
  EXPECT_EQ(At(5, 5).Hex(), kBlue.Hex());
  EXPECT_EQ(At(55, 5).Hex(), kGreen.Hex());  // what Paint drew before it threw stays
}

}  // namespace
