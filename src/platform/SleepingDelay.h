// The pause on Linux: the calling thread sleeps for the time asked (at most 10 seconds, so a
// wrong value can never freeze the program for long).
#pragma once

#include "platform/Delay.h"

namespace pf {

class SleepingDelay : public Delay {
 public:
  static constexpr double kLongestPause = 10.0;
  void Pause(double seconds) override;
};

}  // namespace pf
