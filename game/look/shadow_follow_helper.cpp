/*
 * Places and sizes a shadow from its target's local transform on each late update, and leaves it
 * as it is when the target reference is empty.
 */
#include "game/look/shadow_follow_helper.hpp"

#include "engine/core/transform.hpp"

namespace ZandrelSkyvane {

void ShadowFollowHelper::late_update() {
  const engine::Transform* followed = target.get();
  if (!followed) return;
  // Local coordinates are copied unchanged, so they match only while both objects share a parent
  // space. The shadow keeps its own height and thickness; a diameter of 2 under an x scale of 1.5
  // becomes 3 wide.
  const engine::Vec3 at = followed->local_position();
  const engine::Vec3 scale = transform().local_scale();
  const float width = diameter * followed->local_scale().x;
  transform().set_local_position({at.x, transform().local_position().y, at.z});
  transform().set_local_scale({width, scale.y, width});
}

}  // namespace ZandrelSkyvane
