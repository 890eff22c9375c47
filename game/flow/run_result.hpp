#pragma once
#include <cstdint>

namespace ZandrelSkyvane {

// How a run ended: the result screens show it, the success screen pays
// magnification × residual from it.
struct RunResult {
  bool won = false;
  float magnification = 0.0f;
  std::int32_t residual = 0;
};

}  // namespace ZandrelSkyvane
