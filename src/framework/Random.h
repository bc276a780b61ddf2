// A random number generator: one Mersenne Twister per object. A new generator is seeded
// from the system's entropy; setting a seed makes its sequence repeat exactly (tests).
#pragma once

#include <cstdint>
#include <memory>
#include <random>

namespace fw {

class Random;
using RandomPtr = std::shared_ptr<Random>;

class Random {
 public:
  Random();
  explicit Random(uint32_t seed);

  // A whole number drawn uniformly from lo to hi, both included. Bounds given the wrong
  // way round are swapped, so InRange(1, 0) answers 0 or 1.
  int InRange(int lo, int hi);
  // A real drawn uniformly from [0, 1).
  double Number();

  uint32_t Seed() const { return seed_; }
  void SetSeed(uint32_t seed);

 private:
  uint32_t seed_ = 0;
  std::mt19937 engine_;
};

}  // namespace fw
