#pragma once
#include <cstdint>

#include "engine/core/math.hpp"

namespace engine {

// One raw event of the primary pointer, in screen pixels (origin top-left, y down).
struct PointerEvent {
  enum class Kind : std::uint8_t { down, move, up };
  Kind kind = Kind::move;
  Vec2 position{0.0f};
};

}  // namespace engine
