/*
 * Turns raw 32-bit generator output into float and integer ranges.
 */
#include "engine/core/random.hpp"

namespace engine {

float Random::range(float min, float max) {
  const double unit = static_cast<double>(engine_()) / static_cast<double>(std::mt19937::max());
  return static_cast<float>(min + (static_cast<double>(max) - min) * unit);
}

int Random::range(int min, int max) {
  if (max <= min) return min;
  // Widened to 64 bits because max - min can overflow int.
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
  // Rejection keeps every value equally likely.
  constexpr auto top = static_cast<std::uint32_t>(std::mt19937::max());
  // For a span of 10 the limit is 4294967290, so the six highest raw values are drawn again.
  const std::uint32_t limit = top - top % span;
  std::uint32_t draw;
  do {
    draw = static_cast<std::uint32_t>(engine_());
  } while (draw >= limit);
  return static_cast<int>(static_cast<std::int64_t>(min) + draw % span);
}

}  // namespace engine
