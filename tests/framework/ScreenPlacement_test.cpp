// Where the program places the window it keeps centred, and a dialog in front of a window, on
// screens larger and smaller than them.
#include "framework/ScreenPlacement.h"

#include <gtest/gtest.h>

namespace {

using Area = fw::ScreenPlacement::Area;

TEST(ScreenPlacement, TheMainWindowCentredWhereItFitsElseItsTopRightCornerOnTheScreen) {
  struct Case {
    const char* screen;
    Area area;
    int width, height;
    int x, y;
  };
  const Case cases[] = {
      {"larger", {0, 0, 1280, 1024}, 1024, 768, 128, 128},
      {"larger, an odd pixel over", {0, 0, 1281, 1025}, 1024, 768, 128, 128},
      {"as large", {0, 0, 1024, 768}, 1024, 768, 0, 0},
      {"a monitor right of another", {1280, 0, 1920, 1080}, 1024, 768, 1280 + 448, 156},
      // Lower: the top at the screen's top, the bottom cut off.
      {"a 1024 x 600 netbook panel", {0, 0, 1024, 600}, 1024, 768, 0, 0},
      {"a 1280 x 720 television right of another", {1280, 0, 1280, 720}, 1024, 768, 1280 + 128, 0},
      {"a monitor below another", {0, 1024, 1280, 720}, 1024, 768, 128, 1024},
      {"one pixel lower", {0, 0, 1280, 767}, 1024, 768, 128, 0},
      // Narrower: the right edge at the screen's right edge, the left cut off.
      {"800 x 600", {0, 0, 800, 600}, 1024, 768, -224, 0},
      {"narrower, left of another", {-800, 0, 800, 1024}, 1024, 768, -1024, 128},
      // A desktop scale of 150 % in the server's pixels.
      {"a 1920 x 1080 panel at 150 %", {0, 0, 1920, 1080}, 1536, 1152, 192, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    EXPECT_EQ(fw::ScreenPlacement::Centred(c.area, c.width, c.height), (Area{c.x, c.y, c.width, c.height}));
  }
}

TEST(ScreenPlacement, ADialogCentredOnWhatTheScreenShowsOfTheWindow) {
  struct Case {
    const char* window;
    Area area, screen;
    int x, y;
  };
  const Case cases[] = {
      {"all on the screen", {128, 128, 1024, 768}, {0, 0, 1280, 1024}, 128 + 194, 128 + 172},
      {"its bottom cut off", {0, 0, 1024, 768}, {0, 0, 1024, 600}, 194, 88},
      {"its bottom and left cut off", {-224, 0, 1024, 768}, {0, 0, 800, 600}, 82, 88},
      {"its top cut off", {0, -84, 1024, 768}, {0, 0, 1024, 600}, 194, 88},
      {"on a monitor right of another", {1408, 0, 1024, 768}, {1280, 0, 1280, 720}, 1408 + 194, 148},
      // None of it on the screen: in front of the window all the same.
      {"off the screen", {2000, 0, 1024, 768}, {0, 0, 1280, 1024}, 2000 + 194, 172},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    EXPECT_EQ(fw::ScreenPlacement::InFrontOf(c.area, c.screen, 635, 423), (Area{c.x, c.y, 635, 423}));
  }
}

}  // namespace
