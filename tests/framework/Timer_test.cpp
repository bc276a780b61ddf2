// Timers against the real event loop (short periods, generous limits) and through the test
// tick. Every wait stops as soon as its condition holds.
#include "framework/Timer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <stdexcept>

#include "framework/DesignerRecord.h"
#include "framework/Dispatch.h"
#include "framework/RecordBuilder.h"
#include "support/EventLoopWait.h"

namespace {

using fw::Timer;
using testing_support::RunEventsFor;
using testing_support::WaitUntil;

// The first action must come one period after SetMode, not at once. firstAt is timed from
// clock.start just before SetMode, and the check allows 2 ms under the 40 ms period.
TEST(Timer, RepeatingTimerActsOnePeriodAfterStartThenAgain) {
  Timer t;
  int actions = 0;
  qint64 firstAt = -1;
  QElapsedTimer clock;
  t.InstallEventHandler<void()>("Action", [&] {
    if (++actions == 1) firstAt = clock.elapsed();
  });
  t.SetPeriod(40);
  clock.start();
  t.SetMode(Timer::kModeMultiple);
  // One pass of the event loop right after starting shows that starting queues no action of its
  // own.
  QCoreApplication::processEvents();
  EXPECT_EQ(actions, 0) << "no action at the start";
  ASSERT_TRUE(WaitUntil([&] { return actions >= 3; }));
  EXPECT_GE(firstAt, 38);
  EXPECT_EQ(t.Mode(), Timer::kModeMultiple);
  EXPECT_TRUE(t.IsRunning());
}

TEST(Timer, SingleShotTurnsItselfOffBeforeItsAction) {
  Timer t;
  int actions = 0;
  int32_t modeInHandler = -1;
  t.InstallEventHandler<void()>("Action", [&] {
    ++actions;
    // The mode is read inside the action to show that the single shot has already switched itself
    // to kModeOff before its action runs.
    modeInHandler = t.Mode();
  });
  t.SetPeriod(20);
  t.SetMode(Timer::kModeSingle);
  ASSERT_TRUE(WaitUntil([&] { return actions == 1; }));
  EXPECT_EQ(modeInHandler, Timer::kModeOff);
  // 150 ms is more than seven 20 ms periods, so a second action would show up here if the single
  // shot repeated.
  RunEventsFor(150);
  EXPECT_EQ(actions, 1);
  EXPECT_FALSE(t.IsRunning());
}

TEST(Timer, HandlerStopsOrRestartsItsOwnTimer) {
  Timer repeating;
  int repeats = 0;
  repeating.InstallEventHandler<void()>("Action", [&] {
    // The timer stops itself during its second action. The later wait shows that no third action
    // follows.
    if (++repeats == 2) repeating.SetMode(Timer::kModeOff);
  });
  repeating.SetPeriod(15);
  repeating.SetMode(Timer::kModeMultiple);

  Timer single;
  int singles = 0;
  single.InstallEventHandler<void()>("Action", [&] {
    // Each of the first two actions arms another single shot from inside the action, so exactly
    // three actions happen in all.
    if (++singles < 3) single.SetMode(Timer::kModeSingle);
  });
  single.SetPeriod(15);
  single.SetMode(Timer::kModeSingle);

  ASSERT_TRUE(WaitUntil([&] { return repeats == 2 && singles == 3; }));
  RunEventsFor(150);
  EXPECT_EQ(repeats, 2);
  EXPECT_EQ(singles, 3);
  EXPECT_FALSE(repeating.IsRunning());
  EXPECT_FALSE(single.IsRunning());
}

TEST(Timer, SettingModeAgainStartsTheCountdownAfresh) {
  Timer t;
  int actions = 0;
  t.InstallEventHandler<void()>("Action", [&] { ++actions; });
  t.SetPeriod(400);
  t.SetMode(Timer::kModeMultiple);
  QElapsedTimer clock;
  clock.start();
  // SetMode about every 20 ms restarts the 400 ms countdown each time. Over a full second nothing
  // fires, and the one action comes only once the loop stops.
  while (clock.elapsed() < 1000) {  // far longer than the period, but always restarted
    t.SetMode(Timer::kModeMultiple);
    RunEventsFor(20);
  }
  EXPECT_EQ(actions, 0);
  EXPECT_TRUE(WaitUntil([&] { return actions == 1; }));
}

TEST(Timer, NewPeriodAppliesWhileRunning) {
  Timer t;
  int actions = 0;
  t.InstallEventHandler<void()>("Action", [&] { ++actions; });
  // A 60000 ms period cannot fire during the test. So the actions awaited below prove that the 20
  // ms period took effect without another SetMode.
  t.SetPeriod(60000);
  t.SetMode(Timer::kModeMultiple);
  RunEventsFor(30);
  t.SetPeriod(20);
  EXPECT_TRUE(WaitUntil([&] { return actions >= 2; }));
  // Changing the period of a stopped timer does not start it.
  t.SetMode(Timer::kModeOff);
  t.SetPeriod(10);
  EXPECT_FALSE(t.IsRunning());
}

TEST(Timer, DisabledTimerDoesNotRun) {
  Timer t;
  int actions = 0;
  t.InstallEventHandler<void()>("Action", [&] { ++actions; });
  t.SetPeriod(15);
  // SetMode on a disabled timer keeps the mode without running. Enabling it later starts the
  // countdown with no new SetMode.
  t.SetEnabled(false);
  t.SetMode(Timer::kModeMultiple);
  EXPECT_FALSE(t.IsRunning());
  RunEventsFor(100);
  EXPECT_EQ(actions, 0);
  t.SetEnabled(true);
  EXPECT_TRUE(WaitUntil([&] { return actions >= 1; }));
}

TEST(Timer, OneMillisecondPeriodRuns) {
  Timer t;
  int actions = 0;
  t.InstallEventHandler<void()>("Action", [&] { ++actions; });
  // A period of 0 is raised to 1 ms. Twenty actions are awaited to show that the timer really
  // repeats at that rate.
  t.SetPeriod(0);
  EXPECT_EQ(t.Period(), 1) << "no timer runs faster than 1 ms";
  t.SetMode(Timer::kModeMultiple);
  EXPECT_TRUE(WaitUntil([&] { return actions >= 20; }));
  t.SetMode(Timer::kModeOff);
}

TEST(Timer, RestingTimerSleepsWithItsModeUntilWokenOrSetAgain) {
  Timer t;
  int actions = 0;
  t.InstallEventHandler<void()>("Action", [&] { ++actions; });
  t.SetPeriod(1);
  t.SetMode(Timer::kModeMultiple);
  ASSERT_TRUE(WaitUntil([&] { return actions >= 3; }));
  t.Rest();
  EXPECT_TRUE(t.Resting());
  EXPECT_FALSE(t.IsRunning());
  EXPECT_EQ(t.Mode(), Timer::kModeMultiple) << "resting keeps the mode";
  const int atRest = actions;
  RunEventsFor(60);
  EXPECT_EQ(actions, atRest) << "no action while resting";
  t.Wake();
  EXPECT_FALSE(t.Resting());
  ASSERT_TRUE(WaitUntil([&] { return actions > atRest; }));
  // Setting the mode ends a rest as well; a stopped timer neither rests nor wakes.
  t.Rest();
  t.SetMode(Timer::kModeMultiple);
  EXPECT_FALSE(t.Resting());
  EXPECT_TRUE(t.IsRunning());
  t.SetMode(Timer::kModeOff);
  t.Rest();
  EXPECT_FALSE(t.Resting());
  t.Wake();
  EXPECT_FALSE(t.IsRunning());
  // A rest ended by turning the timer off stays off when the wake-up comes later.
  t.SetMode(Timer::kModeMultiple);
  t.Rest();
  t.SetMode(Timer::kModeOff);
  t.Wake();
  EXPECT_FALSE(t.IsRunning());
}

TEST(Timer, ThrowingHandlerIsSwallowedAndTheTimerGoesOn) {
  Timer t;
  int actions = 0;
  t.InstallEventHandler<void()>("Action", [&] {
    ++actions;
    throw std::runtime_error("handler failed");
  });
  // The swallowed count is shared beyond this test, so a baseline is taken first. Each of the
  // three throwing actions must add at least one to it.
  const int swallowed = fw::Dispatch::SwallowedCount();
  t.SetPeriod(15);
  t.SetMode(Timer::kModeMultiple);
  ASSERT_TRUE(WaitUntil([&] { return actions >= 3; }));
  EXPECT_GE(fw::Dispatch::SwallowedCount(), swallowed + 3);
  EXPECT_TRUE(t.IsRunning());
}

TEST(Timer, HandlerMayDestroyItsOwnTimer) {
  auto t = std::make_unique<Timer>();
  int actions = 0;
  t->InstallEventHandler<void()>("Action", [&] {
    ++actions;
    // The action destroys its own timer. WaitUntil polls for the pointer becoming null.
    t.reset();
  });
  t->SetPeriod(10);
  t->SetMode(Timer::kModeMultiple);
  ASSERT_TRUE(WaitUntil([&] { return t == nullptr; }));
  RunEventsFor(50);  // the toolkit timer goes once its tick is over
  // The timer was in repeating mode, but it went away with its first action, so only one action
  // happened.
  EXPECT_EQ(actions, 1);

  auto u = std::make_unique<Timer>();
  u->InstallEventHandler<void()>("Action", [&] { u.reset(); });
  u->SetMode(Timer::kModeSingle);
  // FireForTest runs the action synchronously: it still reports that it fired, and u is already
  // null when it returns.
  EXPECT_TRUE(u->FireForTest());
  EXPECT_EQ(u, nullptr);
}

TEST(Timer, TestTickActsLikeARealTick) {
  struct Case {
    const char* what;
    int32_t mode;
    bool enabled;
    bool fires;
    int32_t modeInHandler;
    bool runningAfter;
  };
  // modeInHandler -1 means the action never ran. The single shot sees kModeOff in its action,
  // while the repeating timer keeps its mode. The disabled repeating timer neither fires nor runs.
  const Case cases[] = {
      {"off", Timer::kModeOff, true, false, -1, false},
      {"single shot", Timer::kModeSingle, true, true, Timer::kModeOff, false},
      {"repeating", Timer::kModeMultiple, true, true, Timer::kModeMultiple, true},
      {"repeating but disabled", Timer::kModeMultiple, false, false, -1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Timer t;
    int32_t modeInHandler = -1;
    t.InstallEventHandler<void()>("Action", [&] { modeInHandler = t.Mode(); });
    // The long period leaves FireForTest as the only trigger during each case.
    t.SetPeriod(60000);
    t.SetEnabled(c.enabled);
    t.SetMode(c.mode);
    EXPECT_EQ(t.FireForTest(), c.fires);
    EXPECT_EQ(modeInHandler, c.modeInHandler);
    EXPECT_EQ(t.IsRunning(), c.runningAfter);
  }
}

TEST(Timer, RecordStartsTheTimerAndItsActionsAreNotSuppressed) {
  Timer t;
  int actions = 0;
  t.InstallEventHandler<void()>("Action", [&] { ++actions; });
  // Mode 1 in the record turns out as kModeSingle. Applying the record starts the timer by itself,
  // so the action arrives without any SetMode call.
  fw::DesignerRecord::Apply(t, fw::RecordBuilder(Timer::Class()).Int("Mode", 1).Int("Period", 20).Bytes());
  EXPECT_EQ(t.Mode(), Timer::kModeSingle);
  EXPECT_EQ(t.Period(), 20);
  EXPECT_TRUE(WaitUntil([&] { return actions == 1; }));

  Timer off;
  // With Mode 0 the timer stays stopped, even though the record gives it a period.
  fw::DesignerRecord::Apply(off, fw::RecordBuilder(Timer::Class()).Int("Mode", 0).Int("Period", 50).Bytes());
  EXPECT_FALSE(off.IsRunning());
}

TEST(Timer, PlacementDefaults) {
  Timer t;
  // A new timer has no index and no owner window. It is off, enabled and not running.
  EXPECT_EQ(t.Index(), fw::kNoIndex);
  EXPECT_EQ(t.OwnerWindow(), nullptr);
  EXPECT_EQ(t.Mode(), Timer::kModeOff);
  EXPECT_TRUE(t.Enabled());
  EXPECT_FALSE(t.IsRunning());
  Timer window;  // any object stands in for the window here
  t.SetOwnerWindow(&window);
  EXPECT_EQ(t.OwnerWindow(), &window);
}

}  // namespace
