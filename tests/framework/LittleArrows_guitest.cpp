// Little arrows: the upper half raises Up, the lower half Down, holding repeats.
#include <gtest/gtest.h>

#include <QTest>
#include <functional>

#include "framework/LittleArrows.h"
#include "framework/Window.h"
#include "support/GuiKit.h"

namespace {

// The arrows sit at (20, 20), 13 wide and 23 high, so window y 24 falls in the upper half and y 39
// in the lower; the counters tally Up and Down.
class LittleArrowsTest : public testing::Test {
 protected:
  void SetUp() override {
    window.SetWidth(100);
    window.SetHeight(100);
    auto a = std::make_unique<fw::LittleArrows>();
    arrows = a.get();
    window.AddControl("arrows", std::move(a));
    arrows->SetLeft(20);
    arrows->SetTop(20);
    arrows->SetWidth(13);
    arrows->SetHeight(23);
    arrows->InstallEventHandler<void()>("Up", std::function<void()>([this] { ++ups; }));
    arrows->InstallEventHandler<void()>("Down", std::function<void()>([this] { ++downs; }));
    window.Construct();
    ASSERT_TRUE(testing_support::ShowAndWait(window));
  }
  fw::Window window;
  fw::LittleArrows* arrows = nullptr;
  int ups = 0;
  int downs = 0;
};

TEST_F(LittleArrowsTest, EachHalfRaisesItsEvent) {
  testing_support::Click(window, 26, 24);
  EXPECT_EQ(ups, 1);
  EXPECT_EQ(downs, 0);
  testing_support::Click(window, 26, 39);
  EXPECT_EQ(ups, 1);
  EXPECT_EQ(downs, 1);
  // Once the click is released no arrow is held and HeldArrow answers 0; while the lower arrow is
  // held it answers 2.
  EXPECT_EQ(arrows->HeldArrow(), 0);

  arrows->SetEnabled(false);
  testing_support::Click(window, 26, 24);
  EXPECT_EQ(ups, 1) << "disabled arrows raise nothing";
}

TEST_F(LittleArrowsTest, HoldingRepeatsUntilRelease) {
  testing_support::MousePress(window, 26, 39);
  EXPECT_EQ(arrows->HeldArrow(), 2);
  QTest::qWait(700);
  // 700 ms of holding must yield at least two Downs, the press plus repeats; 300 ms after release
  // the count must not have grown.
  int held = downs;
  EXPECT_GE(held, 2);
  testing_support::MouseRelease(window, 26, 39);
  QTest::qWait(300);
  EXPECT_EQ(downs, held);
  EXPECT_EQ(ups, 0);
}

}  // namespace
