// The painting canvas on a window (offscreen): strokes made with the mouse, what `Buffer` and
// the screen show, clearing, placing pictures, and that drawing step by step always gives the
// same pixels as redrawing every item.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "fakes/FakeResourceFork.h"
#include "framework/Application.h"
#include "framework/MouseCursor.h"
#include "framework/PictureFile.h"
#include "framework/PictureImpl.h"
#include "framework/Text.h"
#include "framework/Window.h"
#include "painting/DrawingCanvas.h"
#include "painting/sFreehand.h"
#include "painting/sOval.h"
#include "painting/sRectangle.h"
#include "support/GuiKit.h"
#include "support/PlatformServices.h"
#include "support/ScratchDir.h"

namespace {

constexpr fw::Color kWhite(255, 255, 255);
constexpr fw::Color kRed(255, 0, 0);
constexpr fw::Color kBlue(0, 0, 255);
// The canvas's place on the test window, as on the main window's page.
constexpr int kLeft = 43;
constexpr int kTop = 49;

class DrawingCanvasTest : public testing::Test {
 protected:
  void SetUp() override {
    pf::ResourceFork::Install(std::make_shared<pf::FakeResourceFork>());
    app_.Install();
    window_.SetWidth(700);
    window_.SetHeight(560);
    auto c = std::make_unique<pd::DrawingCanvas>();
    canvas_ = c.get();
    window_.AddControl("DrawingCanvas1", std::move(c));
    canvas_->SetLeft(kLeft);
    canvas_->SetTop(kTop);
    canvas_->SetWidth(523);
    canvas_->SetHeight(450);
    canvas_->SetCurrentTool("FRHD");
    window_.Construct();
    ASSERT_TRUE(testing_support::ShowAndWait(window_));
  }
  void TearDown() override { testing_support::ResetPlatformServices(); }

  pd::DrawingCanvas& Canvas() { return *canvas_; }
  fw::Color BufferAt(int x, int y) { return canvas_->Buffer()->GetRGBSurface().Pixel(x, y); }
  // What the window shows at canvas coordinates.
  fw::Color ScreenAt(const QImage& shot, int x, int y) {
    return testing_support::PixelAt(shot, kLeft + x, kTop + y);
  }

  // The painting as redrawing every item in order on white gives it.
  fw::PicturePtr FullRedraw() {
    fw::PicturePtr pic = fw::Picture::New(521, 448);
    fw::Graphics& g = pic->GetGraphics();
    g.ForeColor = kWhite;
    g.FillRect(0, 0, 523, 450);
    for (const auto& item : canvas_->shapes()) item->DrawInto(g);
    return pic;
  }
  int PixelsDifferingFrom(const fw::PicturePtr& expected) {
    int differing = 0;
    for (int y = 0; y < 448; ++y) {
      for (int x = 0; x < 521; ++x) differing += BufferAt(x, y) != expected->GetRGBSurface().Pixel(x, y);
    }
    return differing;
  }

  fw::Application app_;
  fw::Window window_;
  pd::DrawingCanvas* canvas_ = nullptr;
};

TEST_F(DrawingCanvasTest, EmptyPaintingIsAWhite521x448BufferReturnedItself) {
  fw::PicturePtr first = Canvas().GetContents();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Width(), 521);
  EXPECT_EQ(first->Height(), 448);
  EXPECT_EQ(first->Depth(), 32);
  EXPECT_EQ(PixelsDifferingFrom(fw::Picture::New(521, 448)), 0);
  EXPECT_EQ(Canvas().GetContents(), first) << "the same object, not a copy";
  EXPECT_EQ(Canvas().Buffer(), first);
  // On screen: the one-pixel black frame around the white painting.
  const QImage shot = testing_support::Grab(window_);
  EXPECT_EQ(ScreenAt(shot, 0, 0), fw::Color(0, 0, 0));
  EXPECT_EQ(ScreenAt(shot, 522, 449), fw::Color(0, 0, 0));
  EXPECT_EQ(ScreenAt(shot, 1, 1), kWhite);
  EXPECT_EQ(ScreenAt(shot, 521, 448), kWhite);
}

// A painting canvas built on a window not shown yet (the painting page at start-up) holds no
// pixels of its painting or its framed sheet; shown for the first time it looks exactly as
// the canvas shown at once, and its painting is white.
TEST_F(DrawingCanvasTest, APaintingNotShownYetHoldsNoPixelsAndShowsAsBeforeOnceShown) {
  fw::Window later;
  later.SetWidth(700);
  later.SetHeight(560);
  auto c = std::make_unique<pd::DrawingCanvas>();
  pd::DrawingCanvas* canvas = c.get();
  later.AddControl("DrawingCanvas1", std::move(c));
  canvas->SetLeft(kLeft);
  canvas->SetTop(kTop);
  canvas->SetWidth(523);
  canvas->SetHeight(450);
  canvas->SetCurrentTool("FRHD");
  later.Construct();
  ASSERT_NE(canvas->Buffer(), nullptr);
  ASSERT_NE(canvas->Backdrop(), nullptr);
  EXPECT_FALSE(fw::PictureIsDrawn(*canvas->Buffer()));
  EXPECT_FALSE(fw::PictureIsDrawn(*canvas->Backdrop()));
  EXPECT_EQ(canvas->Backdrop()->Depth(), 8);

  ASSERT_TRUE(testing_support::ShowAndWait(later));
  const QImage shown = testing_support::Grab(later).copy(kLeft, kTop, 523, 450);
  const QImage atOnce = testing_support::Grab(window_).copy(kLeft, kTop, 523, 450);
  EXPECT_EQ(shown, atOnce);
  EXPECT_EQ(testing_support::PixelAt(shown, 0, 0), fw::Color(0, 0, 0));
  EXPECT_EQ(testing_support::PixelAt(shown, 260, 220), kWhite);
  EXPECT_EQ(fw::PictureImage(*canvas->Buffer()), fw::PictureImage(*Canvas().Buffer()));
}

// Press, drags and release sent through the window: the freehand stroke lands in `Buffer` at
// the positions the canvas reported, and on screen one pixel right of and below them.
TEST_F(DrawingCanvasTest, MouseStrokeLeavesItsSegmentsInTheBuffer) {
  Canvas().SetForeColor(kRed);
  Canvas().SetThickness(3);
  testing_support::MousePress(window_, kLeft + 100, kTop + 50);
  testing_support::MouseMove(window_, kLeft + 140, kTop + 50);
  testing_support::MouseMove(window_, kLeft + 140, kTop + 90);
  testing_support::MouseRelease(window_, kLeft + 140, kTop + 90);

  ASSERT_EQ(Canvas().shapes().size(), 1u);
  auto* stroke = dynamic_cast<pd::sFreehand*>(Canvas().shapes()[0].get());
  ASSERT_NE(stroke, nullptr);
  EXPECT_EQ(stroke->pointsX, (std::vector<int32_t>{100, 140, 140}));
  EXPECT_EQ(stroke->pointsY, (std::vector<int32_t>{50, 50, 90}));
  struct Expect {
    int x, y;
    fw::Color c;
  };
  // The 3 x 3 pen is stamped with its top-left corner on each pixel of the segments.
  const Expect pixels[] = {{100, 50, kRed},   {120, 52, kRed},  {120, 53, kWhite}, {120, 49, kWhite},
                           {99, 50, kWhite},  {142, 70, kRed},  {143, 70, kWhite}, {140, 92, kRed},
                           {140, 93, kWhite}, {130, 70, kWhite}};
  const QImage shot = testing_support::Grab(window_);
  for (const Expect& e : pixels) {
    SCOPED_TRACE(testing::Message() << e.x << "," << e.y);
    EXPECT_EQ(BufferAt(e.x, e.y), e.c);
    EXPECT_EQ(ScreenAt(shot, e.x + 1, e.y + 1), e.c);
  }
  EXPECT_EQ(PixelsDifferingFrom(FullRedraw()), 0);
}

TEST_F(DrawingCanvasTest, OvalGestureKeepsOneItemSpanningPressToLatestDrag) {
  Canvas().SetCurrentTool("OVAL");
  ASSERT_TRUE(Canvas().Event_MouseDown(100, 100));
  Canvas().Event_MouseDrag(150, 120);
  Canvas().Event_MouseDrag(160, 140);
  ASSERT_EQ(Canvas().shapes().size(), 1u);
  auto* oval = dynamic_cast<pd::sOval*>(Canvas().shapes().back().get());
  ASSERT_NE(oval, nullptr);
  EXPECT_EQ(oval->left, 100);
  EXPECT_EQ(oval->top, 100);
  EXPECT_EQ(oval->width, 60);
  EXPECT_EQ(oval->height, 40);
  EXPECT_EQ(PixelsDifferingFrom(FullRedraw()), 0) << "the earlier, smaller oval is gone";
}

// A rectangle or oval dragged with the mouse in any of the four directions shows the box the
// drag spans, in `Buffer`, on the screen and in the saved JPEG, exactly as the same box dragged
// down and right from its top-left corner; the item keeps its signed extents.
TEST_F(DrawingCanvasTest, BoxShapesDraggedInEveryDirectionShowTheBoxTheDragSpans) {
  struct Case {
    const char* tool;
    int dx, dy;  // the direction of the drag
  };
  const Case cases[] = {{"RECT", 1, 1}, {"RECT", -1, -1}, {"RECT", 1, -1}, {"RECT", -1, 1},
                        {"OVAL", 1, 1}, {"OVAL", -1, -1}, {"OVAL", 1, -1}, {"OVAL", -1, 1}};
  constexpr int kPressX = 260, kPressY = 220, kWide = 120, kHigh = 90;
  auto near = [](fw::Color c, fw::Color expected) {
    return std::abs(c.r - expected.r) < 40 && std::abs(c.g - expected.g) < 40 && std::abs(c.b - expected.b) < 40;
  };
  testing_support::ScratchDir scratch;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tool << " dragged " << (c.dy < 0 ? "up" : "down") << " and "
                                    << (c.dx < 0 ? "left" : "right"));
    Canvas().Clear();
    Canvas().GetContents();
    Canvas().SetCurrentTool(c.tool);
    Canvas().SetFill(true);
    Canvas().SetForeColor(kRed);
    Canvas().SetThickness(3);
    const int toX = kPressX + c.dx * kWide, toY = kPressY + c.dy * kHigh;
    testing_support::MousePress(window_, kLeft + kPressX, kTop + kPressY);
    testing_support::MouseMove(window_, kLeft + kPressX + c.dx * kWide / 2, kTop + kPressY + c.dy * kHigh / 2);
    testing_support::MouseMove(window_, kLeft + toX, kTop + toY);
    testing_support::MouseRelease(window_, kLeft + toX, kTop + toY);

    ASSERT_EQ(Canvas().shapes().size(), 1u);
    int32_t left = 0, top = 0, width = 0, height = 0;
    if (auto* rect = dynamic_cast<pd::sRectangle*>(Canvas().shapes()[0].get())) {
      left = rect->left, top = rect->top, width = rect->width, height = rect->height;
    } else if (auto* oval = dynamic_cast<pd::sOval*>(Canvas().shapes()[0].get())) {
      left = oval->left, top = oval->top, width = oval->width, height = oval->height;
    }
    EXPECT_EQ(left, kPressX);
    EXPECT_EQ(top, kPressY);
    EXPECT_EQ(width, c.dx * kWide) << "the stored extents stay signed";
    EXPECT_EQ(height, c.dy * kHigh);

    // The spanned box and the point as far on the other side of the press.
    const int boxLeft = std::min(kPressX, toX), boxTop = std::min(kPressY, toY);
    const int midX = boxLeft + kWide / 2, midY = boxTop + kHigh / 2;
    const int awayX = kPressX - c.dx * kWide / 2, awayY = kPressY - c.dy * kHigh / 2;
    std::unique_ptr<pd::DrawItem> same;
    if (fw::TextEquals(c.tool, "RECT")) {
      same = std::make_unique<pd::sRectangle>();
    } else {
      same = std::make_unique<pd::sOval>();
    }
    same->MouseDown(boxLeft, boxTop);
    same->SetProperties(true, kRed, 3);
    same->MouseDrag(boxLeft + kWide, boxTop + kHigh);
    fw::PicturePtr expected = fw::Picture::New(521, 448);
    expected->GetGraphics().ForeColor = kWhite;
    expected->GetGraphics().FillRect(0, 0, 521, 448);
    same->DrawInto(expected->GetGraphics());
    EXPECT_EQ(PixelsDifferingFrom(expected), 0) << "the same box dragged down and right";
    EXPECT_EQ(BufferAt(midX, midY), kRed);
    EXPECT_EQ(BufferAt(awayX, awayY), kWhite);

    const QImage shot = testing_support::Grab(window_);
    EXPECT_EQ(ScreenAt(shot, midX + 1, midY + 1), kRed);
    EXPECT_EQ(ScreenAt(shot, awayX + 1, awayY + 1), kWhite);

    const std::string path =
        (scratch.Path() / (std::string(c.tool) + std::to_string(c.dx) + std::to_string(c.dy))).string();
    ASSERT_TRUE(fw::PictureFile::WriteJPEG(Canvas().GetContents(), path, 90));
    fw::PicturePtr saved = fw::PictureFile::Read(path);
    ASSERT_NE(saved, nullptr);
    EXPECT_TRUE(near(saved->GetRGBSurface().Pixel(midX, midY), kRed)) << "the saved painting shows it";
    EXPECT_TRUE(near(saved->GetRGBSurface().Pixel(awayX, awayY), kWhite));
  }
}

// Settings are taken at the press: a change during the drag is for the next press.
TEST_F(DrawingCanvasTest, SettingsChangedDuringADragApplyToTheNextPress) {
  Canvas().SetForeColor(kRed);
  Canvas().SetThickness(2);
  Canvas().Event_MouseDown(10, 10);
  Canvas().Event_MouseDrag(50, 10);
  Canvas().SetForeColor(kBlue);
  Canvas().SetThickness(9);
  Canvas().Event_MouseDrag(90, 10);
  EXPECT_EQ(BufferAt(80, 10), kRed);
  EXPECT_EQ(BufferAt(80, 12), kWhite);
  Canvas().Event_MouseDown(10, 100);
  Canvas().Event_MouseDrag(50, 100);
  EXPECT_EQ(BufferAt(30, 108), kBlue);
}

TEST_F(DrawingCanvasTest, PressAloneDrawsNothingUntilTheNextRedraw) {
  Canvas().SetCurrentTool("LINE");
  Canvas().SetForeColor(kRed);
  Canvas().SetThickness(1);
  Canvas().Event_MouseDown(50, 60);
  EXPECT_EQ(Canvas().shapes().size(), 1u);
  EXPECT_EQ(BufferAt(25, 30), kWhite);
  Canvas().GetContents();
  EXPECT_EQ(BufferAt(25, 30), kRed) << "an undragged line reaches the top-left corner";
  EXPECT_EQ(BufferAt(0, 0), kRed);
}

TEST_F(DrawingCanvasTest, UnknownToolMakesNothingAndTakesNoDrags) {
  Canvas().SetForeColor(kRed);
  Canvas().Event_MouseDown(10, 10);
  Canvas().Event_MouseDrag(20, 10);
  Canvas().SetCurrentTool("PAINT");
  EXPECT_FALSE(Canvas().Event_MouseDown(100, 100));
  EXPECT_EQ(Canvas().shapes().size(), 1u);
  Canvas().SetCurrentTool("frhd");  // tool codes compare as the framework compares text
  EXPECT_TRUE(Canvas().Event_MouseDown(100, 100));
  EXPECT_EQ(Canvas().shapes().size(), 2u);
}

TEST_F(DrawingCanvasTest, ClearShowsTheOldPaintingUntilTheNextRedraw) {
  Canvas().SetForeColor(kRed);
  Canvas().SetThickness(4);
  Canvas().Event_MouseDown(10, 10);
  Canvas().Event_MouseDrag(200, 10);
  Canvas().Clear();
  EXPECT_TRUE(Canvas().shapes().empty());
  EXPECT_EQ(BufferAt(100, 11), kRed) << "Clear draws nothing";
  Canvas().Refresh(true);
  const QImage shot = testing_support::Grab(window_);
  EXPECT_EQ(ScreenAt(shot, 101, 12), kWhite);
  EXPECT_EQ(BufferAt(100, 11), kWhite);
  EXPECT_EQ(ScreenAt(shot, 0, 12), fw::Color(0, 0, 0)) << "the frame stays";
}

// A picture one pixel larger than the canvas on each side: the painting shows its top-left
// 521 x 448 pixels, and strokes lie on top of it.
TEST_F(DrawingCanvasTest, PlacedPictureIsClippedToThePaintingAndPaintedOver) {
  fw::PicturePtr photo = fw::Picture::New(523, 450);
  auto& px = photo->GetRGBSurface();
  for (int y = 0; y < 450; ++y) {
    for (int x = 0; x < 523; ++x) px.SetPixel(x, y, fw::Color(x % 256, y % 256, (x + y) % 256));
  }
  Canvas().SetForeColor(kRed);
  Canvas().SetThickness(3);
  Canvas().Event_MouseDown(5, 5);
  Canvas().Event_MouseDrag(300, 300);
  Canvas().Clear();
  Canvas().openDMpic(photo);
  EXPECT_EQ(BufferAt(100, 100), kRed) << "openDMpic draws nothing by itself";
  Canvas().Refresh(true);
  fw::PicturePtr painting = Canvas().GetContents();
  int differing = 0;
  for (int y = 0; y < 448; ++y) {
    for (int x = 0; x < 521; ++x) differing += painting->GetRGBSurface().Pixel(x, y) != px.Pixel(x, y);
  }
  EXPECT_EQ(differing, 0);
  Canvas().SetThickness(2);
  Canvas().Event_MouseDown(10, 200);
  Canvas().Event_MouseDrag(60, 200);
  EXPECT_EQ(BufferAt(30, 200), kRed);
  EXPECT_EQ(BufferAt(30, 202), px.Pixel(30, 202));
  EXPECT_EQ(Canvas().shapes().size(), 2u);
}

// Many gestures of every tool with random settings, strokes that leave the canvas, pictures
// placed in between and clearing: after every drag step `Buffer` is exactly what redrawing all
// items gives, and the screen shows `Buffer`.
TEST_F(DrawingCanvasTest, StepByStepDrawingMatchesAFullRedrawPixelForPixel) {
  std::mt19937 random(1712);
  auto in = [&random](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  const char* tools[] = {"FRHD", "LINE", "OVAL", "RECT", "ERSE"};
  fw::PicturePtr pattern = fw::Picture::New(200, 120);
  for (int y = 0; y < 120; ++y) {
    for (int x = 0; x < 200; ++x) pattern->GetRGBSurface().SetPixel(x, y, fw::Color(x, y * 2, 90));
  }
  for (int gesture = 0; gesture < 45; ++gesture) {
    SCOPED_TRACE(testing::Message() << "gesture " << gesture);
    if (gesture == 20) {
      Canvas().openDMpic(pattern);
    } else if (gesture == 32) {
      Canvas().Clear();
      Canvas().GetContents();
    }
    Canvas().SetCurrentTool(tools[in(0, 4)]);
    Canvas().SetForeColor(fw::Color(in(0, 255), in(0, 255), in(0, 255)));
    Canvas().SetThickness(in(1, 20));
    Canvas().SetFill(in(0, 1) == 1);
    int x = in(-30, 550), y = in(-30, 480);
    Canvas().Event_MouseDown(x, y);
    const int drags = in(0, 12);
    for (int d = 0; d < drags; ++d) {
      x += in(-120, 120);
      y += in(-120, 120);
      Canvas().Event_MouseDrag(x, y);
      if (d % 5 == 4) {
        ASSERT_EQ(PixelsDifferingFrom(FullRedraw()), 0) << "drag " << d;
      }
    }
    Canvas().DrawIntoBuffer();
    ASSERT_EQ(PixelsDifferingFrom(FullRedraw()), 0);
  }
  const QImage shot = testing_support::Grab(window_);
  int differing = 0;
  for (int y = 0; y < 448; ++y) {
    for (int x = 0; x < 521; ++x) differing += ScreenAt(shot, x + 1, y + 1) != BufferAt(x, y);
  }
  EXPECT_EQ(differing, 0);
}

TEST_F(DrawingCanvasTest, PaintbrushCursorOverTheCanvasArrowAfterwards) {
  Canvas().Event_MouseEnter();
  ASSERT_NE(Canvas().GetMouseCursor(), nullptr);
  EXPECT_FALSE(Canvas().GetMouseCursor()->IsStandard());
  Canvas().SetCurrentTool("ERSE");
  Canvas().Event_MouseEnter();
  EXPECT_FALSE(Canvas().GetMouseCursor()->IsStandard()) << "the same cursor with every tool";
  Canvas().Event_MouseExit();
  ASSERT_NE(Canvas().GetMouseCursor(), nullptr);
  EXPECT_TRUE(Canvas().GetMouseCursor()->IsStandard());
  EXPECT_EQ(Canvas().GetMouseCursor()->StandardShape(), fw::MouseCursor::Standard::Arrow);
}

// What the save dialog writes: the painting through the framework's JPEG writer, read back by
// a second tool.
TEST_F(DrawingCanvasTest, PaintingWrittenAsJpegIsA521x448JpegFile) {
  Canvas().SetForeColor(kRed);
  Canvas().SetThickness(6);
  Canvas().Event_MouseDown(20, 20);
  Canvas().Event_MouseDrag(400, 300);
  testing_support::ScratchDir scratch;
  const std::string path = (scratch.Path() / "My Painting").string();
  ASSERT_TRUE(fw::PictureFile::WriteJPEG(Canvas().GetContents(), path, 90));
  QProcess file;
  file.start("file", {"-b", QString::fromStdString(path)});
  ASSERT_TRUE(file.waitForFinished(20000));
  const QString said = QString::fromUtf8(file.readAllStandardOutput());
  EXPECT_TRUE(said.contains("JPEG image data")) << said.toStdString();
  EXPECT_TRUE(said.contains("521x448")) << said.toStdString();
  fw::PicturePtr back = fw::PictureFile::Read(path);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->Width(), 521);
  EXPECT_EQ(back->Height(), 448);
}

}  // namespace
