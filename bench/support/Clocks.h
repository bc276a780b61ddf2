// The two clocks the benches time with: the steady wall clock, and the processor time of the
// calling thread, which does not count the time the thread waited for a processor on a busy
// machine.
#pragma once

#include <chrono>

namespace bench_support {

using Clock = std::chrono::steady_clock;

// A wall-clock duration in milliseconds.
double Ms(Clock::duration d);

// The processor time the calling thread has used so far, in milliseconds.
double ThreadCpuMs();

}  // namespace bench_support
