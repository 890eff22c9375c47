/*
 * Moves its object to a random spot and replays its particle effect, over and over in one endless
 * coroutine. start() looks up the particle system before it launches the routine, which then uses
 * that stored reference for each burst.
 */
#include "game/track/firework_helper.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/particles/particle_system.hpp"

namespace {

constexpr float k_min_wait = 3.0f;
constexpr float k_max_wait = 10.0f;
constexpr float k_half_width = 1.58f;
constexpr float k_half_height = 5.4f;
constexpr float k_min_depth = -1.0f;
constexpr float k_max_depth = 3.0f;
constexpr int k_full_turn = 360;

}  // namespace

void FireworkHelper::start() {
  player = game_object().get_component<engine::ParticleSystem>();
  start_routine(active_particle());
}

engine::Routine FireworkHelper::active_particle() {
  for (;;) {
    engine::Random& random = world().random();
    co_await engine::wait_real_seconds(random.range(k_min_wait, k_max_wait));
    const float x = random.range(-k_half_width, k_half_width);
    const float y = random.range(-k_half_height, k_half_height);
    // Local bursts stay around the parent and also get a random rotation. Otherwise x and y are
    // world coordinates on the plane z = 0.
    if (local) {
      const float z = random.range(k_min_depth, k_max_depth);
      transform().set_local_position({x, y, z});
      const int a = random.range(0, k_full_turn);
      const int b = random.range(0, k_full_turn);
      const int c = random.range(0, k_full_turn);
      transform().set_local_euler_angles(
          {static_cast<float>(a), static_cast<float>(b), static_cast<float>(c)});
    } else {
      transform().set_position({x, y, 0.0f});
    }
    // Without a particle system the burst is skipped and the loop goes on.
    if (engine::ParticleSystem* effect = player.get()) effect->play();
  }
}
