// The "swarm frame" workload: microseconds per engine frame with N arrows under the swarm,
// and the cost of making and destroying N arrows.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "engine/core/world.hpp"
#include "engine/view/renderer.hpp"
#include "engine/view/view_system.hpp"
#include "bench/arrow_counts.hpp"
#include "bench/stage_counters.hpp"
#include "bench/swarm_workload.hpp"

namespace {

constexpr int k_frames = 3000;
constexpr int k_spawn_repetitions = 5;

// The timed frames run unprofiled; as many again follow with a frame profile attached, which
// gives the stage counters, and what of a frame is not the engine's (moving the swarm, swapping
// its newest arrow) goes in "workload_us".
void BM_SwarmFrame(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  engine::World world;
  engine::SwarmWorkload swarm(world, static_cast<int>(state.range(0)));
  for (auto _ : state) swarm.frame();
  state.counters["core_trigger_enters"] = swarm.core_trigger_enters();
  state.counters["rings"] = engine::rings_for(static_cast<int>(state.range(0)));

  engine::FrameProfile profile;
  world.set_profile(&profile);
  const auto start = Clock::now();
  for (int i = 0; i < k_frames; ++i) swarm.frame();
  const auto whole = Clock::now() - start;
  world.set_profile(nullptr);
  bench::add_stage_counters(state, profile);
  auto engine_part = Clock::duration::zero();
  for (std::size_t i = 0; i < engine::k_frame_stage_count; ++i)
    engine_part += profile.spent(static_cast<engine::FrameStage>(i));
  state.counters["workload_us"] = std::chrono::duration<double, std::micro>(whole - engine_part).count() / k_frames;
}
BENCHMARK(BM_SwarmFrame)->Apply(bench::arrow_counts)->Iterations(k_frames)->Unit(benchmark::kMicrosecond);

// The same frame with its picture extracted for a host to draw: what extraction adds.
void BM_SwarmFrameExtracted(benchmark::State& state) {
  engine::World world;
  world.view().set_extracting(true);
  world.view().set_target_size(540, 960);
  engine::SwarmWorkload swarm(world, static_cast<int>(state.range(0)));
  for (auto _ : state) swarm.frame();
  state.counters["mesh_items"] = static_cast<double>(world.view().frame().meshes.size());
}
BENCHMARK(BM_SwarmFrameExtracted)->Apply(bench::arrow_counts)->Iterations(k_frames)->Unit(benchmark::kMicrosecond);

void BM_SwarmSpawn(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  const int arrows = static_cast<int>(state.range(0));
  engine::World world;
  engine::SwarmWorkload swarm(world, 0);
  double make_ms = 0.0;
  double destroy_ms = 0.0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    swarm.make_arrows(arrows);
    const auto t1 = Clock::now();
    swarm.destroy_arrows();
    const auto t2 = Clock::now();
    make_ms = std::chrono::duration<double, std::milli>(t1 - t0).count();
    destroy_ms = std::chrono::duration<double, std::milli>(t2 - t1).count();
    state.SetIterationTime(std::chrono::duration<double>(t2 - t0).count());
  }
  state.counters["make_ms"] = make_ms;
  state.counters["destroy_ms"] = destroy_ms;
}
BENCHMARK(BM_SwarmSpawn)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(4409)
    ->Iterations(1)
    ->Repetitions(k_spawn_repetitions)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
