// The clock page's two panels: the digital clock shows the system's long time and follows the
// clock on each tick of its timer; the analog clock wears ClockPic masked by ClockMask, shows
// seconds, takes no press, and its own timer runs from the moment it opens.
#include <gtest/gtest.h>

#include <memory>

#include "accessories/AnalogClockContainer.h"
#include "accessories/Clock.h"
#include "accessories/clockWindow.h"
#include "assets/Pictures.h"
#include "framework/ClassRegistry.h"
#include "framework/LocaleTime.h"
#include "framework/StaticText.h"
#include "framework/Timer.h"
#include "framework/Window.h"
#include "mainwindow/RegisterProgramClasses.h"
#include "support/InstalledStoreFixture.h"

namespace {

// Builds a host window holding both panels, made by name through the class registry, and finds
// each one by name and type for the tests.
class ClockPanels : public testing_support::FakeStoreTest {
 protected:
  void SetUp() override {
    // Registering the program's classes first is what lets ClassRegistry::New below make
    // "AnalogClockContainer" and "clockWindow" by name.
    pd::RegisterProgramClasses();
    FakeStoreTest::SetUp();
    // The clock is pinned at 09:05:07 before Construct, so both panels open showing that time.
    SetClock(9, 5, 7);
    host_ = std::make_unique<fw::Window>();
    host_->SetWidth(700);
    host_->SetHeight(400);
    host_->AddControl("AnalogClockContainer1", fw::ClassRegistry::New("AnalogClockContainer"));
    host_->AddControl("clockWindow1", fw::ClassRegistry::New("clockWindow"));
    host_->Construct();
    digital_ = host_->Find<pd::clockWindow>("clockWindow1");
    analog_ = host_->Find<pd::AnalogClockContainer>("AnalogClockContainer1");
    // Find gives null when no control of that name and type exists. Asserting here stops the test
    // before any dereference.
    ASSERT_NE(digital_, nullptr);
    ASSERT_NE(analog_, nullptr);
  }
  void TearDown() override {
    // The window and its timers are destroyed before the clock hook is cleared and before the
    // store fixture is torn down.
    host_.reset();
    fw::Date::SetClockForTest(nullptr);
    FakeStoreTest::TearDown();
  }

  static void SetClock(int h, int m, int s) {
    // Only the time of day varies here, so a LocaleLongTime comparison depends on h, m and s
    // alone.
    fw::Date::SetClockForTest([=] { return fw::Date::Fields{2026, 12, 12, h, m, s}; });
  }

  std::unique_ptr<fw::Window> host_;
  pd::clockWindow* digital_ = nullptr;
  pd::AnalogClockContainer* analog_ = nullptr;
};

TEST_F(ClockPanels, DigitalClockShowsTheLongTimeAndFollowsTheClockWhileItsTimerRuns) {
  auto& text = *digital_->Find<fw::StaticText>("clockStaticText");
  auto& timer = *digital_->Find<fw::Timer>("clockDetailTimer");
  EXPECT_EQ(text.Text(), fw::LocaleLongTime(fw::Date()));
  EXPECT_NE(text.Text().find("05:07"), fw::String::npos) << text.Text();
  ASSERT_NE(digital_->digClockDate(), nullptr);
  // The digital panel's timer starts off, with a 500 ms period. FireForTest returns false while it
  // is off, which is why the text still reads 05:07 after the clock moves to 17:45:59.
  EXPECT_EQ(timer.Mode(), fw::Timer::kModeOff);
  EXPECT_EQ(timer.Period(), 500);

  SetClock(17, 45, 59);
  EXPECT_FALSE(timer.FireForTest()) << "off until the clock display starts it";
  EXPECT_NE(text.Text().find("05:07"), fw::String::npos);
  // Once the timer is in multiple mode, a single fire refreshes both the text and digClockDate
  // from the clock.
  timer.SetMode(fw::Timer::kModeMultiple);
  ASSERT_TRUE(timer.FireForTest());
  EXPECT_EQ(text.Text(), fw::LocaleLongTime(fw::Date(2026, 12, 12, 17, 45, 59)));
  EXPECT_NE(text.Text().find("45:59"), fw::String::npos) << text.Text();
  EXPECT_EQ(digital_->digClockDate()->Hour(), 17);
  // The system's time, without the time zone's name.
  for (const char* zone : {"UTC", "GMT", "CET"}) EXPECT_EQ(text.Text().find(zone), fw::String::npos);
  EXPECT_FALSE(digital_->Event_MouseDown(10, 10)) << "a click is not taken";
}

TEST_F(ClockPanels, AnalogClockWearsItsFaceAndRunsFromTheStart) {
  auto& clock = *analog_->Find<pd::Clock>("C1");
  auto& timer = *analog_->Find<fw::Timer>("Timer1");
  EXPECT_EQ(clock.Backdrop(), pd::ClockPic());
  ASSERT_NE(pd::ClockPic(), nullptr);
  EXPECT_TRUE(pd::ClockPic()->HasMask());
  // Compares a pixel of the face's mask with the fake resource fork's colour for that resource id.
  EXPECT_EQ(pd::ClockPic()->Mask()->GetRGBSurface().Pixel(3, 3), pf::FakeResourceFork::ColorFor(309))
      << "ClockMask drawn into the face's mask";
  EXPECT_FALSE(clock.Editable());
  EXPECT_TRUE(clock.DisplaySeconds());
  EXPECT_FALSE(clock.DisplayAMPM());
  EXPECT_FALSE(clock.GridPositions());
  EXPECT_EQ(clock.CentreX(), 64);
  // Unlike the digital panel, the analog timer already runs after opening, so one fire right after
  // SetClock moves the hands to 21:30:15.
  EXPECT_EQ(timer.Mode(), fw::Timer::kModeMultiple);
  EXPECT_EQ(timer.Period(), 500);

  SetClock(21, 30, 15);
  ASSERT_TRUE(timer.FireForTest());
  EXPECT_EQ(clock.GetTime().LongTime(), "21:30:15");
  // The clock is not editable, so a press at the top of the face is refused and the time does not
  // change.
  EXPECT_FALSE(clock.Event_MouseDown(64, 30)) << "the hands cannot be dragged";
  EXPECT_EQ(clock.GetTime().LongTime(), "21:30:15");
}

}  // namespace
