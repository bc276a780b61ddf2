// The program on its own X server: it starts and shows its window centred on the screen.
#include <gtest/gtest.h>

#include <cstdlib>

#include "support/XServer.h"

namespace {

bool SameColour(QRgb a, QRgb b) { return qRed(a) == qRed(b) && qGreen(a) == qGreen(b) && qBlue(a) == qBlue(b); }

TEST(Startup, ShowsTheMainWindowCentredOnTheScreen) {
  const char* exe = std::getenv("PIPPADOON_EXE");
  ASSERT_NE(exe, nullptr);
  testing_support::XServer x;
  ASSERT_TRUE(x.Start(1280, 1024));
  pid_t program = x.StartProgram(exe);
  ASSERT_GT(program, 0);

  // The 1024 x 768 window centred on 1280 x 1024 covers (128, 128) to (1151, 895).
  const QRect window(128, 128, 1024, 768);
  auto windowShown = [&](const QImage& shot) {
    QRgb inside = shot.pixel(window.center());
    for (QPoint p : {window.topLeft(), window.topRight(), window.bottomLeft(), window.bottomRight()}) {
      if (!SameColour(shot.pixel(p), inside)) return false;
    }
    // Just outside each edge, the screen behind the window shows something else.
    for (QPoint p : {window.topLeft() - QPoint(1, 1), window.bottomRight() + QPoint(1, 1),
                     QPoint(window.left() - 1, window.center().y()), QPoint(window.right() + 1, window.center().y())}) {
      if (SameColour(shot.pixel(p), inside)) return false;
    }
    return true;
  };
  QImage shot = x.WaitForScreen(windowShown, 20000);
  ASSERT_FALSE(shot.isNull());
  EXPECT_TRUE(windowShown(shot));
  EXPECT_TRUE(x.Running(program));

  int status = x.StopProgram(program);
  EXPECT_NE(status, -1);
  x.Stop();
}

}  // namespace
