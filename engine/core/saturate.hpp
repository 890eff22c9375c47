#pragma once
// Sums and products over stored or map values clamp at the ends of the 32-bit range instead of
// overflowing: a record near the limit shows and pays the limit, and nothing wraps negative.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

constexpr std::int32_t saturate_int32(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

// Rounds toward zero, as a plain conversion would; NaN is 0.
inline std::int32_t saturate_int32(double value) {
  if (std::isnan(value)) return 0;
  return static_cast<std::int32_t>(std::clamp(value, static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                                              static_cast<double>(std::numeric_limits<std::int32_t>::max())));
}

constexpr std::int32_t saturating_add(std::int32_t a, std::int32_t b) {
  return saturate_int32(std::int64_t{a} + std::int64_t{b});
}

constexpr std::int32_t saturating_sub(std::int32_t a, std::int32_t b) {
  return saturate_int32(std::int64_t{a} - std::int64_t{b});
}

constexpr std::int32_t saturating_mul(std::int32_t a, std::int32_t b) {
  return saturate_int32(std::int64_t{a} * std::int64_t{b});
}

}  // namespace engine
