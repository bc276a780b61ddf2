/*
 * Converts between civil fields and one count of whole seconds from 1904-01-01, the only state a
 * Date keeps. Assign folds any fields, in range or not, into that count through a day number, and
 * GetFields splits the count back into in-range fields. Every setter runs through both, so
 * changing one field re-normalizes all of them. New dates read their fields from a test clock when
 * one is set, otherwise from the local time.
 */
#include "framework/Date.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <mutex>

namespace fw {
namespace {

constexpr int64_t kDay = 86400;

// Floor division and its non-negative remainder, so that negative fields carry down.
int64_t FloorDiv(int64_t a, int64_t b) {
  // C++ division truncates toward zero, so this subtracts one when the quotient is inexact and the
  // signs differ; for example, FloorDiv(-1, 12) is -1, not 0.
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}
int64_t FloorMod(int64_t a, int64_t b) {
  // The result takes the sign of b: FloorMod(-1, 12) is 11.
  return a - FloorDiv(a, b) * b;
}

// Days from 1970-01-01 to the given date of the proleptic Gregorian calendar
// (month 1..12, day 1..31), valid for every year.
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
  // January and February count as the last months of the year before, so the leap day ends its
  // year and doy needs no leap test. Trace for 1970-01-01: y is 1969, era 4, yoe 369, doy 306 and
  // doe 135080, so the result is 584388 + 135080 - 719468 = 0.
  y -= m <= 2 ? 1 : 0;
  const int64_t era = FloorDiv(y, 400);
  const int64_t yoe = y - era * 400;                                   // [0, 399]
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;  // [0, 365]
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;           // [0, 146096]
  return era * 146097 + doe - 719468;
}

struct Civil {
  int64_t y;
  int m;
  int d;
};

Civil CivilFromDays(int64_t z) {
  z += 719468;
  const int64_t era = FloorDiv(z, 146097);
  const int64_t doe = z - era * 146097;
  // Removes the leap days counted so far in the era before dividing by 365, which gives the year
  // of the era, 0..399.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // Months 1 and 2 belong to the next civil year, which undoes the year shift of DaysFromCivil.
  return {yoe + era * 400 + (m <= 2 ? 1 : 0), m, d};
}

const int64_t kEpochDays = DaysFromCivil(1904, 1, 1);
// About 1.9 billion years either way: every year derived from it fits an int.
constexpr double kMaxSeconds = 6.0e16;

std::mutex clockMutex;
Date::Clock testClock;

Date::Fields RealClock() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_sec can be 60 during a leap second, so it is clamped to keep Second in 0..59.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
          local.tm_hour,        local.tm_min,     std::min(local.tm_sec, 59)};
}

Date::Fields ReadClock() {
  Date::Clock clock;
  {
    std::lock_guard<std::mutex> lock(clockMutex);
    // The clock is copied under the lock and called outside it. A clock that constructs Dates
    // reads the clock again, and this way it never tries to take clockMutex while it is held.
    clock = testClock;
  }
  return clock ? clock() : RealClock();
}

const char* const kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
const char* const kDayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                 "Thursday", "Friday", "Saturday"};

String TwoDigits(int n) {
  return (n < 10 ? "0" : "") + std::to_string(n);
}

String YearText(int year) {
  // Negating as int64_t keeps the lowest int from overflowing. For example, -5 becomes "-0005" and
  // 12345 stays "12345".
  String digits = std::to_string(year < 0 ? -static_cast<int64_t>(year) : year);
  if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
  return (year < 0 ? "-" : "") + digits;
}

String ClockText(int hour, int minute, const int* second) {
  // Hour 0 shows as 12 AM and hour 13 as 1 PM.
  const int h12 = hour % 12 == 0 ? 12 : hour % 12;
  String out = std::to_string(h12) + ":" + TwoDigits(minute);
  if (second != nullptr) out += ":" + TwoDigits(*second);
  return out + (hour < 12 ? " AM" : " PM");
}

}  // namespace

Date::Date() : Date(ReadClock()) {}

Date::Date(int year, int month, int day, int hour, int minute, int second)
    : Date(Fields{year, month, day, hour, minute, second}) {}

Date::Date(const Fields& fields) {
  Assign(fields);
}

void Date::Assign(const Fields& f) {
  // Months carry into years first, then days, hours, minutes and seconds add up.
  const int64_t monthIndex = static_cast<int64_t>(f.month) - 1;
  // Month 0 gives monthIndex -1, so the year drops by one and month becomes 12. Month 14 gives
  // year + 1 and month 2.
  const int64_t year = static_cast<int64_t>(f.year) + FloorDiv(monthIndex, 12);
  const int64_t month = FloorMod(monthIndex, 12) + 1;
  const int64_t days = DaysFromCivil(year, month, 1) - kEpochDays + (static_cast<int64_t>(f.day) - 1);
  const int64_t seconds = days * kDay + static_cast<int64_t>(f.hour) * 3600 +
                          static_cast<int64_t>(f.minute) * 60 + static_cast<int64_t>(f.second);
  SetTotalSeconds(static_cast<double>(seconds));
}

Date::Fields Date::GetFields() const {
  const int64_t days = FloorDiv(seconds_, kDay);
  // rest is always 0..86399 because days is floored. For example, seconds_ = -1 gives day -1 and
  // rest 86399, which is 1903-12-31 23:59:59.
  const int64_t rest = seconds_ - days * kDay;
  const Civil c = CivilFromDays(days + kEpochDays);
  return {
      static_cast<int>(c.y),      c.m, c.d, static_cast<int>(rest / 3600), static_cast<int>(rest / 60 % 60),
      static_cast<int>(rest % 60)};
}

int Date::Year() const {
  return GetFields().year;
}
int Date::Month() const {
  return GetFields().month;
}
int Date::Day() const {
  return GetFields().day;
}
int Date::Hour() const {
  return GetFields().hour;
}
int Date::Minute() const {
  return GetFields().minute;
}
int Date::Second() const {
  return GetFields().second;
}

void Date::SetField(int Fields::*field, int value) {
  // Example: 2026-01-31 with SetMonth(2) becomes February 31, which carries into March 3.
  Fields f = GetFields();
  f.*field = value;
  Assign(f);
}
void Date::SetYear(int year) {
  SetField(&Fields::year, year);
}
void Date::SetMonth(int month) {
  SetField(&Fields::month, month);
}
void Date::SetDay(int day) {
  SetField(&Fields::day, day);
}
void Date::SetHour(int hour) {
  SetField(&Fields::hour, hour);
}
void Date::SetMinute(int minute) {
  SetField(&Fields::minute, minute);
}
void Date::SetSecond(int second) {
  SetField(&Fields::second, second);
}

int Date::DayOfWeek() const {
  // 1970-01-01 was a Thursday (5 when Sunday is 1).
  const int64_t days = FloorDiv(seconds_, kDay) + kEpochDays;
  return static_cast<int>(FloorMod(days + 4, 7)) + 1;
}

int Date::DayOfYear() const {
  const Fields f = GetFields();
  return static_cast<int>(DaysFromCivil(f.year, f.month, f.day) - DaysFromCivil(f.year, 1, 1)) + 1;
}

void Date::SetTotalSeconds(double seconds) {
  if (std::isnan(seconds)) seconds = 0;
  // Flooring before the cast drops fractions toward minus infinity. The clamp also turns
  // infinities into the bounds and keeps the cast in range.
  seconds = std::clamp(std::floor(seconds), -kMaxSeconds, kMaxSeconds);
  seconds_ = static_cast<int64_t>(seconds);
}

String Date::ShortTime() const {
  const Fields f = GetFields();
  return ClockText(f.hour, f.minute, nullptr);
}

String Date::LongTime() const {
  const Fields f = GetFields();
  return ClockText(f.hour, f.minute, &f.second);
}

String Date::ShortDate() const {
  const Fields f = GetFields();
  return std::to_string(f.month) + "/" + std::to_string(f.day) + "/" + YearText(f.year);
}

String Date::LongDate() const {
  const Fields f = GetFields();
  return String(kDayNames[DayOfWeek() - 1]) + ", " + kMonthNames[f.month - 1] + " " + std::to_string(f.day) +
         ", " + YearText(f.year);
}

void Date::SetClockForTest(Clock clock) {
  std::lock_guard<std::mutex> lock(clockMutex);
  testClock = std::move(clock);
}

}  // namespace fw
