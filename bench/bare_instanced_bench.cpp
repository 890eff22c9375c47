// The floor of the renderer benchmarks: N unit cubes where the swarm's arrows would be, in one
// instanced draw of one flat colour into a 540 x 960 offscreen target on Mesa's software
// rasteriser. Each frame clears, uploads the cubes, draws and reads back one pixel.
#include <benchmark/benchmark.h>

#include <vector>

#include <glm/ext/matrix_clip_space.hpp>

#include "bench/arrow_counts.hpp"
#include "bench/offscreen_target.hpp"
#include "bench/swarm_workload.hpp"
#include "render/bare_instanced_pass.hpp"
#include "render/camera_uniforms.hpp"

namespace {

using bench::k_target_height;
using bench::k_target_width;

// Where the game's camera sits behind the swarm.
constexpr engine::Vec3 k_camera_offset{0.0f, 3.2f, -5.45f};
constexpr float k_camera_pitch = 16.0f;
constexpr engine::Vec4 k_sky{0.72f, 0.92f, 0.98f, 1.0f};

engine::CameraView swarm_camera() {
  engine::CameraView camera;
  camera.position = k_camera_offset;
  camera.view = glm::inverse(engine::trs_matrix(k_camera_offset, engine::quat_from_euler({k_camera_pitch, 0, 0}),
                                                engine::Vec3(1.0f)));
  camera.projection =
      glm::perspectiveLH_ZO(glm::radians(60.0f), static_cast<float>(k_target_width) / k_target_height, 0.3f, 300.0f);
  return camera;
}

void BM_BareInstanced(benchmark::State& state) {
  auto gl = bench::open_target();
  if (!gl) {
    state.SkipWithError(gl.error().c_str());
    return;
  }
  auto pass = render::BareInstancedPass::create(render::GlApi::desktop_330);
  if (!pass) {
    state.SkipWithError(pass.error().c_str());
    return;
  }
  std::vector<engine::Vec4> cubes;
  for (int i = 0; i < state.range(0); ++i) cubes.emplace_back(engine::k_core_position + engine::ring_position(i, engine::k_ring_spacing), 1.0f);
  const engine::Mat4 view_projection = render::camera_uniforms(swarm_camera()).view_projection;
  (*gl)->bind();
  for (auto _ : state) {
    pass->draw({0, 0, k_target_width, k_target_height}, k_sky, view_projection, cubes, {0.9f, 0.35f, 0.3f, 1.0f});
    bench::finish_frame(**gl);
  }
  state.counters["draw_calls"] = 1;
}
BENCHMARK(BM_BareInstanced)->Apply(bench::arrow_counts)->Unit(benchmark::kMillisecond);

}  // namespace
