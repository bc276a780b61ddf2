// The magnifier panel with a known screen: each tick reads the 100 x 100 square centred where
// the previous tick found the mouse (the pointer's point at pixel 49, 49), black where the
// square leaves the screen, shows it stretched over the whole panel, and keeps its last
// picture when the screen cannot be read. With the pointer still and nothing drawn in the
// square the timer rests until the pointer moves or something is drawn there. Over its own
// panel (the screen being the shown window, whose paints are drawings on it) the picture of the
// picture settles and the timer rests too.
#include <gtest/gtest.h>

#include <QEvent>
#include <QImage>
#include <QPaintEvent>
#include <QPoint>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <tuple>

#include "accessories/flickerFreeCanvas.h"
#include "accessories/magnaWindow.h"
#include "fakes/FakeScreenChanges.h"
#include "fakes/FakeScreenSource.h"
#include "fakes/RecordingGraphics.h"
#include "framework/ClassRegistry.h"
#include "framework/SamePixels.h"
#include "framework/Timer.h"
#include "framework/Window.h"
#include "mainwindow/RegisterProgramClasses.h"
#include "platform/screen/PointerMotion.h"
#include "support/EventLoopWait.h"
#include "support/GuiKit.h"
#include "support/PlatformServices.h"

namespace {

using pf::FakeScreenChanges;
using pf::FakeScreenSource;

class Magnifier : public ::testing::Test {
 protected:
  void SetUp() override {
    pd::RegisterProgramClasses();
    screen_ = std::make_shared<FakeScreenSource>(400, 300);
    pf::ScreenSource::Install(screen_);
    changes_ = std::make_shared<FakeScreenChanges>();
    pf::ScreenChanges::Install(changes_);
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

  // Ticks with the pointer still at (x, y) until the timer rests (or 10 ticks went by).
  void TickUntilRest(int x, int y) {
    for (int i = 0; i < 10 && timer_->IsRunning(); ++i) Tick(x, y);
  }

  std::shared_ptr<FakeScreenSource> screen_;
  std::shared_ptr<FakeScreenChanges> changes_;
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

TEST_F(Magnifier, EachReadWatchesItsSquareFromBeforeTheRead) {
  Tick(200, 150);
  Tick(200, 150);
  ASSERT_EQ(changes_->Watches().size(), 2u);
  EXPECT_EQ(changes_->Watches()[0], (FakeScreenChanges::Area{-49, -49, 100, 100}));
  EXPECT_EQ(changes_->Watches()[1], (FakeScreenChanges::Area{151, 101, 100, 100}));
}

// The pointer still and nothing drawn in the square: the timer rests (Mode kept) after the
// tick that showed the square around the pointer, and reads nothing more.
TEST_F(Magnifier, RestsWhileThePointerIsStillAndTheSquareUnchanged) {
  Tick(200, 150);  // reads around (0, 0), finds the pointer
  Tick(200, 150);  // reads around the pointer
  EXPECT_TRUE(timer_->IsRunning());
  Tick(200, 150);  // nothing new: rests
  EXPECT_TRUE(timer_->Resting());
  EXPECT_EQ(timer_->Mode(), 2);
  EXPECT_EQ(screen_->Grabs().size(), 2u);
  EXPECT_EQ(At(49, 49), FakeScreenSource::ColourAt(200, 150)) << "the picture stays";
  EXPECT_TRUE(pf::PointerMotion::WakeDue(panel_));
  EXPECT_TRUE(changes_->WakeDue());
  // Drawing elsewhere on the screen does not wake it.
  for (const auto& [x, y, w, h] : {std::tuple{0, 0, 151, 300}, {251, 0, 100, 300}, {151, 0, 100, 101},
                                   {151, 201, 100, 99}}) {
    changes_->Draw(x, y, w, h);
    EXPECT_TRUE(timer_->Resting()) << x << "," << y << " " << w << "x" << h;
  }
}

TEST_F(Magnifier, DrawingInTheSquareWakesItAndTheSquareIsReadAgain) {
  TickUntilRest(200, 150);
  ASSERT_TRUE(timer_->Resting());
  const size_t grabs = screen_->Grabs().size();
  changes_->Draw(250, 200, 1, 1);  // the square's lower right pixel
  EXPECT_TRUE(timer_->IsRunning());
  EXPECT_FALSE(pf::PointerMotion::WakeDue(panel_)) << "one wake-up drops the other";
  Tick(200, 150);
  ASSERT_EQ(screen_->Grabs().size(), grabs + 1);
  EXPECT_EQ(screen_->Grabs().back().left, 151);
  EXPECT_EQ(screen_->Grabs().back().top, 101);
  Tick(200, 150);
  EXPECT_TRUE(timer_->Resting()) << "nothing new since";
}

TEST_F(Magnifier, APointerMotionWakesItAndTheSquareFollows) {
  TickUntilRest(200, 150);
  ASSERT_TRUE(timer_->Resting());
  testing_support::PlacePointer(260, 170);
  pf::PointerMotion::SimulateMotionForTest();
  ASSERT_TRUE(testing_support::WaitUntil([&] { return timer_->IsRunning(); }, 2000));
  EXPECT_FALSE(changes_->WakeDue()) << "one wake-up drops the other";
  Tick(260, 170);  // the square still around the old place, the pointer read
  Tick(260, 170);
  EXPECT_EQ(At(49, 49), FakeScreenSource::ColourAt(260, 170));
  Tick(260, 170);
  EXPECT_TRUE(timer_->Resting());
  // Awake again (something drawn), the square read anew; then the pointer moves before any
  // motion is seen: the tick that finds it elsewhere reads instead of resting.
  changes_->Draw(260, 170, 1, 1);
  Tick(260, 170);
  Tick(300, 200);
  EXPECT_TRUE(timer_->IsRunning());
  Tick(300, 200);
  EXPECT_EQ(At(49, 49), FakeScreenSource::ColourAt(300, 200));
}

TEST_F(Magnifier, AScreenThatCannotBeWatchedIsReadAtEveryTick) {
  changes_->SetWatchable(false);
  for (int i = 0; i < 5; ++i) Tick(200, 150);
  EXPECT_TRUE(timer_->IsRunning());
  EXPECT_EQ(screen_->Grabs().size(), 5u);
}

// The page left while the timer rests: the timer stays off, and the first wake-up ends the watch.
TEST_F(Magnifier, AStoppedTimerStaysStoppedAndTheWatchEnds) {
  TickUntilRest(200, 150);
  ASSERT_TRUE(timer_->Resting());
  timer_->SetMode(fw::Timer::kModeOff);
  changes_->Draw(200, 150, 10, 10);
  EXPECT_FALSE(timer_->IsRunning());
  EXPECT_EQ(changes_->Stops(), 1);
  EXPECT_FALSE(pf::PointerMotion::WakeDue(panel_));
  // Started again: the first tick reads (the watch had ended), as after any start.
  timer_->SetMode(fw::Timer::kModeMultiple);
  const size_t grabs = screen_->Grabs().size();
  Tick(200, 150);
  EXPECT_EQ(screen_->Grabs().size(), grabs + 1);
}

// A panel that goes away while it rests leaves no wake-up behind.
TEST_F(Magnifier, APanelDestroyedWhileItRestsLeavesNoWakeUp) {
  TickUntilRest(200, 150);
  ASSERT_TRUE(timer_->Resting());
  const void* panel = panel_;
  host_.reset();
  EXPECT_FALSE(pf::PointerMotion::WakeDue(panel));
  EXPECT_FALSE(changes_->WakeDue());
}

// The screen is the host window, shown where the toolkit put it: a read gives what the window
// shows, the magnifier's own canvas included, and black off the window. Another client may lay
// a rectangle of one colour over it (a window of its own on top).
class MirrorScreen : public pf::ScreenSource {
 public:
  explicit MirrorScreen(fw::Window& window) : window_(window) {}

  bool Grab(int left, int top, fw::Picture& into) override {
    ++grabs_;
    grabbing_ = true;
    const QImage shown = testing_support::Grab(window_);
    grabbing_ = false;
    const QPoint origin = window_.ContentWidget()->mapToGlobal(QPoint(0, 0));
    fw::RGBSurface& s = into.GetRGBSurface();
    for (int y = 0; y < into.Height(); ++y) {
      for (int x = 0; x < into.Width(); ++x) {
        const QPoint at(left + x, top + y);
        fw::Color c(0, 0, 0);
        if (laid_.contains(at)) {
          c = laidColour_;
        } else if (shown.rect().contains(at - origin)) {
          c = testing_support::PixelAt(shown, at.x() - origin.x(), at.y() - origin.y());
        }
        s.SetPixel(x, y, c);
      }
    }
    return true;
  }

  void Lay(QRect area, fw::Color colour) {
    laid_ = area;
    laidColour_ = colour;
  }
  // The window is being rendered for a read: its paints now are not shown on the screen.
  bool Grabbing() const { return grabbing_; }
  int Grabs() const { return grabs_; }

 private:
  fw::Window& window_;
  QRect laid_;
  fw::Color laidColour_;
  bool grabbing_ = false;
  int grabs_ = 0;
};

// Each paint of the canvas on the screen, told to the screen's changes as a drawing over the
// canvas, as the X server reports the program's own paints.
class CanvasPaints : public QObject {
 public:
  CanvasPaints(QWidget* canvas, const MirrorScreen& screen, FakeScreenChanges& changes)
      : canvas_(canvas), screen_(screen), changes_(changes) {
    canvas_->installEventFilter(this);
  }
  ~CanvasPaints() override { canvas_->removeEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::Paint || screen_.Grabbing()) return false;
    ++count;
    const QPoint at = canvas_->mapToGlobal(QPoint(0, 0));
    changes_.Draw(at.x(), at.y(), canvas_->width(), canvas_->height());
    return false;
  }

 private:
  QWidget* canvas_;
  const MirrorScreen& screen_;
  FakeScreenChanges& changes_;
};

// Paints of a spot of a widget, but for those of a read of the screen.
class SpotPaints : public QObject {
 public:
  SpotPaints(QWidget* widget, QRect spot, const MirrorScreen& screen)
      : widget_(widget), spot_(spot), screen_(screen) {
    widget_->installEventFilter(this);
  }
  ~SpotPaints() override { widget_->removeEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !screen_.Grabbing() &&
        static_cast<QPaintEvent*>(event)->region().intersects(spot_)) {
      ++count;
    }
    return false;
  }

 private:
  QWidget* widget_;
  QRect spot_;
  const MirrorScreen& screen_;
};

// The host window shown and its timer running on the event loop, the screen being the window.
class MagnifierOnItsScreen : public Magnifier {
 protected:
  void SetUp() override {
    Magnifier::SetUp();
    mirror_ = std::make_shared<MirrorScreen>(*host_);
    pf::ScreenSource::Install(mirror_);
    ASSERT_TRUE(testing_support::ShowAndWait(*host_));
    paints_ = std::make_unique<CanvasPaints>(testing_support::WidgetOf(*canvas_), *mirror_, *changes_);
  }
  void TearDown() override {
    paints_.reset();
    Magnifier::TearDown();
  }

  // The screen point at (x, y) of the canvas (which covers the panel), inside it or not.
  QPoint OnCanvas(int x, int y) const { return testing_support::WidgetOf(*canvas_)->mapToGlobal(QPoint(x, y)); }
  // The pointer put at `at` and left there until the timer rests.
  bool RestsWithThePointerAt(QPoint at) {
    testing_support::PlacePointer(at.x(), at.y());
    return testing_support::WaitUntil([&] { return timer_->Resting() && panel_->xx == at.x() && panel_->yy == at.y(); },
                                      20000);
  }
  // Runs the event loop for `periods` of the timer and on until every tick due by then and every
  // paint asked of the window have happened, however slow the machine: a single shot of that
  // length fires after any tick due before it, then a spot of the window beside the panel,
  // marked for painting, is painted in the same round as every paint asked before it. False
  // when that took more than 20 s.
  bool RunTicksAndPaints(int periods) {
    QObject context;  // ends the single shot with this call
    bool shot = false;
    QTimer::singleShot(periods * timer_->Period(), Qt::PreciseTimer, &context, [&] { shot = true; });
    if (!testing_support::WaitUntil([&] { return shot; }, 20000)) return false;
    QWidget* window = host_->ContentWidget();
    const QRect spot(window->width() - 4, window->height() - 4, 4, 4);
    SpotPaints painted(window, spot, *mirror_);
    window->update(spot);
    return testing_support::WaitUntil([&] { return painted.count > 0; }, 20000);
  }
  // What the screen holds now in the square around `at`.
  fw::PicturePtr SquareNow(QPoint at) {
    fw::PicturePtr square = fw::Picture::New(100, 100, 32);
    mirror_->Grab(at.x() - 49, at.y() - 49, *square);
    return square;
  }

  std::shared_ptr<MirrorScreen> mirror_;
  std::unique_ptr<CanvasPaints> paints_;
};

// Over the panel the square holds the panel's own picture: each paint is a drawing in the
// square. A read like the picture shown is not painted, so after a few rounds the picture of
// the picture no longer changes and the timer rests. Another client's drawing under the still
// pointer still shows, and the timer rests again.
TEST_F(MagnifierOnItsScreen, OverItsOwnPanelThePictureSettlesAndTheTimerRests) {
  const QPoint pointer = OnCanvas(321, 220);
  ASSERT_TRUE(RestsWithThePointerAt(pointer)) << "still painting its own picture after " << mirror_->Grabs()
                                              << " reads and " << paints_->count << " paints";
  ASSERT_NE(canvas_->pic, nullptr);
  EXPECT_TRUE(fw::SamePixels(*canvas_->pic, *SquareNow(pointer))) << "the canvas shows the square as it is";
  const int grabs = mirror_->Grabs(), paints = paints_->count;
  ASSERT_TRUE(RunTicksAndPaints(20));
  EXPECT_TRUE(timer_->Resting());
  EXPECT_EQ(mirror_->Grabs(), grabs) << "nothing read at rest";
  EXPECT_EQ(paints_->count, paints) << "nothing painted at rest";

  const fw::Color red(255, 0, 0);
  const QRect laid(pointer - QPoint(15, 15), QSize(30, 30));
  mirror_->Lay(laid, red);
  changes_->Draw(laid.x(), laid.y(), laid.width(), laid.height());
  ASSERT_TRUE(testing_support::WaitUntil(
      [&] { return timer_->Resting() && canvas_->pic != nullptr && canvas_->pic->GetRGBSurface().Pixel(49, 49) == red; },
      20000))
      << "what the other client laid under the pointer shows, and the timer rests again";
  EXPECT_TRUE(fw::SamePixels(*canvas_->pic, *SquareNow(pointer)));
  for (const auto& [i, j] : {std::pair{34, 34}, {63, 63}, {34, 63}, {63, 34}}) {
    EXPECT_EQ(canvas_->pic->GetRGBSurface().Pixel(i, j), red) << i << "," << j;
  }
}

// Something drawn in the square that leaves it as it was: the square is read again, the canvas
// is not painted, and the timer rests again.
TEST_F(MagnifierOnItsScreen, ASquareReadAgainUnchangedIsNotPaintedAgain) {
  const QPoint pointer = OnCanvas(700, 520);  // beside the panel, on the window
  ASSERT_TRUE(RestsWithThePointerAt(pointer));
  const int grabs = mirror_->Grabs(), paints = paints_->count;
  changes_->Draw(pointer.x() - 10, pointer.y() - 10, 20, 20);
  ASSERT_TRUE(testing_support::WaitUntil([&] { return mirror_->Grabs() > grabs && timer_->Resting(); }, 20000));
  ASSERT_TRUE(RunTicksAndPaints(5));
  EXPECT_EQ(paints_->count, paints);
  EXPECT_TRUE(timer_->Resting());
}

}  // namespace
