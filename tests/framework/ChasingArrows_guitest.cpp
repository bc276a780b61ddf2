// The busy indicator turns only while it shows.
#include <gtest/gtest.h>

#include <QTest>

#include "framework/ChasingArrows.h"
#include "framework/Window.h"
#include "support/GuiKit.h"

TEST(ChasingArrows, AnimatesOnlyWhileShown) {
  fw::Window window;
  auto a = std::make_unique<fw::ChasingArrows>();
  fw::ChasingArrows* arrows = a.get();
  window.AddControl("busy", std::move(a));
  arrows->SetWidth(16);
  arrows->SetHeight(16);
  // Starting hidden checks that showing the window by itself does not start the animation.
  arrows->SetVisible(false);
  window.Construct();
  ASSERT_TRUE(testing_support::ShowAndWait(window));
  EXPECT_FALSE(arrows->Animating());

  arrows->SetVisible(true);
  EXPECT_TRUE(arrows->Animating());
  int before = arrows->Step();
  // The wait lets queued timer ticks run, and the test expects at least one step to pass in 300 ms
  // while the indicator is visible.
  QTest::qWait(300);
  EXPECT_NE(arrows->Step(), before);

  arrows->SetVisible(false);
  EXPECT_FALSE(arrows->Animating());
  int stopped = arrows->Step();
  QTest::qWait(200);
  EXPECT_EQ(arrows->Step(), stopped);

  arrows->SetVisible(true);
  // The indicator's own visible flag is true again here, so only hiding the window can stop the
  // animation.
  window.Hide();
  EXPECT_FALSE(arrows->Animating()) << "a hidden window hides its indicator";
}
