// The time of day: setters keep a non-negative remainder without carrying, TotalSeconds sets
// the whole time, the steps carry across minutes, hours and midnight, and the texts use two
// digits. The clock the constructor reads is the framework's, replaced here.
#include "accessories/Time.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "framework/Date.h"

namespace {

// Swaps the framework clock for one that always answers the fixed fields `f`, for as long as this
// object lives; the destructor hands nullptr back so the replacement ends with the scope.
struct ClockAt {
  explicit ClockAt(fw::Date::Fields f) {
    fw::Date::SetClockForTest([f] { return f; });
  }
  ~ClockAt() { fw::Date::SetClockForTest(nullptr); }
};

// Starts from midnight (false skips the clock) and sets each part in range, so no setter wraps and
// the result is exactly h:m:s.
pd::Time At(int h, int m, int s) {
  pd::Time t(false);
  t.SetHours(h);
  t.SetMinutes(m);
  t.SetSeconds(s);
  return t;
}

TEST(Time, ConstructorReadsTheClockOrStartsAtMidnight) {
  ClockAt clock({2026, 12, 12, 21, 5, 3});
  const pd::Time now(true);
  EXPECT_EQ(now.LongTime(), "21:05:03");
  // 21 * 3600 + 5 * 60 + 3 = 75903 seconds, read from the replaced clock's hour, minute and second
  // fields.
  EXPECT_EQ(now.TotalSeconds(), 21 * 3600 + 5 * 60 + 3);

  const pd::Time midnight(false);
  EXPECT_EQ(midnight.TotalSeconds(), 0);
  EXPECT_EQ(midnight.ShortTime(), "00:00");
  EXPECT_EQ(midnight.LongTime(), "00:00:00");
}

TEST(Time, PartSettersKeepTheRemainderWithoutCarry) {
  struct Case {
    const char* what;
    std::function<void(pd::Time&)> set;
    const char* expected;
  };
  // Each setter stores the non-negative remainder for its own part and leaves the others alone, so
  // minutes 60 gives 10:00:30, not 11:00:30. For example, INT_MIN hours: -2147483648 = -89478486 *
  // 24 + 16, giving 16; INT_MAX seconds: 2147483647 = 35791394 * 60 + 7, giving 7.
  const Case cases[] = {
      {"seconds 75", [](pd::Time& t) { t.SetSeconds(75); }, "10:20:15"},
      {"seconds -1", [](pd::Time& t) { t.SetSeconds(-1); }, "10:20:59"},
      {"seconds -61", [](pd::Time& t) { t.SetSeconds(-61); }, "10:20:59"},
      {"minutes 60", [](pd::Time& t) { t.SetMinutes(60); }, "10:00:30"},
      {"minutes -1", [](pd::Time& t) { t.SetMinutes(-1); }, "10:59:30"},
      {"hours 24", [](pd::Time& t) { t.SetHours(24); }, "00:20:30"},
      {"hours -1", [](pd::Time& t) { t.SetHours(-1); }, "23:20:30"},
      {"hours INT_MIN", [](pd::Time& t) { t.SetHours(INT_MIN); }, "16:20:30"},
      {"seconds INT_MAX", [](pd::Time& t) { t.SetSeconds(INT_MAX); }, "10:20:07"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh 10:20:30 for every case, so one case's setter cannot leak into the next.
    pd::Time t = At(10, 20, 30);
    c.set(t);
    EXPECT_EQ(t.LongTime(), c.expected);
    // Whatever a setter did, the total must still agree with the three parts.
    EXPECT_EQ(t.TotalSeconds(), t.Hours() * 3600 + t.Minutes() * 60 + t.Seconds());
  }
}

TEST(Time, TotalSecondsSetsTheWholeTime) {
  struct Case {
    int32_t total;
    const char* expected;
    int32_t stored;
  };
  // The total is reduced modulo 86400 into 0..86399. For INT_MIN, 2147483648 mod 86400 = 11648,
  // and 86400 - 11648 = 74752, which is 20:45:52.
  const Case cases[] = {
      {12 * 3600 + 34 * 60 + 56, "12:34:56", 45296},
      {86400, "00:00:00", 0},
      {-1, "23:59:59", 86399},
      {3599, "00:59:59", 3599},
      {86399, "23:59:59", 86399},
      {INT_MIN, "20:45:52", 74752},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.total);
    // The start has no zero parts, so a total that left an old hour, minute or second in place
    // would show in the text.
    pd::Time t = At(5, 6, 7);
    t.SetTotalSeconds(c.total);
    EXPECT_EQ(t.LongTime(), c.expected);
    EXPECT_EQ(t.TotalSeconds(), c.stored);
  }
}

TEST(Time, StepsCarryAcrossMinutesHoursAndMidnight) {
  struct Case {
    const char* what;
    pd::Time start;
    std::function<void(pd::Time&)> step;
    const char* expected;
  };
  // The AM/PM shift moves the hour by twelve within the day and keeps minutes and seconds: 15
  // becomes 3, 0 becomes 12, 12 becomes 0, 11 becomes 23.
  const Case cases[] = {
      {"second up at 23:59:59", At(23, 59, 59), [](pd::Time& t) { t.SecondUp(); }, "00:00:00"},
      {"second down at 00:00:00", At(0, 0, 0), [](pd::Time& t) { t.SecondDown(); }, "23:59:59"},
      {"second up inside a minute", At(8, 15, 20), [](pd::Time& t) { t.SecondUp(); }, "08:15:21"},
      {"minute up at 10:59:30", At(10, 59, 30), [](pd::Time& t) { t.MinuteUp(); }, "11:00:30"},
      {"minute down at 00:00:10", At(0, 0, 10), [](pd::Time& t) { t.MinuteDown(); }, "23:59:10"},
      {"AM/PM on 15:20", At(15, 20, 0), [](pd::Time& t) { t.ShiftAMPM(); }, "03:20:00"},
      {"AM/PM on 00:05", At(0, 5, 0), [](pd::Time& t) { t.ShiftAMPM(); }, "12:05:00"},
      {"AM/PM on 12:00", At(12, 0, 0), [](pd::Time& t) { t.ShiftAMPM(); }, "00:00:00"},
      {"AM/PM on 11:00", At(11, 0, 0), [](pd::Time& t) { t.ShiftAMPM(); }, "23:00:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pd::Time t = c.start;
    c.step(t);
    EXPECT_EQ(t.LongTime(), c.expected);
    EXPECT_EQ(t.TotalSeconds(), t.Hours() * 3600 + t.Minutes() * 60 + t.Seconds());
  }
}

TEST(Time, TextsUseTwoDigitsOnA24HourClock) {
  EXPECT_EQ(At(9, 5, 3).LongTime(), "09:05:03");
  EXPECT_EQ(At(23, 59, 59).ShortTime(), "23:59");
  EXPECT_EQ(At(21, 5, 3).LongTime(), "21:05:03");
}

// The steps go through the overridable operations, as a subclass may count on.
TEST(Time, StepsCallTheOverridableOperations) {
  // Counts calls to two virtual operations and then runs the base version, so the time still
  // changes as usual.
  struct Counting : pd::Time {
    Counting() : pd::Time(false) {}
    int minuteUps = 0, hourSets = 0;
    void MinuteUp() override {
      ++minuteUps;
      pd::Time::MinuteUp();
    }
    void SetHours(int32_t v) override {
      ++hourSets;
      pd::Time::SetHours(v);
    }
  } t;
  // From 00:00:59, SecondUp must carry through MinuteUp once, giving 00:01:00, and ShiftAMPM must
  // set the hour through SetHours once, giving 12:01:00.
  t.SetSeconds(59);
  t.SecondUp();
  t.ShiftAMPM();
  EXPECT_EQ(t.minuteUps, 1);
  EXPECT_EQ(t.hourSets, 1);
  EXPECT_EQ(t.LongTime(), "12:01:00");
}

}  // namespace
