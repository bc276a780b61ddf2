// A local date and time of day (civil time, whole seconds) in the proleptic Gregorian
// calendar; years 0 and below are allowed.
//
// Every field can be set to any value and carries into its neighbours: day 32 of January
// is 1 February, month 13 is January of the next year, day 0 the last day of the month
// before, hour -1 the last hour of the day before.
//
// TotalSeconds counts civil seconds from 1904-01-01 00:00:00 as if every day had 86400
// of them: adding 86400 always gives the same time on the next calendar day, also across
// a change to or from summer time. The value is a count of the clock's readings, not of
// elapsed physical time.
//
// Texts are fixed English forms, independent of the system's locale:
//   ShortTime  "3:05 PM"    (12-hour clock, hour without a leading zero; 12:00 AM is midnight)
//   LongTime   "3:05:09 PM"
//   ShortDate  "12/5/2026"  (month/day/year, the year with at least four digits)
//   LongDate   "Saturday, December 5, 2026"
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "framework/Types.h"

namespace fw {

class Date;
using DatePtr = std::shared_ptr<Date>;

class Date {
 public:
  // The fields of a local civil time, as a clock reports it.
  struct Fields {
    int year = 1904;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
  };
  using Clock = std::function<Fields()>;

  // The current local date and time (from the clock, see SetClockForTest).
  Date();
  static Date Now() { return Date(); }
  // The given fields, carried into range.
  Date(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  explicit Date(const Fields& fields);

  int Year() const;
  int Month() const;   // 1..12
  int Day() const;     // 1..31
  int Hour() const;    // 0..23
  int Minute() const;  // 0..59
  int Second() const;  // 0..59
  void SetYear(int year);
  void SetMonth(int month);
  void SetDay(int day);
  void SetHour(int hour);
  void SetMinute(int minute);
  void SetSecond(int second);

  int DayOfWeek() const;  // 1 Sunday .. 7 Saturday
  int DayOfYear() const;  // 1..366

  // Civil seconds since 1904-01-01 00:00:00. Setting drops any fraction (toward minus
  // infinity); not-a-number counts as 0 and values beyond about ±1.9 billion years are
  // clamped there.
  double TotalSeconds() const { return static_cast<double>(seconds_); }
  void SetTotalSeconds(double seconds);

  String ShortTime() const;
  String LongTime() const;
  String ShortDate() const;
  String LongDate() const;

  Fields GetFields() const;

  bool operator==(const Date&) const = default;

  // Replaces the clock that new dates read (nullptr: the real local clock again). Tests
  // set one so that they never depend on the machine's time or zone.
  static void SetClockForTest(Clock clock);

 private:
  void Assign(const Fields& f);
  // Sets one field of the local time and carries the others into range.
  void SetField(int Fields::*field, int value);
  int64_t seconds_ = 0;
};

}  // namespace fw
