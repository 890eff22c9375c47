/*
 * Walks the frame stages by index and turns each one's mean time into a benchmark counter named
 * after it.
 */
#include "bench/stage_counters.hpp"

#include <string>

namespace bench {

void add_stage_counters(benchmark::State& state, const engine::FrameProfile& profile) {
  for (std::size_t i = 0; i < engine::k_frame_stage_count; ++i) {
    const auto stage = static_cast<engine::FrameStage>(i);
    state.counters[std::string(engine::stage_name(stage)) + "_us"] = profile.mean_microseconds(stage);
  }
}

}  // namespace bench
