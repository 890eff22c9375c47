/*
 * Runs count_after_gate over a table of gates and compares the resulting count, the arrows shown
 * and the lost flag. The count may rise above the cap while the shown number stops at it, so rows
 * start below, at and above the cap. Further rows push the arithmetic to the limits of 32-bit
 * integers, where results must stop at the limit instead of wrapping.
 */
#include "game/swarm/gate_count.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace ZandrelSkyvane {
namespace {

// With this cap, adding 100 to {10, 10} gives a count of 110 but only 100 shown.
constexpr std::int32_t k_cap = 100;
constexpr std::int32_t k_max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t k_min = std::numeric_limits<std::int32_t>::min();
// A loss zeroes both numbers as well as setting the flag, so no negative count is handed on.
constexpr SwarmCount k_lost{0, 0, true};

struct GateCountCase {
  const char* name;
  PortalIncreaseType type;
  std::int32_t m;
  SwarmCount before;
  SwarmCount after;
};

TEST(GateCountTest, EachGateKindBelowAtAndAboveTheCap) {
  using T = PortalIncreaseType;
  // Division removes the truncated quotient instead of keeping it: 30 by 3 takes 10 and leaves 20,
  // and 5 by 2 takes 2 and leaves 3. Reduce loses only below 0, so 10 - 10 survives with no
  // arrows. A negative increase does nothing to {10, 10}, yet turns {100, 100} into {95, 100},
  // leaving the shown number alone. In the last row the quotient is 2147483648, one more than the
  // type can hold, and taking it away leaves a negative count, so the swarm is lost.
  const GateCountCase cases[] = {
      {"increase below the cap", T::Increase, 5, {10, 10}, {15, 15}},
      {"increase past the cap", T::Increase, 100, {10, 10}, {110, 100}},
      {"increase above the cap", T::Increase, 5, {150, 100}, {155, 100}},
      {"increase by 0", T::Increase, 0, {10, 10}, {10, 10}},
      {"negative increase below the cap does nothing", T::Increase, -5, {10, 10}, {10, 10}},
      {"negative increase above the cap cuts the count", T::Increase, -5, {150, 100}, {145, 100}},
      {"negative increase at the cap cuts below the arrows shown", T::Increase, -5, {100, 100}, {95, 100}},
      {"increase stops at the largest count", T::Increase, 5, {k_max - 1, 100}, {k_max, 100}},
      {"increase stops at the smallest count", T::Increase, k_min, {k_min + 100, 100}, {k_min, 100}},
      {"multiply by 1", T::Multiply, 1, {10, 10}, {10, 10}},
      {"multiply by 3", T::Multiply, 3, {10, 10}, {30, 30}},
      {"multiply past the cap", T::Multiply, 2, {80, 80}, {160, 100}},
      {"multiply by 0 below the cap does nothing", T::Multiply, 0, {10, 10}, {10, 10}},
      {"multiply by 0 above the cap empties the count only", T::Multiply, 0, {150, 100}, {0, 100}},
      {"multiply stops at the largest count", T::Multiply, 1 << 30, {100, 100}, {k_max, 100}},
      {"a negative count times a negative value grows", T::Multiply, -(1 << 30), {-10, 100}, {k_max, 100}},
      {"a negative count times a large value stops at the smallest", T::Multiply, 1 << 30, {-10, 100}, {k_min, 100}},
      {"reduce below the cap", T::Reduce, 3, {10, 10}, {7, 7}},
      {"reduce to exactly 0 flies on", T::Reduce, 10, {10, 10}, {0, 0}},
      {"reduce below 0 loses", T::Reduce, 11, {10, 10}, k_lost},
      {"reduce above the cap hides nothing", T::Reduce, 30, {150, 100}, {120, 100}},
      {"reduce across the cap", T::Reduce, 30, {120, 100}, {90, 90}},
      {"reduce below 0 from above the cap loses", T::Reduce, 151, {150, 100}, k_lost},
      {"a negative spend below the cap spends nothing", T::Reduce, -5, {20, 20}, {20, 20}},
      {"a negative spend above the cap spends nothing", T::Reduce, -5, {150, 100}, {150, 100}},
      {"divide by 1", T::Division, 1, {30, 30}, {30, 30}},
      {"divide by 0 takes nothing", T::Division, 0, {30, 30}, {30, 30}},
      {"divide 30 by 2", T::Division, 2, {30, 30}, {15, 15}},
      {"divide 30 by 3 takes the quotient", T::Division, 3, {30, 30}, {20, 20}},
      {"divide 5 by 2", T::Division, 2, {5, 5}, {3, 3}},
      {"divide across the cap", T::Division, 2, {150, 100}, {75, 75}},
      {"divide the smallest count by -1", T::Division, -1, {k_min, 100}, k_lost},
  };
  for (const GateCountCase& c : cases) {
    SCOPED_TRACE(c.name);
    const SwarmCount after = count_after_gate(c.type, c.m, c.before, k_cap);
    // The fields are compared one by one, so a failure shows which of them is wrong under the
    // row's name.
    EXPECT_EQ(after.count, c.after.count);
    EXPECT_EQ(after.shown, c.after.shown);
    EXPECT_EQ(after.lost, c.after.lost);
  }
}

}  // namespace
}  // namespace ZandrelSkyvane
