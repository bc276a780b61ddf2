// The analog clock control on a 128 x 128 canvas: its geometry, where the hands and the hub are
// drawn, which hand a press takes, dragging hands across 12 with their carries, the AM/PM
// label, and what TimeChanged reports.
#include "accessories/Clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "fakes/RecordingGraphics.h"
#include "framework/Date.h"
#include "framework/Window.h"

namespace {

using pd::Clock;

// Builds a time from one total count of seconds. For example, At(10, 58, 0) sets 36000 + 3480 =
// 39480 seconds.
pd::Time At(int h, int m, int s) {
  pd::Time t(false);
  t.SetTotalSeconds(h * 3600 + m * 60 + s);
  return t;
}

// Holds a 128 x 128 clock with the clock pinned at 10:20:30, so a clock made with the current time
// shows that time. The TimeChanged handler appends each report's flag to changes_, so a test can
// compare the exact sequence of reports.
class ClockControl : public ::testing::Test {
 protected:
  void SetUp() override {
    fw::Date::SetClockForTest([] { return fw::Date::Fields{2026, 12, 12, 10, 20, 30}; });
    window_ = std::make_unique<fw::Window>();
    window_->SetWidth(200);
    window_->SetHeight(200);
    auto clock = std::make_unique<Clock>();
    clock_ = clock.get();
    clock_->SetWidth(128);
    clock_->SetHeight(128);
    window_->AddControl("C1", std::move(clock));
    clock_->InstallEventHandler<void(bool)>("TimeChanged",
                                            std::function<void(bool)>([this](bool f) { changes_.push_back(f); }));
    window_->Construct();
  }
  void TearDown() override {
    window_.reset();
    fw::Date::SetClockForTest(nullptr);
  }

  // Clears changes_ after SetTime, because SetTime itself reports true and that report would
  // otherwise count in later checks.
  void Show(int h, int m, int s) {
    const pd::Time t = At(h, m, s);
    clock_->SetTime(&t);
    changes_.clear();
  }

  // A point at `r` from the pivot the control measures press angles around (2 right of and 1
  // below the centre), at angle `a`.
  static std::pair<int, int> PointAt(double a, double r) {
    // Uses the mathematical angle: 0 points to 3 o'clock and angles grow anticlockwise. Y is
    // subtracted because screen y grows downward. For example, a = π/2 and r = 40 give (66, 25),
    // straight above the pivot.
    return {static_cast<int>(std::lround(66 + r * std::cos(a))), static_cast<int>(std::lround(65 - r * std::sin(a)))};
  }
  // The angle of a minute or second hand showing `v`.
  static double AngleOf(double v) { return Clock::Mod2((15 - v) / 30 * Clock::kPi + Clock::kFourPi, Clock::kTwoPi); }

  // Paints one frame into a recording of the canvas size and returns the logged calls for exact
  // comparison.
  std::vector<fw::String> Drawn() {
    fw::RecordingGraphics g(128, 128);
    clock_->DrawTime(g);
    return g.Log();
  }

  std::unique_ptr<fw::Window> window_;
  Clock* clock_ = nullptr;
  std::vector<bool> changes_;
};

// Define(10, 10, 3, 7) is given radii so small that the hand widths would work out to 0, and both
// are held at 1.
TEST_F(ClockControl, OpeningLaysOutA128Face) {
  EXPECT_EQ(clock_->CentreX(), 64);
  EXPECT_EQ(clock_->CentreY(), 64);
  EXPECT_EQ(clock_->HRadius(), 30);
  EXPECT_EQ(clock_->MRadius(), 47);
  EXPECT_EQ(clock_->Hwidth(), 4);
  EXPECT_EQ(clock_->Mwidth(), 3);
  EXPECT_EQ(clock_->GetTime().LongTime(), "10:20:30") << "made with the current time";
  clock_->Define(10, 10, 3, 7);
  EXPECT_EQ(clock_->Hwidth(), 1) << "never 0";
  EXPECT_EQ(clock_->Mwidth(), 1);
}

// At midnight both hands point straight up. The hour line is 30 long (63 − 33), matching HRadius,
// and the minute line is 47 long (64 − 17), matching MRadius. Two ovals form the hub. Showing
// seconds adds a fifth entry, and the third entry becomes a line along the minute hand's path in
// another colour.
TEST_F(ClockControl, HandsAndHubAtMidnight) {
  Show(0, 0, 0);
  const std::vector<fw::String> expected = {
      "DrawLine 62 63 62 33 color=42629f pen=4x4",
      "DrawLine 63 64 63 17 color=42629f pen=3x3",
      "FillOval 61 62 6 6 color=4f81cb",
      "FillOval 62 63 4 4 color=83b5ed",
  };
  EXPECT_EQ(Drawn(), expected);
  clock_->SetDisplaySeconds(true);
  const auto withSeconds = Drawn();
  ASSERT_EQ(withSeconds.size(), 5u);
  EXPECT_EQ(withSeconds[2], "DrawLine 63 64 63 17 color=e8ae27 pen=3x3");
}

TEST_F(ClockControl, HandAngles) {
  struct Case {
    const char* what;
    int h, m, s;
    bool grid, seconds;
    int hand;
    double angle;
  };
  const double pi = Clock::kPi;
  // Hour angles are (3 − h)·π/6. At 9:30, h = 9.5 gives −13π/12, which is 11π/12 after wrapping;
  // with whole-hour positions it is π. At 1:15:30, seconds move the minute hand to 15.5, giving
  // −π/60, that is 2π − π/60. Without seconds, or with grid positions, it stays on 15, giving 0.
  const Case cases[] = {
      {"hour at 3", 3, 0, 0, false, false, Clock::kHourHand, 0},
      {"minute at 3:00", 3, 0, 0, false, false, Clock::kMinuteHand, pi / 2},
      {"hour at 9:30, moving", 9, 30, 0, false, false, Clock::kHourHand, pi * 11 / 12},
      {"hour at 9:30, whole hours", 9, 30, 0, true, false, Clock::kHourHand, pi},
      {"minute at :15:30, no seconds", 1, 15, 30, false, false, Clock::kMinuteHand, 0},
      {"minute at :15:30 with seconds", 1, 15, 30, false, true, Clock::kMinuteHand, 2 * pi - pi / 60},
      {"minute at :15:30 with seconds, grid", 1, 15, 30, true, true, Clock::kMinuteHand, 0},
      {"second at :45", 1, 0, 45, false, true, Clock::kSecondHand, pi},
      {"hour at 21:00 like 9:00", 21, 0, 0, false, false, Clock::kHourHand, pi},
      {"no hand", 1, 2, 3, false, false, Clock::kNone, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Show(c.h, c.m, c.s);
    clock_->SetGridPositions(c.grid);
    clock_->SetDisplaySeconds(c.seconds);
    const double a = clock_->Time2Angle(c.hand);
    // Measures the distance the short way round the circle, so a result just under 2π still
    // matches an expected 0.
    EXPECT_NEAR(std::min(std::fabs(a - c.angle), 2 * pi - std::fabs(a - c.angle)), 0, 1e-6);
  }
}

TEST_F(ClockControl, PressAnglesAroundThePivot) {
  struct Case {
    int dx, dy;  // from the pivot
    int minutes;
  };
  // Ten pixels right of the pivot reads as 15 minutes and ten pixels up reads as 0, because screen
  // y grows downward.
  const Case cases[] = {{10, 0, 15}, {0, -10, 0}, {-10, 0, 45}, {0, 10, 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
    const double a = clock_->Pos2Angle(66 + c.dx, 65 + c.dy);
    // Turns the angle back into minutes, the inverse of AngleOf. The double modulo brings negative
    // values into 0..59: a = π gives 15 − 30 = −15, and ((−15 % 60) + 60) % 60 = 45.
    EXPECT_EQ((static_cast<int>(std::lround(15 - 30 * a / Clock::kPi)) % 60 + 60) % 60, c.minutes);
  }
}

TEST_F(ClockControl, DraggingHandsAcross12) {
  struct Case {
    const char* what;
    int h, m, s;
    bool seconds;
    double from, to;  // angles of the press and the drag
    double radius;
    const char* expected;
  };
  const double pi = Clock::kPi;
  // Dragging a minute hand from :58 to :02 carries an hour forward, and from 23:58 it wraps to
  // 00:02. A second hand crossing 12 at 10:59:58 carries both the minute and the hour. Hour angles
  // follow (3 − h)·π/6, so 0.611π is about 11:20 and 0.444π is 12:20. Crossing 12 flips morning
  // and afternoon, 11 to 12 or 23 to 00. A drag that stays inside one half keeps its half: 22:20
  // dragged to about 2 becomes 14:20.
  const Case cases[] = {
      {"minute :58 to :02", 10, 58, 0, false, AngleOf(58), AngleOf(2), 40, "11:02:00"},
      // At :30 the hidden second hand is out of the way of the minute hand near 12.
      {"minute :02 back to :58", 11, 2, 30, false, AngleOf(2), AngleOf(58), 40, "10:58:30"},
      {"minute past midnight", 23, 58, 0, false, AngleOf(58), AngleOf(2), 40, "00:02:00"},
      {"second :58 to :02, both carries", 10, 59, 58, true, AngleOf(58), AngleOf(2), 40, "11:00:02"},
      {"hour 11 to 12 in the morning", 11, 20, 0, false, 0.611 * pi, 0.45 * pi, 20, "12:20:00"},
      {"hour 11 to 12 at night", 23, 20, 0, false, 0.611 * pi, 0.45 * pi, 20, "00:20:00"},
      // At :30 the hidden second hand is out of the 12 o'clock sector the hour hand is in.
      {"hour back from noon", 12, 20, 30, false, 0.444 * pi, 0.6 * pi, 20, "11:20:30"},
      {"hour back from midnight", 0, 20, 30, false, 0.444 * pi, 0.6 * pi, 20, "23:20:30"},
      {"hour within the morning", 10, 20, 0, false, 0.778 * pi, 0.1 * pi, 20, "02:20:00"},
      {"hour within the evening", 22, 20, 0, false, 0.778 * pi, 0.1 * pi, 20, "14:20:00"},
  };
  clock_->SetEditable(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Show(c.h, c.m, c.s);
    clock_->SetDisplaySeconds(c.seconds);
    // A radius of 40 lies beyond the hour hand (HRadius 30) but within the minute and second hands
    // (MRadius 47). A radius of 20 lies within all of them.
    const auto [x0, y0] = PointAt(c.from, c.radius);
    const auto [x1, y1] = PointAt(c.to, c.radius);
    ASSERT_TRUE(clock_->Event_MouseDown(x0, y0));
    clock_->Event_MouseDrag(x1, y1);
    EXPECT_EQ(clock_->GetTime().LongTime(), c.expected);
    clock_->Event_MouseUp(x1, y1);
    EXPECT_EQ(clock_->GetTime().LongTime(), c.expected);
    // The drag reports one change with flag false, and releasing at the drag's last point adds no
    // further report.
    EXPECT_EQ(changes_, std::vector<bool>{false}) << "one change while dragging, none at the same release";
    EXPECT_EQ(clock_->ActiveArrow(), Clock::kNone);
  }
}

TEST_F(ClockControl, WhichHandAPressTakes) {
  struct Case {
    const char* what;
    int h, m, s;
    bool seconds;
    int dx, dy;  // from the pivot
    bool taken;
    int arrow;
  };
  // A hidden second hand is still picked as the active arrow, but the press is not taken. A press
  // 50 out is beyond MRadius 47, so it picks nothing. At :14 the minute hand lies just above 3
  // o'clock, and a point one pixel below the horizontal falls in the next sector.
  const Case cases[] = {
      // 10:00:00: the minute hand and the hidden second hand share the 12 o'clock sector.
      {"hidden second hand takes nothing", 10, 0, 0, false, 0, -30, false, Clock::kSecondHand},
      {"shown second hand first", 10, 0, 0, true, 0, -30, true, Clock::kSecondHand},
      {"beyond the minute hand", 10, 0, 0, true, 0, -50, false, Clock::kNone},
      // 10:14: the minute hand points just above 3 o'clock.
      {"just above 3 o'clock", 10, 14, 0, false, 20, -1, true, Clock::kMinuteHand},
      {"just below 3 o'clock is another sector", 10, 14, 0, false, 20, 1, false, Clock::kNone},
  };
  clock_->SetEditable(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Show(c.h, c.m, c.s);
    clock_->SetDisplaySeconds(c.seconds);
    EXPECT_EQ(clock_->Event_MouseDown(66 + c.dx, 65 + c.dy), c.taken);
    EXPECT_EQ(clock_->ActiveArrow(), c.arrow);
    EXPECT_TRUE(changes_.empty()) << "a press alone changes nothing";
  }
  clock_->SetEditable(false);
  Show(10, 0, 0);
  clock_->SetDisplaySeconds(true);
  // The point 30 above the pivot is the one the second hand took in the cases above. With editing
  // off, the press is refused even though seconds are shown.
  EXPECT_FALSE(clock_->Event_MouseDown(66, 35)) << "not editable";
  EXPECT_EQ(clock_->ActiveArrow(), Clock::kNone);
}

// With the label shown, a press inside its box toggles 9:15 to 21:15. It reports true and returns
// false, and the next draw reads PM. Once the label is hidden, the same press changes nothing and
// reports nothing.
TEST_F(ClockControl, TheLabelSwapsMorningAndAfternoon) {
  Show(9, 15, 0);
  clock_->SetEditable(true);
  clock_->SetDisplayAMPM(true);
  const auto drawn = Drawn();
  ASSERT_FALSE(drawn.empty());
  EXPECT_EQ(drawn[0], "DrawString \"AM\" 57 88 wrap=0 color=aaaaaa font=System size=15");
  // Inside the label box (56 < x < 73, 70 < y < 88), where no hand lies.
  EXPECT_FALSE(clock_->Event_MouseDown(65, 80));
  EXPECT_EQ(clock_->GetTime().LongTime(), "21:15:00");
  EXPECT_EQ(changes_, std::vector<bool>{true});
  EXPECT_EQ(Drawn()[0], "DrawString \"PM\" 57 88 wrap=0 color=aaaaaa font=System size=15");
  clock_->SetDisplayAMPM(false);
  changes_.clear();
  EXPECT_FALSE(clock_->Event_MouseDown(65, 80));
  EXPECT_EQ(clock_->GetTime().LongTime(), "21:15:00");
  EXPECT_TRUE(changes_.empty());
}

// SetTime copies the time it is given, so changing t afterwards has no effect. Null means the
// current time, 10:20:30, and each call reports true. GetTime returns the shown time itself:
// changing it through the getter alters the clock without a report, so changes_ stays at two.
TEST_F(ClockControl, SettingTheTimeKeepsACopy) {
  pd::Time t = At(8, 0, 0);
  clock_->SetTime(&t);
  t.SetHours(3);
  EXPECT_EQ(clock_->GetTime().LongTime(), "08:00:00");
  clock_->SetTime(nullptr);
  EXPECT_EQ(clock_->GetTime().LongTime(), "10:20:30") << "nil: the current time";
  EXPECT_EQ(changes_, (std::vector<bool>{true, true}));
  clock_->GetTime().SetHours(1);
  EXPECT_EQ(clock_->GetTime().Hours(), 1) << "the getter hands out the shown time itself";
  EXPECT_EQ(changes_.size(), 2u);
}

}  // namespace
