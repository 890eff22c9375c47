// A whole level played by the bot with 300 and with 4409 visible arrows: the cost of everything
// the game runs per frame while the swarm flies. Headless at 60 frames per second of game time;
// or in a 540 x 960 window on the real clock, drawn (skipped where no window opens).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/bot_game.hpp"
#include "engine/core/world.hpp"
#include "game/flow/game_controller.hpp"
#include "game/state/holder.hpp"
#include "game/swarm/arrow_papa_controller.hpp"

namespace {

using Clock = std::chrono::steady_clock;
using ZandrelSkyvane::GameController;

constexpr double k_frame = 1.0 / 60.0;
constexpr int k_frame_limit = 60 * 600;  // a level that never ends is a broken benchmark, not a hang

void play_level(benchmark::State& state, bool headless) {
  const int arrows = static_cast<int>(state.range(0));
  auto game = bench::BotGame::start("level-bench-" + std::to_string(arrows), headless);
  if (!game) {
    state.SkipWithError(game.error().c_str());
    return;
  }
  app::GameApp& app = game.value()->app();
  // A frame as the game runs it: fixed steps headless, the window's clock and swap in one.
  auto frame = [&] {
    if (headless)
      app.world().run_frame(k_frame);
    else
      app.run_frame();
  };
  auto controller = [&app] { return GameController::instance(app.world()); };
  for (int i = 0; i < k_frame_limit && !(controller() && controller()->arrow_papa); ++i) frame();
  if (!controller()) {
    state.SkipWithError("the game scene did not load");
    return;
  }
  // Every run of this game now starts with `arrows` arrows, all of them visible.
  ZandrelSkyvane::Holder::instance(app.world())->player_data.arrow_increase = arrows;
  controller()->arrow_papa->show_arrow_full_number = arrows;
  controller()->init_map();

  long flying_frames = 0;
  double flying_seconds = 0.0;
  for (auto _ : state) {
    int guard = 0;
    while (!controller()->is_gaming() && ++guard < k_frame_limit) frame();
    const auto begin = Clock::now();
    long frames = 0;
    while (controller()->is_gaming() && ++guard < k_frame_limit) {
      frame();
      ++frames;
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
    state.SetIterationTime(seconds);
    flying_frames += frames;
    flying_seconds += seconds;
  }
  state.counters["frames"] = static_cast<double>(flying_frames);
  state.counters["us_per_frame"] = flying_frames ? flying_seconds / static_cast<double>(flying_frames) * 1e6 : 0.0;
  state.counters["frames_per_real_second"] = flying_seconds > 0.0 ? static_cast<double>(flying_frames) / flying_seconds : 0.0;
}
void BM_HeadlessLevel(benchmark::State& state) { play_level(state, true); }
void BM_WindowLevel(benchmark::State& state) { play_level(state, false); }

BENCHMARK(BM_HeadlessLevel)->Arg(300)->Arg(4409)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowLevel)->Arg(300)->Arg(4409)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
