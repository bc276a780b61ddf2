/*
 * Both functions share one generator, made on first use, so seeding restarts Rnd's sequence.
 */
#include "framework/Rnd.h"

#include "framework/Random.h"

namespace fw {
namespace {

Random& Global() {
  static Random generator;
  return generator;
}

}  // namespace

double Rnd() {
  return Global().Number();
}

void SeedRndForTest(uint32_t seed) {
  Global().SetSeed(seed);
}

}  // namespace fw
