#include "bench/offscreen_target.hpp"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace bench {

engine::Result<std::unique_ptr<platform::OffscreenGl>> open_target() {
  // Without this a machine with a GPU would time its driver: the targets are for llvmpipe.
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
  return platform::OffscreenGl::open(render::GlApi::desktop_330, k_target_width, k_target_height);
}

void finish_frame(platform::OffscreenGl& target) {
  benchmark::DoNotOptimize(target.read_pixel(k_target_width / 2, k_target_height / 2));
}

}  // namespace bench
