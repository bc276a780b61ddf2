/*
 * Checks fw::Random: one seed gives one sequence from both InRange and Number, InRange stays
 * inside its inclusive bounds, Number stays in [0, 1), and generators made without a seed differ.
 */
#include "framework/Random.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

TEST(Random, SameSeedSameSequence) {
  fw::Random a(1234);
  fw::Random b(99);
  b.SetSeed(1234);
  EXPECT_EQ(b.Seed(), 1234u);
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(a.InRange(1, 1000), b.InRange(1, 1000));
    EXPECT_EQ(a.Number(), b.Number());
  }
  fw::Random c(1235);
  std::vector<int> fromA, fromC;
  a.SetSeed(1234);
  // Reseeding a restarts its sequence. c's seed differs by one, and its twenty draws out of a
  // million values are expected not to all match a's.
  for (int i = 0; i < 20; ++i) fromA.push_back(a.InRange(1, 1000000)), fromC.push_back(c.InRange(1, 1000000));
  EXPECT_NE(fromA, fromC);
}

TEST(Random, InRangeCoversBothEndsAndNothingElse) {
  fw::Random r(7);
  std::map<int, int> seen;
  for (int i = 0; i < 10000; ++i) ++seen[r.InRange(1, 10)];
  ASSERT_EQ(seen.size(), 10u);
  EXPECT_EQ(seen.begin()->first, 1);
  EXPECT_EQ(seen.rbegin()->first, 10);
  // A floor of 800 per value catches any value drawn far too rarely over 10000 draws.
  for (const auto& [value, count] : seen) EXPECT_GT(count, 800) << value;  // about 1000 each
}

TEST(Random, DegenerateAndReversedBounds) {
  fw::Random r(3);
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(r.InRange(5, 5), 5);
    // Reversed bounds may give either end. The full int range only has to run, so its value goes
    // unchecked.
    const int v = r.InRange(1, 0);  // an empty folder's pick
    EXPECT_TRUE(v == 0 || v == 1) << v;
    const int w = r.InRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    (void)w;
  }
}

TEST(Random, NumberStaysInTheHalfOpenUnitInterval) {
  fw::Random r(11);
  double lo = 1, hi = 0;
  for (int i = 0; i < 10000; ++i) {
    const double x = r.Number();
    ASSERT_GE(x, 0.0);
    ASSERT_LT(x, 1.0);
    lo = std::min(lo, x), hi = std::max(hi, x);
  }
  // Over 10000 draws, the extremes should come within 0.01 of both ends.
  EXPECT_LT(lo, 0.01);
  EXPECT_GT(hi, 0.99);
}

TEST(Random, UnseededGeneratorsDiffer) {
  fw::Random a, b;
  std::vector<int> fromA, fromB;
  // Two generators made one after the other without seeds must still draw different values.
  for (int i = 0; i < 8; ++i) fromA.push_back(a.InRange(0, 1 << 30)), fromB.push_back(b.InRange(0, 1 << 30));
  EXPECT_NE(fromA, fromB);
}

}  // namespace
