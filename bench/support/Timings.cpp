/*
 * Print builds one Summary of the wall times and one of the processor times and prints four
 * figures of each; an empty set prints -1 throughout.
 */
#include "support/Timings.h"

#include <cstdio>

#include "support/Summary.h"

namespace bench_support {

void Timings::Print(const char* what) const {
  const Summary w(wall_), c(cpu_);
  std::printf("%s\n  wall: mean %7.3f ms  median %7.3f  p99 %7.3f  max %7.3f\n", what, w.Mean(), w.Percentile(50),
              w.Percentile(99), w.Max());
  std::printf("  cpu:  mean %7.3f ms  median %7.3f  p99 %7.3f  max %7.3f\n", c.Mean(), c.Percentile(50),
              c.Percentile(99), c.Max());
}

}  // namespace bench_support
