// Loading one level map as the game does when a level starts: parse the file, build the tree,
// sample the track; then the map goes again.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/core/world.hpp"
#include "game/track/map_file.hpp"
#include "game/track/map_helper.hpp"
#include "game/track/map_template.hpp"

namespace {

std::string read_map(int n) {
  const std::string path = std::string(SKYVANE_ASSETS_DIR) + "/maps/map_" + std::to_string(n) + ".json";
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void BM_MapLoad(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::string text = read_map(n);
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
    track_points = root.get_component<ZandrelSkyvane::MapHelper>()->path->path.size();
    world.destroy_immediate(root);
  }
  state.counters["track_points"] = static_cast<double>(track_points);
  state.counters["file_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_MapLoad)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

}  // namespace
