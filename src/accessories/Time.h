// A time of day on a 24-hour clock: hours, minutes and seconds, and the seconds since
// midnight, kept in step after every change. Setters take any integer and keep its
// non-negative remainder without carrying into the next unit (75 seconds is 15 seconds, the
// minutes unchanged); the up and down steps carry. The text forms use two digits each.
#pragma once

#include <cstdint>

#include "framework/Types.h"

namespace pd {

class Time {
 public:
  // true: the current local time of day (from the framework's clock, which tests replace);
  // false: midnight.
  explicit Time(bool now);
  virtual ~Time() = default;
  Time(const Time&) = default;
  Time& operator=(const Time&) = default;

  virtual void SetSeconds(int32_t value);
  virtual void SetHours(int32_t value);
  virtual void SetMinutes(int32_t value);
  virtual int32_t Minutes() const { return minutes_; }
  virtual int32_t Hours() const { return hours_; }
  virtual int32_t Seconds() const { return seconds_; }
  virtual void SetTotalSeconds(int32_t value);
  virtual int32_t TotalSeconds() const { return totalSeconds_; }

  virtual fw::String ShortTime() const;  // "09:05"
  virtual fw::String LongTime() const;   // "09:05:03"

  virtual void MinuteUp();
  virtual void SecondUp();
  virtual void SecondDown();
  virtual void MinuteDown();
  // Twelve hours on: morning and afternoon swap.
  virtual void ShiftAMPM();

 private:
  void CalcTotalSeconds();
  static fw::String Complete(int32_t n);

  int32_t seconds_ = 0;
  int32_t minutes_ = 0;
  int32_t hours_ = 0;
  int32_t totalSeconds_ = 0;
};

}  // namespace pd
