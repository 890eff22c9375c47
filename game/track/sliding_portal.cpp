#include "game/track/sliding_portal.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/tween_system.hpp"
#include "engine/core/world.hpp"

namespace ZandrelSkyvane {

void SlidingPortal::init_self() {
  show_label();
  if (!son) return;
  const float x0 = son->local_position().x;
  // Keeps every leg at the speed 2 * full_offset / time, wherever the part starts.
  slide_to(-full_offset, time * 0.5f * (1.0f + x0 / full_offset));
}

void SlidingPortal::on_trigger_enter(engine::Collider& other) { pair_on_contact(other); }

void SlidingPortal::on_move_finished() {
  if (!son) return;
  const float x = son->local_position().x;
  slide_to(x == -full_offset ? full_offset : -full_offset, time);
}

void SlidingPortal::slide_to(float x, float duration) {
  // The tween lives on `son`; this component may go first, so the callback holds a weak handle.
  const engine::Ref<SlidingPortal> self = this;
  world()
      .tweens()
      .move_local_x(son->game_object(), x, duration)
      .set_ease(engine::Ease::Linear)
      .on_complete([self] {
        if (SlidingPortal* portal = self.get()) portal->on_move_finished();
      });
}

}  // namespace ZandrelSkyvane
