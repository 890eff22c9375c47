// Many whole levels in a row on one game, headless, as the bot plays them (winning, restarting,
// going on), with the resident memory sampled after every tenth of them: the curve should be
// flat once the first levels have warmed the pools and caches up.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "bench/bot_game.hpp"
#include "engine/core/world.hpp"
#include "game/flow/game_controller.hpp"

namespace {

using ZandrelSkyvane::GameController;

constexpr double k_frame = 1.0 / 60.0;
constexpr long k_frame_limit_per_level = 60L * 600;  // a level that never ends is a broken benchmark
constexpr int k_samples = 10;

// Resident set size in KiB, from /proc/self/statm (Linux).
double resident_kb() {
  std::ifstream statm("/proc/self/statm");
  long total = 0, resident = 0;
  statm >> total >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024.0;
}

void BM_SoakLevels(benchmark::State& state) {
  const int levels = static_cast<int>(state.range(0));
  auto game = bench::BotGame::start("soak-bench");
  if (!game) {
    state.SkipWithError(game.error().c_str());
    return;
  }
  engine::World& world = game.value()->app().world();
  std::vector<double> curve;
  int finished = 0;
  for (auto _ : state) {
    curve = {resident_kb()};
    bool was_flying = false;
    for (long frame = 0; finished < levels && frame < levels * k_frame_limit_per_level; ++frame) {
      world.run_frame(k_frame);
      const GameController* controller = GameController::instance(world);
      const bool flying = controller && controller->is_gaming();
      if (was_flying && !flying && ++finished % (levels / k_samples) == 0) curve.push_back(resident_kb());
      was_flying = flying;
    }
  }
  if (finished < levels) state.SkipWithError("a level never ended");
  state.counters["levels"] = finished;
  for (std::size_t i = 0; i < curve.size(); ++i)
    state.counters["rss_kb_" + std::to_string(i * 100 / k_samples) + "pct"] = curve[i];
  // Past the first tenth, where pools and caches fill.
  if (curve.size() > 2) state.counters["growth_kb_after_10pct"] = curve.back() - curve[1];
}
BENCHMARK(BM_SoakLevels)->Arg(1000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
