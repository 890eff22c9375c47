/*
 * Checks the bounds of integer and float draws, and that a seed fixes the sequence.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/random.hpp"

namespace engine {
namespace {

TEST(Random, IntRangeExcludesTheTopAndCoversEveryValue) {
  Random random(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int v = random.range(20, 50);
    ASSERT_GE(v, 20);
    ASSERT_LT(v, 50);
    seen.insert(v);
  }
  // The range 20 to 49 holds 30 values, so a full set shows that both 20 and 49 do come up.
  EXPECT_EQ(seen.size(), 30u);
  EXPECT_EQ(random.range(5, 5), 5) << "an empty range gives its bottom";
  EXPECT_EQ(random.range(5, 2), 5);
}

TEST(Random, FloatRangeStaysWithinBothEnds) {
  Random random(7);
  for (int i = 0; i < 2000; ++i) {
    const float v = random.range(-1.5f, 2.5f);
    // Unlike the integer range, the float range may return its top.
    ASSERT_GE(v, -1.5f);
    ASSERT_LE(v, 2.5f);
  }
  EXPECT_EQ(random.range(3.0f, 3.0f), 3.0f);
}

TEST(Random, TheSameSeedGivesTheSameDraws) {
  Random a(42), b(1);
  // Seeding again has to replace the state left by the constructor's seed 1.
  b.seed(42);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(a.range(0, 1000), b.range(0, 1000));
}

}  // namespace
}  // namespace engine
