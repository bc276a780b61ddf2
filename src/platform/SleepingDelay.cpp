/*
 * Puts the calling thread to sleep for the pause asked, never longer than kLongestPause.
 */
#include "platform/SleepingDelay.h"

#include <chrono>
#include <algorithm>
#include <cmath>
#include <thread>

namespace pf {

void SleepingDelay::Pause(double seconds) {
  if (!(seconds > 0)) return;  // also not-a-number
  const double s = std::min(seconds, kLongestPause);
  // Rounded to whole microseconds, so a pause under half a microsecond sleeps zero.
  std::this_thread::sleep_for(std::chrono::microseconds(static_cast<int64_t>(std::llround(s * 1e6))));
}

}  // namespace pf
