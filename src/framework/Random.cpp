#include "framework/Random.h"

#include <utility>

namespace fw {

Random::Random() : Random(std::random_device{}()) {}

Random::Random(uint32_t seed) {
  SetSeed(seed);
}

void Random::SetSeed(uint32_t seed) {
  seed_ = seed;
  engine_.seed(seed);
}

int Random::InRange(int lo, int hi) {
  if (hi < lo) std::swap(lo, hi);
  return std::uniform_int_distribution<int>(lo, hi)(engine_);
}

double Random::Number() {
  // generate_canonical may round up to 1.0 with some libraries; keep the interval open.
  const double r = std::generate_canonical<double, 53>(engine_);
  return r < 1.0 ? r : 0.0;
}

}  // namespace fw
