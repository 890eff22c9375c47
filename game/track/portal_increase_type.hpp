#pragma once
#include <cstdint>

namespace ZandrelSkyvane {

// Indexes BasePortal's sign table, so the values are fixed.
enum class PortalIncreaseType : std::int32_t { Increase = 0, Reduce = 1, Multiply = 2, Division = 3 };

}  // namespace ZandrelSkyvane
