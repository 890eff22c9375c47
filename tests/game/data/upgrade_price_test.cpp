/*
 * Checks the upgrade price as a function of a table and a level counted from 1, including how it
 * is held between 0 and the largest 32-bit value.
 */
#include "game/data/upgrade_price.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

namespace ZandrelSkyvane {
namespace {

constexpr std::array<std::int32_t, 10> k_table = {150, 500, 1250, 2000, 3200, 4500, 7200, 8000, 10000, 12500};
constexpr std::int32_t k_max = std::numeric_limits<std::int32_t>::max();

TEST(UpgradePrice, ReadsTheTableUpToItsLengthThenGrowsByFiveThousandALevel) {
  struct Case {
    std::int32_t level;
    std::int32_t price;
  };
  const Case cases[] = {
      {1, 150},    {2, 500},    {3, 1250},   {4, 2000},   {5, 3200},   {6, 4500},
      {7, 7200},   {8, 8000},   {9, 10000},  {10, 12500}, {11, 17500}, {12, 22500},
      {20, 12500 + 5000 * 20 - 50000},
  };
  for (const Case& c : cases) EXPECT_EQ(upgrade_price(k_table, c.level), c.price) << "level " << c.level;
}

TEST(UpgradePrice, DamagedInputsNeverGiveANegativeOrWrappedPrice) {
  EXPECT_EQ(upgrade_price(k_table, 0), 150);
  EXPECT_EQ(upgrade_price(k_table, -7), 150);
  // 5000 times this level does not fit in 32 bits, so the price stops at the maximum.
  EXPECT_EQ(upgrade_price(k_table, k_max), k_max);
  // With no table there is no base price; the maximum keeps the upgrade from being cheap.
  EXPECT_EQ(upgrade_price({}, 1), k_max);
  const std::vector<std::int32_t> cheap_tail = {10};
  EXPECT_EQ(upgrade_price(cheap_tail, 2), 0);  // 10 + 10000 - 50000 would be negative
}

}  // namespace
}  // namespace ZandrelSkyvane
