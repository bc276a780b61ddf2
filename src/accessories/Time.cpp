/*
 * Keeps a time of day as separate hours, minutes and seconds plus their total since midnight.
 * Every mutator changes the parts and then recomputes the total through CalcTotalSeconds.
 * SetTotalSeconds is the exception: it derives the parts from the total.
 */
#include "accessories/Time.h"

#include <string>

#include "framework/Date.h"

namespace pd {
namespace {

// The remainder of `value` after whole multiples of `range`, always in 0 .. range - 1, so
// that -1 second is 59 and -1 hour is 23. Computed in 64 bits: INT32_MIN stays defined.
int32_t Wrap(int32_t value, int32_t range) {
  const int64_t r = static_cast<int64_t>(value) % range;
  return static_cast<int32_t>(r < 0 ? r + range : r);
}

}  // namespace

Time::Time(bool now) {
  // With false, every field keeps its zero initializer: midnight, total 0.
  if (!now) return;
  const fw::Date date;
  hours_ = date.Hour();
  minutes_ = date.Minute();
  seconds_ = date.Second();
  CalcTotalSeconds();
}

void Time::SetSeconds(int32_t value) {
  seconds_ = Wrap(value, 60);
  CalcTotalSeconds();
}

void Time::SetHours(int32_t value) {
  hours_ = Wrap(value, 24);
  CalcTotalSeconds();
}

void Time::SetMinutes(int32_t value) {
  minutes_ = Wrap(value, 60);
  CalcTotalSeconds();
}

void Time::SetTotalSeconds(int32_t value) {
  const int32_t t = Wrap(value, 86400);
  totalSeconds_ = t;
  seconds_ = t % 60;
  // Example: t = 3725 gives seconds 5, minutes (3720 % 3600) / 60 = 2, hours 1.
  minutes_ = ((t - seconds_) % 3600) / 60;
  hours_ = t / 3600;
}

fw::String Time::ShortTime() const {
  return Complete(hours_) + ":" + Complete(minutes_);
}

fw::String Time::LongTime() const {
  return Complete(hours_) + ":" + Complete(minutes_) + ":" + Complete(seconds_);
}

void Time::MinuteUp() {
  if (minutes_ == 59) {
    minutes_ = 0;
    hours_ = (hours_ + 1) % 24;
  } else {
    ++minutes_;
  }
  CalcTotalSeconds();
}

void Time::MinuteDown() {
  if (minutes_ == 0) {
    minutes_ = 59;
    // Adding 23 instead of subtracting 1 keeps the % operand non-negative: hour 0 becomes 23.
    hours_ = (hours_ + 23) % 24;
  } else {
    --minutes_;
  }
  CalcTotalSeconds();
}

void Time::SecondUp() {
  if (seconds_ == 59) {
    // MinuteUp recomputes the total with the old seconds still set; the CalcTotalSeconds below,
    // run after seconds_ is reset, makes it right.
    MinuteUp();
    seconds_ = 0;
  } else {
    ++seconds_;
  }
  CalcTotalSeconds();
}

void Time::SecondDown() {
  if (seconds_ == 0) {
    MinuteDown();
    seconds_ = 59;
  } else {
    --seconds_;
  }
  CalcTotalSeconds();
}

void Time::ShiftAMPM() {
  // SetHours wraps, so 15 + 12 = 27 becomes 3.
  SetHours(hours_ + 12);
}

void Time::CalcTotalSeconds() {
  totalSeconds_ = hours_ * 3600 + minutes_ * 60 + seconds_;
}

fw::String Time::Complete(int32_t n) {
  // Pads single digits only; the parts passed here stay within 0..59 or 0..23, so each comes out
  // as two digits.
  return (n < 10 ? "0" : "") + std::to_string(n);
}

}  // namespace pd
