// The framework's global random function: one generator for the whole program, seeded from the
// system's entropy when it is first used. The program never seeds it; tests do, so that a
// scramble or a colour can be repeated.
#pragma once

#include <cstdint>

namespace fw {

// A real drawn uniformly from [0, 1).
double Rnd();
// Restarts the global sequence from `seed`.
void SeedRndForTest(uint32_t seed);

}  // namespace fw
