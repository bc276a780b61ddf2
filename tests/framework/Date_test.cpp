/*
 * Tests the framework Date: reading the clock, carrying out-of-range fields into larger units,
 * weekdays and days of the year back to proleptic years, total seconds from the 1904 epoch, day
 * steps across summer-time changes, and the fixed English text forms. The DateTest fixture pins
 * the clock before each test and restores the real clock after it. A test that needs the system
 * clock must therefore clear the pin itself. ZoneScope changes TZ for one scope and calls tzset on
 * entry and exit.
 */
#include "framework/Date.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <limits>
#include <string>

namespace {

using Fields = fw::Date::Fields;

// Prints each field as an unpadded number, so five minutes shows as 5 rather than 05, which is the
// form every expected string below uses.
std::string Show(const fw::Date& d) {
  const Fields f = d.GetFields();
  return std::to_string(f.year) + "-" + std::to_string(f.month) + "-" + std::to_string(f.day) + " " +
         std::to_string(f.hour) + ":" + std::to_string(f.minute) + ":" + std::to_string(f.second);
}

// Pins the clock for one test and gives the real one back afterwards.
class DateTest : public testing::Test {
 protected:
  void SetUp() override {
    // Default-constructed Dates and Now read this lambda instead of the system clock.
    fw::Date::SetClockForTest([] { return Fields{2026, 12, 12, 15, 5, 9}; });
  }
  // Passing nullptr restores the real clock, so a pin never reaches the next test.
  void TearDown() override { fw::Date::SetClockForTest(nullptr); }
};

TEST_F(DateTest, NewDateReadsTheClock) {
  const fw::Date now;
  EXPECT_EQ(Show(now), "2026-12-12 15:5:9");
  EXPECT_EQ(fw::Date::Now(), now);
}

struct CarryCase {
  const char* what;
  // Member pointer to the setter under test, called through .* on a fresh Date in each case.
  void (fw::Date::*set)(int);
  int value;
  const char* result;
};

// Each field set out of range on 2026-01-31 10:30:45.
const CarryCase kCarryCases[] = {
    {"day 32 of January", &fw::Date::SetDay, 32, "2026-2-1 10:30:45"},
    {"day 0", &fw::Date::SetDay, 0, "2025-12-31 10:30:45"},
    {"day -1", &fw::Date::SetDay, -1, "2025-12-30 10:30:45"},
    {"day 365", &fw::Date::SetDay, 365, "2026-12-31 10:30:45"},
    {"month 13", &fw::Date::SetMonth, 13, "2027-1-31 10:30:45"},
    {"month 0", &fw::Date::SetMonth, 0, "2025-12-31 10:30:45"},
    {"month -12", &fw::Date::SetMonth, -12, "2024-12-31 10:30:45"},
    {"month 2 keeps day 31", &fw::Date::SetMonth, 2, "2026-3-3 10:30:45"},
    {"month 25", &fw::Date::SetMonth, 25, "2028-1-31 10:30:45"},
    {"hour 24", &fw::Date::SetHour, 24, "2026-2-1 0:30:45"},
    {"hour -1", &fw::Date::SetHour, -1, "2026-1-30 23:30:45"},
    {"hour -25", &fw::Date::SetHour, -25, "2026-1-29 23:30:45"},
    {"minute 60", &fw::Date::SetMinute, 60, "2026-1-31 11:0:45"},
    {"minute -1", &fw::Date::SetMinute, -1, "2026-1-31 9:59:45"},
    {"second 75", &fw::Date::SetSecond, 75, "2026-1-31 10:31:15"},
    {"second -1", &fw::Date::SetSecond, -1, "2026-1-31 10:29:59"},
    {"second a day on", &fw::Date::SetSecond, 86400 - 10 * 3600 - 30 * 60, "2026-2-1 0:0:0"},
    {"year 0", &fw::Date::SetYear, 0, "0-1-31 10:30:45"},
    {"year -44", &fw::Date::SetYear, -44, "-44-1-31 10:30:45"},
};

// Each case starts from a fresh Date, so carries never add up across cases. For example, month 2
// with day 31 overflows February's 28 days by 3. For "second a day on", 10:30 is 37800 seconds,
// and 37800 plus the 48600 given lands exactly on the next midnight.
TEST_F(DateTest, EveryFieldCarries) {
  for (const CarryCase& c : kCarryCases) {
    fw::Date d(2026, 1, 31, 10, 30, 45);
    (d.*c.set)(c.value);
    EXPECT_EQ(Show(d), c.result) << c.what;
  }
}

TEST_F(DateTest, MonthStepsAcrossYearEnds) {
  fw::Date d(2026, 12, 1);
  // Month 13 of the current year rolls over into January of the next year.
  d.SetMonth(d.Month() + 1);
  EXPECT_EQ(d.Year(), 2027);
  EXPECT_EQ(d.Month(), 1);
  // Month() - 1 is 0 here, which reads as December of the year before, and the following 12 - 12
  // gives 0 again, stepping back a second year.
  d.SetMonth(d.Month() - 1);
  d.SetMonth(d.Month() - 12);
  EXPECT_EQ(Show(d), "2025-12-1 0:0:0");
}

TEST_F(DateTest, ExtremeFieldsNeitherOverflowNorCrash) {
  fw::Date d(2026, 1, 1);
  // INT_MAX seconds is about 24855 days, roughly 68.05 years, so the year lands 68 on. The test
  // expects no int overflow when adding this to the existing time.
  d.SetSecond(std::numeric_limits<int>::max());
  EXPECT_EQ(d.Year(), 2094);
  d.SetYear(std::numeric_limits<int>::max());
  EXPECT_GT(d.Year(), 1000000000);
  d.SetYear(std::numeric_limits<int>::min());
  EXPECT_LT(d.Year(), -1000000000);
  // The test expects NaN to be read as zero seconds, which is the epoch itself.
  d.SetTotalSeconds(std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(Show(d), "1904-1-1 0:0:0");
  d.SetTotalSeconds(1e300);
  EXPECT_GT(d.Year(), 1000000000);
}

struct WeekdayCase {
  int year, month, day;
  int dayOfWeek;
  int dayOfYear;
};

// dayOfWeek runs from 1 for Sunday to 7 for Saturday, matching the weekday named on each row.
const WeekdayCase kWeekdays[] = {
    {1904, 1, 1, 6, 1},      // Friday
    {1970, 1, 1, 5, 1},      // Thursday
    {2000, 2, 29, 3, 60},    // Tuesday, leap year
    {2000, 12, 31, 1, 366},  // Sunday
    {2026, 12, 12, 7, 346},  // Saturday
    {1900, 3, 1, 5, 60},     // Thursday, 1900 no leap year
    {1582, 10, 15, 6, 288},  // Friday (Gregorian start)
    {0, 1, 1, 7, 1},         // Saturday, proleptic
    {0, 12, 31, 1, 366},     // year 0 is a leap year
    {-1, 12, 31, 6, 365},    // Friday
};

TEST_F(DateTest, DayOfWeekAndDayOfYear) {
  for (const WeekdayCase& c : kWeekdays) {
    const fw::Date d(c.year, c.month, c.day, 12);
    EXPECT_EQ(d.DayOfWeek(), c.dayOfWeek) << c.year << "-" << c.month << "-" << c.day;
    EXPECT_EQ(d.DayOfYear(), c.dayOfYear) << c.year << "-" << c.month << "-" << c.day;
  }
}

TEST_F(DateTest, TotalSecondsCountFromNineteenOFour) {
  EXPECT_EQ(fw::Date(1904, 1, 1).TotalSeconds(), 0.0);
  EXPECT_EQ(fw::Date(1904, 1, 2, 0, 0, 1).TotalSeconds(), 86401.0);
  EXPECT_EQ(fw::Date(1903, 12, 31, 23, 59, 59).TotalSeconds(), -1.0);
  // From 1904 to 1970 is 66 years with 17 leap days, giving 24107 days of 86400 seconds each.
  EXPECT_EQ(fw::Date(1970, 1, 1).TotalSeconds(), 2082844800.0);
  fw::Date d;
  // The fraction is dropped, so .75 past a whole second stays on that second.
  d.SetTotalSeconds(2082844800.75);
  EXPECT_EQ(Show(d), "1970-1-1 0:0:0");
  // -0.5 is floored rather than truncated toward zero, so it gives the last second before the
  // epoch.
  d.SetTotalSeconds(-0.5);
  EXPECT_EQ(Show(d), "1903-12-31 23:59:59");
}

// Sets TZ for one scope and restores the previous zone.
class ZoneScope {
 public:
  explicit ZoneScope(const char* zone) {
    // The old value is copied into a string because the pointer getenv returns may not survive the
    // later setenv.
    if (const char* old = std::getenv("TZ")) old_ = old, hadOld_ = true;
    setenv("TZ", zone, 1);
    // tzset makes the C library reread TZ; without it localtime_r may keep using the previous
    // zone.
    tzset();
  }
  ~ZoneScope() {
    if (hadOld_) {
      setenv("TZ", old_.c_str(), 1);
    } else {
      // With no earlier TZ, the variable is removed again so the process returns to its default
      // zone.
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  std::string old_;
  bool hadOld_ = false;
};

TEST_F(DateTest, DayStepsCrossSummerTimeChangesOneDayEach) {
  ZoneScope berlin("Europe/Berlin");
  // Through both changes of 2026 (29 March, 25 October) at a time of day that the
  // spring change skips and the autumn change repeats.
  for (const Fields start : {Fields{2026, 3, 27, 2, 30, 0}, Fields{2026, 10, 23, 2, 30, 0}}) {
    fw::Date d(start);
    fw::Date expected(start);
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(Show(d), Show(expected));
      EXPECT_EQ(d.Hour(), 2);
      // The test expects a step of 86400 in TotalSeconds to keep the wall-clock hour at 2 through
      // each change, so the total follows local calendar days rather than elapsed time.
      d.SetTotalSeconds(d.TotalSeconds() + 86400);
      // The reference steps only the calendar day through SetDay's carry and leaves the time
      // alone.
      expected.SetDay(expected.Day() + 1);
    }
  }
  // A whole leap year of day steps reaches the same day a year on.
  fw::Date d(2024, 1, 1, 0, 0, 0);
  // 2024 has 366 days, so 366 steps of one day end on the same date a year on.
  for (int i = 0; i < 366; ++i) d.SetTotalSeconds(d.TotalSeconds() + 86400);
  EXPECT_EQ(Show(d), "2025-1-1 0:0:0");
}

TEST_F(DateTest, RealClockFollowsTheLocalZone) {
  // Clears the fixture's pinned clock so the constructor reads the system time in the zone set
  // below.
  fw::Date::SetClockForTest(nullptr);
  ZoneScope zone("Pacific/Kiritimati");  // UTC+14: differs from UTC in the day most hours
  // The system time is read before the Date is made, so both sides see close to the same moment.
  const std::time_t before = std::time(nullptr);
  const fw::Date now;
  std::tm local{};
  localtime_r(&before, &local);
  EXPECT_EQ(now.Year(), local.tm_year + 1900);
  EXPECT_EQ(now.Month(), local.tm_mon + 1);
  EXPECT_EQ(now.Day(), local.tm_mday);
  // One minute of slack covers a clock tick between time() and the Date's own reading.
  EXPECT_NEAR(now.Hour() * 60 + now.Minute(), local.tm_hour * 60 + local.tm_min, 1);
}

struct TextCase {
  Fields when;
  const char* shortTime;
  const char* longTime;
  const char* shortDate;
  const char* longDate;
};

const TextCase kTexts[] = {
    {{2026, 12, 12, 15, 5, 9}, "3:05 PM", "3:05:09 PM", "12/12/2026", "Saturday, December 12, 2026"},
    {{2026, 1, 5, 0, 0, 0}, "12:00 AM", "12:00:00 AM", "1/5/2026", "Monday, January 5, 2026"},
    {{2026, 7, 4, 12, 0, 0}, "12:00 PM", "12:00:00 PM", "7/4/2026", "Saturday, July 4, 2026"},
    {{2026, 7, 4, 9, 30, 0}, "9:30 AM", "9:30:00 AM", "7/4/2026", "Saturday, July 4, 2026"},
    {{2026, 7, 4, 23, 59, 59}, "11:59 PM", "11:59:59 PM", "7/4/2026", "Saturday, July 4, 2026"},
    {{5, 3, 1, 1, 2, 3}, "1:02 AM", "1:02:03 AM", "3/1/0005", "Tuesday, March 1, 0005"},
    {{-44, 3, 15, 11, 0, 0}, "11:00 AM", "11:00:00 AM", "3/15/-0044", "Thursday, March 15, -0044"},
};

// Every form is 12-hour English: 0 and 12 both print as 12, with AM or PM. Years are padded to
// four digits and keep their sign before year 1.
TEST_F(DateTest, TextsAreFixedEnglishForms) {
  for (const TextCase& c : kTexts) {
    const fw::Date d(c.when);
    EXPECT_EQ(d.ShortTime(), c.shortTime) << Show(d);
    EXPECT_EQ(d.LongTime(), c.longTime) << Show(d);
    EXPECT_EQ(d.ShortDate(), c.shortDate) << Show(d);
    EXPECT_EQ(d.LongDate(), c.longDate) << Show(d);
  }
}

}  // namespace
