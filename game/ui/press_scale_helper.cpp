/*
 * Plays the press and release scaling through a single tween: the button's pointer events, hooked
 * up in awake, lead to press or release, and both go through scale, which replaces whatever tween
 * was running. The held flag pairs a release with an earlier press.
 */
#include "game/ui/press_scale_helper.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/tween_system.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"

namespace ZandrelSkyvane {

void PressScaleHelper::awake() {
  auto* button = game_object().get_component<engine::Button>();
  if (!button) {
    engine::log_error("PressScaleHelper on \"" + game_object().name() + "\": no Button");
    return;
  }
  const engine::Ref<PressScaleHelper> self(this);
  button->on_pointer_down().add([self] {
    if (self) self->press();
  });
  auto up = [self] {
    if (self) self->release();
  };
  button->on_pointer_up().add(up);
  button->on_pointer_exit().add(up);
}

void PressScaleHelper::press() {
  held = true;
  scale(transform().local_scale(), rest_scale * pressed_factor, press_duration);
}

void PressScaleHelper::release() {
  // Up and exit share this handler, so an exit after an up, or with no press before it, stops here
  // and does not replay the spring.
  if (!held) return;
  held = false;
  scale(rest_scale * pressed_factor, rest_scale, release_duration);
}

void PressScaleHelper::scale(engine::Vec3 from, engine::Vec3 to, float duration) {
  // Otherwise an unfinished older tween would go on writing the same scale.
  tween.kill();
  const engine::Ref<engine::Transform> target(transform());
  target->set_local_scale(from);
  tween = world().tweens().value(game_object(), 0.0f, 1.0f, duration, [target, from, to](float k) {
    if (target) target->set_local_scale(glm::mix(from, to, k));
  });
}

}  // namespace ZandrelSkyvane
