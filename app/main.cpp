// Until the game has a window, `skyvane` flies the engine's swarm demo headless and reports.
#include <charconv>
#include <cstdio>
#include <string_view>

#include "engine/core/world.hpp"
#include "engine/demo/swarm_workload.hpp"

namespace {

constexpr int k_default_frames = 600;
constexpr int k_default_arrows = 300;

bool parse_count(std::string_view text, int& out) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc{} && end == text.data() + text.size() && out >= 0;
}

}  // namespace

int main(int argc, char** argv) {
  int frames = k_default_frames;
  int arrows = k_default_arrows;
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    int* target = flag == "--frames" ? &frames : flag == "--arrows" ? &arrows : nullptr;
    if (!target) {
      std::fprintf(stderr, "skyvane: unknown option '%s'\n", argv[i]);
      return 2;
    }
    if (i + 1 >= argc || !parse_count(argv[i + 1], *target)) {
      std::fprintf(stderr, "skyvane: %s needs a whole number, got '%s'\n", argv[i], i + 1 < argc ? argv[i + 1] : "");
      return 2;
    }
    ++i;
  }

  engine::World world;
  engine::SwarmWorkload swarm(world, arrows);
  for (int f = 0; f < frames; ++f) swarm.frame();
  const engine::Vec3 at = swarm.root().position();
  std::printf("skyvane demo: %d arrows in %d rings flew %d frames (%.1f s of game time)\n", arrows,
              engine::rings_for(arrows), frames, world.time().time);
  std::printf("swarm ended at (%.2f, %.2f, %.2f) on a track of %.1f units\n", at.x, at.y, at.z,
              swarm.track().length());
  std::printf("the swarm's core passed %d gates\n", swarm.core_trigger_enters());
  return 0;
}
