#pragma once
#include <cstdint>
#include <random>

namespace engine {

// Maps the standard engine's raw output itself, so a seed gives the same draws on every
// platform (the standard distributions differ between library vendors).
class Random {
 public:
  explicit Random(std::uint32_t seed = 1) : engine_(seed) {}
  void seed(std::uint32_t seed) { engine_.seed(seed); }

  // Uniform in [min, max], both ends included.
  float range(float min, float max);
  // Uniform in [min, max); min when the range is empty.
  int range(int min, int max);
  float value() { return range(0.0f, 1.0f); }

 private:
  std::mt19937 engine_;
};

}  // namespace engine
