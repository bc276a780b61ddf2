// Pop-up arrows point the way Facing says.
#include <gtest/gtest.h>

#include "framework/PopupArrow.h"
#include "framework/Window.h"
#include "support/GuiKit.h"

using testing_support::PixelAt;

TEST(PopupArrow, PointsWhereFacingSays) {
  fw::Window window;
  window.SetWidth(60);
  window.SetHeight(60);
  window.SetHasBackColor(true);
  window.SetBackColor(fw::Color(255, 255, 255));
  auto a = std::make_unique<fw::PopupArrow>();
  fw::PopupArrow* arrow = a.get();
  window.AddControl("arrow", std::move(a));
  arrow->SetLeft(10);
  arrow->SetTop(10);
  arrow->SetWidth(10);
  arrow->SetHeight(10);
  window.Construct();
  ASSERT_TRUE(testing_support::ShowAndWait(window));

  // Black pixels in the first and the last half of the arrow, across (x) or down (y): the point
  // has fewer than the base.
  struct Case {
    int facing;
    bool alongY;
    bool pointFirst;  // the point lies in the first half (left or top)
  };
  for (Case c : {Case{0, false, false}, Case{1, false, true}, Case{2, true, true}, Case{3, true, false}}) {
    SCOPED_TRACE(c.facing);
    arrow->SetFacing(c.facing);
    QImage shot = testing_support::Grab(window);
    int first = 0;
    int last = 0;
    for (int y = 0; y < 10; ++y) {
      for (int x = 0; x < 10; ++x) {
        if (PixelAt(shot, 10 + x, 10 + y) != fw::Color(0, 0, 0)) continue;
        int along = c.alongY ? y : x;
        (along < 5 ? first : last) += 1;
      }
    }
    EXPECT_GT(first + last, 10);
    if (c.pointFirst) {
      EXPECT_LT(first, last);
    } else {
      EXPECT_GT(first, last);
    }
  }
}
