/*
 * Reads an upgrade's price from a table and continues past its end in a straight line, computed in
 * 64 bits and then clamped.
 */
#include "game/data/upgrade_price.hpp"

#include <algorithm>
#include <limits>

namespace ZandrelSkyvane {
namespace {

constexpr std::int64_t k_step_beyond_table = 5000;
constexpr std::int64_t k_offset_beyond_table = 50000;
constexpr std::int64_t k_max_price = std::numeric_limits<std::int32_t>::max();

}  // namespace

std::int32_t upgrade_price(std::span<const std::int32_t> table, std::int32_t level) {
  if (table.empty()) return static_cast<std::int32_t>(k_max_price);
  const std::int64_t index = std::max<std::int64_t>(std::int64_t{level} - 1, 0);
  const auto n = static_cast<std::int64_t>(table.size());
  if (index < n) return table[static_cast<std::size_t>(index)];
  // With 10 entries ending in 4000, level 11 costs 4000 + 55000 - 50000 = 9000, and level 12 costs
  // 14000.
  const std::int64_t price = std::int64_t{table.back()} + k_step_beyond_table * level - k_offset_beyond_table;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(price, 0, k_max_price));
}

}  // namespace ZandrelSkyvane
