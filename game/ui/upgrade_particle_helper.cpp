/*
 * Destroys its own game object after a fixed wait.
 */
#include "game/ui/upgrade_particle_helper.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"

namespace {

constexpr double k_lifetime_real_seconds = 2.5;

}  // namespace

void UpgradeParticleHelper::start() {
  // Passed as a parameter, not captured: the coroutine frame keeps its parameters, while the
  // lambda object is gone after this statement.
  start_routine([](engine::Ref<UpgradeParticleHelper> self) -> engine::Routine {
    co_await engine::wait_real_seconds(k_lifetime_real_seconds);
    if (self) self->world().destroy_immediate(self->game_object());
  }(this));
}
