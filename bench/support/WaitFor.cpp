/*
 * Polls ready() every pollMs; the deadline and the returned time both count from start, not from
 * the call.
 */
#include "support/WaitFor.h"

#include <thread>

namespace bench_support {

double WaitFor(Clock::time_point start, const std::function<bool()>& ready, int timeoutMs, int pollMs) {
  while (Clock::now() - start < std::chrono::milliseconds(timeoutMs)) {
    if (ready()) return Ms(Clock::now() - start);
    std::this_thread::sleep_for(std::chrono::milliseconds(pollMs));
  }
  return -1;
}

}  // namespace bench_support
