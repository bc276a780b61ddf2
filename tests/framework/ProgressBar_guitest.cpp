// The progress bar's filled part follows Value / Maximum, clamped.
#include <gtest/gtest.h>

#include "framework/ProgressBar.h"

TEST(ProgressBar, FilledWidthFollowsValueAndMaximum) {
  struct Case {
    int value;
    int maximum;
    int filled;
  };
  // Filled is Value * 400 / Maximum, held to 0..400. So 1 of 3 gives 133, 2 of 3 gives 266 and 150
  // of 100 gives 400, while a Maximum of 0 or below fills nothing.
  const Case cases[] = {
      {0, 100, 0}, {50, 100, 200}, {100, 100, 400}, {150, 100, 400}, {-5, 100, 0},
      {1, 3, 133}, {2, 3, 266},    {5, 0, 0},       {5, -1, 0},
  };
  fw::ProgressBar bar;
  bar.SetWidth(402);  // 400 inside its frame
  bar.SetHeight(20);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.value) + " of " + std::to_string(c.maximum));
    bar.SetMaximum(c.maximum);
    bar.SetValue(c.value);
    EXPECT_EQ(bar.FilledWidth(), c.filled);
    EXPECT_EQ(bar.Value(), c.value) << "the value is kept as set";
  }
}
