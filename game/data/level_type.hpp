#pragma once
#include <cstdint>

namespace ZandrelSkyvane {

// The upgrade kind.
enum class levelType : std::int32_t {
  Arrow = 0,
  Coin = 1,
};

}  // namespace ZandrelSkyvane
