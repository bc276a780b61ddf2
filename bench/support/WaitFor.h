// Waiting for a condition with a deadline, asking again after a short pause.
#pragma once

#include <functional>

#include "support/Clocks.h"

namespace bench_support {

// Milliseconds from `start` until `ready()` holds, asked every `pollMs`; -1 when it still does
// not hold `timeoutMs` after `start`.
double WaitFor(Clock::time_point start, const std::function<bool()>& ready, int timeoutMs = 30000,
               int pollMs = 1);

}  // namespace bench_support
