// The game's own frame drawn offscreen: map 0 played by the bot from a fresh store, 10.7 s in,
// with a gate pair and the enemy behind it ahead of the swarm, the swarm showing N arrows and
// the HUD on top. Each timed frame is one whole engine frame with the renderer's extraction and
// draw, ended by reading back one pixel. Game time stands still once the scene is set up, so
// every timed frame draws the same picture.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/bot_game.hpp"
#include "bench/arrow_counts.hpp"
#include "bench/offscreen_target.hpp"
#include "bench/stage_counters.hpp"
#include "engine/core/frame_profile.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/view/view_system.hpp"
#include "game/flow/game_controller.hpp"
#include "game/look/look.hpp"
#include "game/swarm/arrow_papa_controller.hpp"
#include "render/gl_renderer.hpp"

namespace {

using ZandrelSkyvane::ArrowPapaController;
using ZandrelSkyvane::GameController;

constexpr double k_frame = 1.0 / 60.0;
// The mid-run moment of the screenshot test.
constexpr int k_mid_run_frames = 642;

// Shows `arrows` arrows the way a high upgrade level would: the visible cap raised and the
// missing arrows added through the swarm's count path, which lays them out in its rings.
void show_arrows(ArrowPapaController& swarm, int arrows) {
  swarm.show_arrow_full_number = arrows;
  const int shown = swarm.arrow_core ? swarm.arrow_core->child_count() : 0;
  if (shown < arrows) swarm.increase_arrow(arrows - shown);
}

void BM_RenderFrame(benchmark::State& state) {
  const int arrows = static_cast<int>(state.range(0));
  auto gl = bench::open_target();
  if (!gl) {
    state.SkipWithError(gl.error().c_str());
    return;
  }
  (*gl)->bind();
  auto renderer = render::GlRenderer::create(render::GlApi::desktop_330,
                                             std::filesystem::path(SKYVANE_ASSETS_DIR) / ZandrelSkyvane::k_font_file);
  if (!renderer) {
    state.SkipWithError(renderer.error().c_str());
    return;
  }
  auto game = bench::BotGame::start("render-bench-" + std::to_string(arrows));
  if (!game) {
    state.SkipWithError(game.error().c_str());
    return;
  }
  engine::World& world = game.value()->app().world();
  // The HUD lays itself out for the input's screen, as on a phone.
  world.view().set_target_size(bench::k_target_width, bench::k_target_height);
  if (auto* input = world.services().find<engine::Input>())
    input->set_screen_size(bench::k_target_width, bench::k_target_height);
  world.step(k_mid_run_frames);
  GameController* controller = GameController::instance(world);
  ArrowPapaController* swarm = controller ? controller->arrow_papa.get() : nullptr;
  if (!swarm || !controller->is_gaming()) {
    state.SkipWithError("the bot's run is not under way at the mid-run moment");
    return;
  }
  show_arrows(*swarm, arrows);
  world.set_time_scale(0.0f);
  render::GlRenderer& drawn = *renderer.value();
  world.view().set_extracting(true);
  world.run_frame(k_frame);
  world.view().draw_with(drawn);  // uploads the meshes and textures once

  // The renderer's draw is its own call plus the read-back that waits for the rasteriser;
  // "outside_draw_pct" is the rest of the frame's time: simulation and extraction.
  using Clock = std::chrono::steady_clock;
  engine::FrameProfile profile;
  world.set_profile(&profile);
  auto whole = Clock::duration::zero();
  auto draw = Clock::duration::zero();
  for (auto _ : state) {
    const auto start = Clock::now();
    world.run_frame(k_frame);
    const auto extracted_at = Clock::now();
    world.view().draw_with(drawn);
    bench::finish_frame(**gl);
    const auto end = Clock::now();
    draw += end - extracted_at;
    whole += end - start;
  }
  world.set_profile(nullptr);
  bench::add_stage_counters(state, profile);
  state.counters["draw_us"] = std::chrono::duration<double, std::micro>(draw).count() / profile.frames();
  state.counters["outside_draw_pct"] =
      whole.count() > 0 ? 100.0 * static_cast<double>((whole - draw).count()) / static_cast<double>(whole.count())
                        : 0.0;
  state.counters["draw_calls"] = drawn.last_frame().draw_calls;
  state.counters["instances"] = drawn.last_frame().instances;
  state.counters["arrows"] = swarm->arrow_core->child_count();
}
BENCHMARK(BM_RenderFrame)->Apply(bench::arrow_counts)->Unit(benchmark::kMillisecond);

}  // namespace
