// The big cursor's overlay window on the toolkit: never activated, input-transparent, shaped
// by its pixels; new pixels reach the screen once, and only when they differ.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "platform/screen/QtOverlayWindow.h"

namespace {

fw::PicturePtr Filled(int width, int height, fw::Color color) {
  fw::PicturePtr pic = fw::Picture::New(width, height);
  pic->GetGraphics().ForeColor = color;
  pic->GetGraphics().FillRect(0, 0, width, height);
  return pic;
}

// A mask that is opaque (black) on the left half and clear (white) on the right half.
fw::PicturePtr LeftHalfMask(int width, int height) {
  fw::PicturePtr mask = fw::Picture::New(width, height);
  mask->GetGraphics().ForeColor = fw::Color(0, 0, 0);
  mask->GetGraphics().FillRect(0, 0, width / 2, height);
  return mask;
}

// Lets the event loop wait once, as it does between two ticks of the follower.
void LetTheLoopWait() {
  QEventLoop loop;
  QTimer::singleShot(20, &loop, &QEventLoop::quit);
  loop.exec();
}

QRgb ShownPixel(QWidget* w, int x, int y) {
  return w->grab().toImage().pixel(x, y);
}

constexpr int kLeft = 30;
constexpr int kTop = 40;
constexpr int kWidth = 20;
constexpr int kHeight = 10;

}  // namespace

TEST(QtOverlayWindow, IsAHiddenInputTransparentWindowThatNeverTakesTheFocus) {
  auto overlay = std::make_unique<pf::QtOverlayWindow>();
  EXPECT_EQ(overlay->Context(), nullptr);
  EXPECT_EQ(overlay->Create(0, 0, 0, kHeight), -50);
  EXPECT_EQ(overlay->WidgetForTest(), nullptr);
  EXPECT_EQ(overlay->Context(), nullptr);

  ASSERT_EQ(overlay->Create(kLeft, kTop, kWidth, kHeight), 0);
  QPointer<QWidget> w = overlay->WidgetForTest();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(overlay->Visible());
  EXPECT_EQ(w->geometry(), QRect(kLeft, kTop, kWidth, kHeight));
  EXPECT_TRUE(w->windowFlags().testFlag(Qt::WindowTransparentForInput));
  EXPECT_TRUE(w->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
  EXPECT_TRUE(w->testAttribute(Qt::WA_ShowWithoutActivating));
  EXPECT_TRUE(w->testAttribute(Qt::WA_TransparentForMouseEvents));
  EXPECT_EQ(w->focusPolicy(), Qt::NoFocus);

  overlay->Show();
  EXPECT_TRUE(overlay->Visible());
  EXPECT_NE(QApplication::activeWindow(), w.data());
  overlay->Hide();
  EXPECT_FALSE(overlay->Visible());

  // Releasing the object removes its window; a context kept longer draws nothing.
  std::shared_ptr<pf::OverlayContext> context = overlay->Context();
  overlay.reset();
  EXPECT_TRUE(w.isNull());
  auto rect = pf::OverlayRect::Make(0, 0, kWidth, kHeight);
  auto image = pf::OverlayImage::Create(Filled(kWidth, kHeight, fw::Color(255, 0, 0)), nullptr);
  context->ClearRect(*rect);
  context->DrawPicture(*image, *rect);
  context->Flush();
  LetTheLoopWait();
}

TEST(QtOverlayWindow, ShowsThePictureThroughItsMaskOnceAndOnlyWhenItChanges) {
  pf::QtOverlayWindow overlay;
  ASSERT_EQ(overlay.Create(kLeft, kTop, kWidth, kHeight), 0);
  overlay.Show();
  QWidget* w = overlay.WidgetForTest();
  std::shared_ptr<pf::OverlayContext> context = overlay.Context();
  ASSERT_NE(context, nullptr);
  const auto all = pf::OverlayRect::Make(0, 0, kWidth, kHeight);
  const fw::PicturePtr red = Filled(kWidth, kHeight, fw::Color(255, 0, 0));
  const fw::PicturePtr mask = LeftHalfMask(kWidth, kHeight);
  // What the follower does on every tick: clear, make an image of the same pictures, draw.
  auto tick = [&](const fw::PicturePtr& pic) {
    context->ClearRect(*all);
    context->DrawPicture(*pf::OverlayImage::Create(pic, mask), *all);
  };

  const int before = overlay.PresentsForTest();
  tick(red);
  context->Flush();
  EXPECT_EQ(overlay.PresentsForTest(), before + 1);
  // The window's shape is the opaque half; the pixels there are the picture's.
  EXPECT_TRUE(w->mask().contains(QPoint(2, 2)));
  EXPECT_FALSE(w->mask().contains(QPoint(kWidth - 2, 2)));
  EXPECT_EQ(ShownPixel(w, 2, 2), qRgb(255, 0, 0));

  // The same image again, flushed or shown when the loop waits: nothing new reaches the screen.
  tick(red);
  context->Flush();
  tick(red);
  LetTheLoopWait();
  EXPECT_EQ(overlay.PresentsForTest(), before + 1);

  // Another picture is shown when the loop waits, without a flush.
  tick(Filled(kWidth, kHeight, fw::Color(0, 0, 255)));
  EXPECT_EQ(overlay.PresentsForTest(), before + 1);
  LetTheLoopWait();
  EXPECT_EQ(overlay.PresentsForTest(), before + 2);
  EXPECT_EQ(ShownPixel(w, 2, 2), qRgb(0, 0, 255));

  // A clear that no drawing follows empties the window: no pixel of it is left to show.
  context->ClearRect(*all);
  LetTheLoopWait();
  EXPECT_EQ(overlay.PresentsForTest(), before + 3);
  EXPECT_FALSE(w->mask().contains(QPoint(2, 2)));
}

TEST(QtOverlayWindow, MovesOnlyToANewPlace) {
  pf::QtOverlayWindow overlay;
  ASSERT_EQ(overlay.Create(kLeft, kTop, kWidth, kHeight), 0);
  overlay.Show();
  overlay.SetLeft(kLeft);
  overlay.SetTop(kTop);
  EXPECT_EQ(overlay.MovesForTest(), 0);
  overlay.SetLeft(kLeft + 5);
  overlay.SetTop(kTop + 7);
  EXPECT_EQ(overlay.MovesForTest(), 2);
  EXPECT_EQ(overlay.WidgetForTest()->pos(), QPoint(kLeft + 5, kTop + 7));
  EXPECT_EQ(overlay.Left(), kLeft + 5);
  EXPECT_EQ(overlay.Top(), kTop + 7);
  EXPECT_EQ(overlay.WidgetForTest()->size(), QSize(kWidth, kHeight));
}
