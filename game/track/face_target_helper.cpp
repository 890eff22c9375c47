/*
 * Each update turns the object towards the walker's current waypoint; with no walker or no
 * waypoint the rotation stays as it is.
 */
#include "game/track/face_target_helper.hpp"

#include "engine/core/transform.hpp"
#include "game/track/tools.hpp"

namespace ZandrelSkyvane {

void FaceTargetHelper::update() {
  const ZandrelPathMove* path_move = walker.get();
  const engine::Transform* goal = path_move ? path_move->current_target() : nullptr;
  if (goal) transform().set_rotation(Tools{}.CameraRotateToLookAt(transform(), *goal, rotate_speed));
}

}  // namespace ZandrelSkyvane
