// The floor of the extracted swarm frame: each arrow's world matrix composed from its parent's
// and its ring position, and stored straight into a render item kept from the frame before,
// with every input in one flat array. Nothing the engine does can cost less per arrow.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/arrow_counts.hpp"
#include "bench/swarm_workload.hpp"
#include "engine/view/render_frame.hpp"

namespace {

void BM_ComposeAndStore(benchmark::State& state) {
  const auto arrows = static_cast<std::size_t>(state.range(0));
  std::vector<engine::Vec3> places;
  for (std::size_t i = 0; i < arrows; ++i)
    places.push_back(engine::ring_position(static_cast<int>(i), engine::k_ring_spacing));
  std::vector<engine::MeshItem> items(arrows);
  float turn = 0.0f;
  for (auto _ : state) {
    turn += 0.5f;
    const engine::Mat4 parent = engine::trs_matrix(engine::Vec3(turn, 1.5f, 0.0f), engine::quat_from_euler({0.0f, turn, 0.0f}),
                                                   engine::Vec3(1.0f, 1.0f, 3.0f));
    for (std::size_t i = 0; i < arrows; ++i) {
      const engine::Vec3 t = places[i];
      engine::Mat4& world = items[i].world;
      world[0] = parent[0];
      world[1] = parent[1];
      world[2] = parent[2];
      world[3] = parent[0] * t.x + parent[1] * t.y + parent[2] * t.z + parent[3];
    }
    benchmark::DoNotOptimize(items.data());
    benchmark::ClobberMemory();
  }
  state.counters["per_arrow"] = benchmark::Counter(static_cast<double>(arrows) * static_cast<double>(state.iterations()),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ComposeAndStore)->Apply(bench::arrow_counts)->Unit(benchmark::kMicrosecond);

}  // namespace
