#pragma once
#include <cstdint>

#include "engine/core/math.hpp"

namespace engine {

// Where content sits in its box: text in its rectangle, children in a layout group.
enum class Alignment : std::uint8_t {
  upper_left, upper_center, upper_right,
  middle_left, middle_center, middle_right,
  lower_left, lower_center, lower_right,
};

// x: 0 left, 0.5 centre, 1 right; y measured from the top: 0 upper, 0.5 middle, 1 lower.
inline Vec2 alignment_fraction(Alignment a) {
  const auto i = static_cast<int>(a);
  return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

}  // namespace engine
