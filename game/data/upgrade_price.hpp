#pragma once
#include <cstdint>
#include <span>

namespace ZandrelSkyvane {

// Coin price of the next level of an upgrade that stands at `level`. Levels the table covers
// read their entry; each level beyond it costs a fixed step more than the one before. A level
// below 1 (a damaged record) is priced as level 1, an empty table prices everything out of reach,
// and the result stays within 0 and the largest 32-bit value instead of overflowing.
std::int32_t upgrade_price(std::span<const std::int32_t> table, std::int32_t level);

}  // namespace ZandrelSkyvane
