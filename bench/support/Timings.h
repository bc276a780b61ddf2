// The wall-clock and processor time of each call of a step the bench repeats.
#pragma once

#include <vector>

#include "support/Clocks.h"

namespace bench_support {

class Timings {
 public:
  // Runs `step` once and keeps its wall-clock time and this thread's processor time, in ms.
  // The wall clock is read right around the step, the processor clock around both.
  template <class F>
  void Time(F&& step) {
    const double c = ThreadCpuMs();
    const auto t = Clock::now();
    step();
    wall_.push_back(Ms(Clock::now() - t));
    cpu_.push_back(ThreadCpuMs() - c);
  }

  const std::vector<double>& Wall() const { return wall_; }
  const std::vector<double>& Cpu() const { return cpu_; }

  // Prints `what` and then one line for the wall clock and one for the processor time:
  //   "  wall: mean %7.3f ms  median %7.3f  p99 %7.3f  max %7.3f" (median: Percentile(50)).
  void Print(const char* what) const;

 private:
  std::vector<double> wall_, cpu_;
};

}  // namespace bench_support
