// Runs the swarm-frame workload for instruction counting: warm-up frames first, then the
// counted frames inside counted_frames(), the one function callgrind is told to collect in
// (scripts/count-frame-instructions). Prints what the contacts saw, to check a change kept them.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/swarm_workload.hpp"
#include "engine/core/world.hpp"

namespace {

constexpr int k_default_warm_up = 200;
constexpr int k_default_counted = 2800;

int positive_argument(const char* text, const char* what) {
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (*end != '\0' || value <= 0 || value > 1'000'000) {
    std::fprintf(stderr, "skyvane_swarm_probe: %s must be a positive whole number, not \"%s\"\n", what, text);
    std::exit(2);
  }
  return static_cast<int>(value);
}

}  // namespace

// Out of line and with external linkage so callgrind can find it by name.
[[gnu::noinline]] void counted_frames(engine::SwarmWorkload& swarm, int frames) {
  for (int i = 0; i < frames; ++i) swarm.frame();
}

int main(int argc, char** argv) {
  if (argc < 2 || argc > 4) {
    std::fprintf(stderr, "usage: skyvane_swarm_probe ARROWS [WARM_UP_FRAMES [COUNTED_FRAMES]]\n");
    return 2;
  }
  const int arrows = positive_argument(argv[1], "ARROWS");
  const int warm_up = argc > 2 ? positive_argument(argv[2], "WARM_UP_FRAMES") : k_default_warm_up;
  const int counted = argc > 3 ? positive_argument(argv[3], "COUNTED_FRAMES") : k_default_counted;
  engine::World world;
  engine::SwarmWorkload swarm(world, arrows);
  for (int i = 0; i < warm_up; ++i) swarm.frame();
  counted_frames(swarm, counted);
  std::printf("arrows=%d warm_up=%d counted=%d core_trigger_enters=%d\n", arrows, warm_up, counted,
              swarm.core_trigger_enters());
  return 0;
}
