#pragma once
// A frame profile as benchmark counters: microseconds per frame spent in each stage that took
// any time, named "<stage>_us".
#include <benchmark/benchmark.h>

#include "engine/core/frame_profile.hpp"

namespace bench {

void add_stage_counters(benchmark::State& state, const engine::FrameProfile& profile);

}  // namespace bench
