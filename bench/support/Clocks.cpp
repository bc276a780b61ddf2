/*
 * Millisecond helpers: a steady-clock duration to double, and this thread's processor time, e.g. 2
 * s 500000 ns gives 2000.5.
 */
#include "support/Clocks.h"

#include <time.h>

namespace bench_support {

double Ms(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

double ThreadCpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

}  // namespace bench_support
