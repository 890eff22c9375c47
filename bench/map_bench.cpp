// Loading one level map as the game does when a level starts: parse the file, build the tree,
// sample the track; then the map goes again.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/read_text_file.hpp"
#include "engine/core/world.hpp"
#include "game/build/map_template.hpp"
#include "game/track/map_file.hpp"
#include "game/track/map_helper.hpp"

namespace {

// Times turning map text into live objects in a world and removing them again. The text is read
// once through read_map before the timed loop, so disk access stays out of the figure, and one
// world serves all iterations of a run.
engine::Result<std::string> read_map(int n) {
  return engine::read_text_file(std::string(SKYVANE_ASSETS_DIR) + "/maps/map_" + std::to_string(n) + ".json");
}

void BM_MapLoad(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const engine::Result<std::string> read = read_map(n);
  if (!read) {
    state.SkipWithError(read.error().c_str());
    return;
  }
  const std::string& text = *read;
  engine::World world;
  std::size_t track_points = 0;
  for (auto _ : state) {
    auto map = ZandrelSkyvane::parse_map_file(text, "map_" + std::to_string(n) + ".json");
    if (!map) {
      state.SkipWithError(map.error().c_str());
      return;
    }
    auto shared = std::make_shared<const ZandrelSkyvane::MapFile>(std::move(map.value()));
    engine::GameObject& root = world.instantiate(ZandrelSkyvane::map_template(shared, "map"));
    // The count is taken while the tree still exists; root must not be used after the destroy
    // below.
    track_points = root.get_component<ZandrelSkyvane::MapHelper>()->path->path.size();
    // Destroying inside the loop counts towards the time and keeps maps from piling up in the
    // shared world.
    world.destroy_immediate(root);
  }
  state.counters["track_points"] = static_cast<double>(track_points);
  state.counters["file_bytes"] = static_cast<double>(text.size());
}
// Both ends are included: five runs, n = 0 to 4, with n = 3 reading maps/map_3.json.
BENCHMARK(BM_MapLoad)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

}  // namespace
