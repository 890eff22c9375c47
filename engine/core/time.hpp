#pragma once
#include <cstdint>

namespace engine {

struct Time {
  double time = 0.0;               // game time: scaled, frozen at time scale 0
  double real_time = 0.0;          // unscaled, from the app's clock
  float delta_time = 0.0f;         // this frame's game delta; the fixed step inside fixed updates
  float unscaled_delta_time = 0.0f;
  float fixed_delta_time = 0.02f;
  float time_scale = 1.0f;
  float maximum_delta_time = 1.0f / 3.0f;  // a long stall never turns into one giant step
  std::uint64_t frame_count = 0;
  std::uint64_t fixed_step_count = 0;
};

}  // namespace engine
