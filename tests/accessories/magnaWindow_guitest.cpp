// The magnifier panel with a known screen: each tick reads the 100 x 100 square centred where
// the previous tick found the mouse (the pointer's point at pixel 49, 49), black where the
// square leaves the screen, shows it stretched over the whole panel, and keeps its last
// picture when the screen cannot be read.
#include <gtest/gtest.h>

#include <memory>

#include "accessories/flickerFreeCanvas.h"
#include "accessories/magnaWindow.h"
#include "fakes/FakeScreenSource.h"
#include "fakes/RecordingGraphics.h"
#include "framework/ClassRegistry.h"
#include "framework/Timer.h"
#include "framework/Window.h"
#include "mainwindow/RegisterProgramClasses.h"
#include "support/GuiKit.h"
#include "support/PlatformServices.h"

namespace {

using pf::FakeScreenSource;

class Magnifier : public ::testing::Test {
 protected:
  void SetUp() override {
    pd::RegisterProgramClasses();
    screen_ = std::make_shared<FakeScreenSource>(400, 300);
    pf::ScreenSource::Install(screen_);
    host_ = std::make_unique<fw::Window>();
    host_->SetWidth(800);
    host_->SetHeight(600);
    host_->AddControl("magnaWindow1", fw::ClassRegistry::New("magnaWindow"));
    panel_ = host_->Find<pd::magnaWindow>("magnaWindow1");
    ASSERT_NE(panel_, nullptr);
    // As the main window places it.
    panel_->SetWidth(643);
    panel_->SetHeight(440);
    panel_->SetVisible(true);
    host_->Construct();
    canvas_ = panel_->Find<pd::flickerFreeCanvas>("Canvas1");
    timer_ = panel_->Find<fw::Timer>("Timer1");
    ASSERT_NE(canvas_, nullptr);
    ASSERT_NE(timer_, nullptr);
    timer_->SetMode(fw::Timer::kModeMultiple);
  }
  void TearDown() override {
    host_.reset();
    testing_support::ResetPlatformServices();
  }

  void Tick(int mouseX, int mouseY) {
    testing_support::PlacePointer(mouseX, mouseY);
    ASSERT_TRUE(timer_->FireForTest());
  }
  fw::Color At(int x, int y) { return panel_->p->GetRGBSurface().Pixel(x, y); }

  std::shared_ptr<FakeScreenSource> screen_;
  std::unique_ptr<fw::Window> host_;
  pd::magnaWindow* panel_ = nullptr;
  pd::flickerFreeCanvas* canvas_ = nullptr;
  fw::Timer* timer_ = nullptr;
};

TEST_F(Magnifier, DesignAndPlacement) {
  EXPECT_EQ(timer_->Period(), 10);
  EXPECT_EQ(canvas_->Width(), 643) << "the canvas follows the panel's size";
  EXPECT_EQ(canvas_->Height(), 440);
  EXPECT_EQ(canvas_->pic, nullptr) << "nothing before the first tick";
  EXPECT_FALSE(canvas_->Event_MouseDown(10, 10)) << "a click is not taken";
}

TEST_F(Magnifier, EachTickReadsAroundWhereThePreviousTickFoundTheMouse) {
  // The first tick reads around (0, 0): only the lower right part lies on the screen.
  Tick(200, 150);
  ASSERT_EQ(screen_->Grabs().size(), 1u);
  EXPECT_EQ(screen_->Grabs()[0].left, -49);
  EXPECT_EQ(screen_->Grabs()[0].top, -49);
  EXPECT_EQ(screen_->Grabs()[0].width, 100);
  EXPECT_EQ(At(49, 49), FakeScreenSource::ColourAt(0, 0));
  EXPECT_EQ(At(48, 60), fw::Color(0, 0, 0)) << "left of the screen";
  EXPECT_EQ(At(60, 48), fw::Color(0, 0, 0)) << "above the screen";
  EXPECT_EQ(At(99, 99), FakeScreenSource::ColourAt(50, 50));
  EXPECT_EQ(panel_->xx, 200);
  EXPECT_EQ(panel_->yy, 150);

  // One tick late: this tick shows (200, 150), read at the end of the previous one.
  Tick(380, 290);
  EXPECT_EQ(At(49, 49), FakeScreenSource::ColourAt(200, 150));
  EXPECT_EQ(At(0, 0), FakeScreenSource::ColourAt(151, 101));
  EXPECT_EQ(At(99, 99), FakeScreenSource::ColourAt(250, 200));
  // Still the mouse: the square is centred on it, and black past the right and lower edges.
  Tick(380, 290);
  EXPECT_EQ(At(49, 49), FakeScreenSource::ColourAt(380, 290));
  EXPECT_EQ(At(68, 58), FakeScreenSource::ColourAt(399, 299));
  EXPECT_EQ(At(69, 58), fw::Color(0, 0, 0));
  EXPECT_EQ(At(68, 59), fw::Color(0, 0, 0));
  EXPECT_EQ(screen_->Grabs().size(), 3u) << "one read per tick";
  EXPECT_EQ(canvas_->pic, panel_->p);
}

TEST_F(Magnifier, TheSquareIsShownStretchedOverTheWholeCanvas) {
  Tick(120, 80);
  Tick(120, 80);
  fw::RecordingGraphics g(643, 440);
  canvas_->Draw(g);
  ASSERT_EQ(g.Log().size(), 1u);
  EXPECT_EQ(g.Log()[0], "DrawPicture 100x100 0 0 643 440 from 0 0 100 100");
  // On the canvas itself, each sample is 6.43 pixels across and 4.4 down.
  const QImage shown = testing_support::Grab(*host_);
  const QPoint origin(panel_->Left(), panel_->Top());
  for (const auto& [i, j] : {std::pair{0, 0}, {49, 49}, {99, 99}, {10, 90}}) {
    const int x = static_cast<int>((i + 0.5) * 6.43), y = static_cast<int>((j + 0.5) * 4.4);
    EXPECT_EQ(testing_support::PixelAt(shown, origin.x() + x, origin.y() + y),
              FakeScreenSource::ColourAt(120 - 49 + i, 80 - 49 + j))
        << i << "," << j;
  }
}

TEST_F(Magnifier, AnUnreadableScreenKeepsTheLastPicture) {
  Tick(100, 100);
  const fw::PicturePtr shown = canvas_->pic;
  ASSERT_NE(shown, nullptr);
  screen_->SetFailing(true);
  Tick(300, 200);
  EXPECT_EQ(panel_->p, nullptr);
  EXPECT_EQ(canvas_->pic, shown);
  EXPECT_EQ(panel_->xx, 100) << "the mouse is read only after a square was read";
  screen_->SetFailing(false);
  Tick(300, 200);
  EXPECT_EQ(At(49, 49), FakeScreenSource::ColourAt(100, 100));
  // Stopping keeps the picture and the position.
  timer_->SetMode(fw::Timer::kModeOff);
  EXPECT_FALSE(timer_->FireForTest());
  EXPECT_NE(canvas_->pic, nullptr);
  EXPECT_EQ(panel_->xx, 300);
}

}  // namespace
