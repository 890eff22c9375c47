/*
 * Gives the camera two poses relative to its target: one set at once for the start of a run, the
 * other reached by tweens at the check point. Callers find the rig through the world slot that
 * awake fills.
 */
#include "game/swarm/camera_follow_helper.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/tween_system.hpp"
#include "engine/core/world.hpp"
#include "engine/core/world_slot.hpp"

namespace ZandrelSkyvane {
namespace {

constexpr float k_check_swing_seconds = 2.0f;

}  // namespace

CameraFollowHelper* CameraFollowHelper::instance(engine::World& world) {
  return engine::world_slot<CameraFollowHelper>(world).get();
}

void CameraFollowHelper::awake() { engine::world_slot<CameraFollowHelper>(world()) = this; }

void CameraFollowHelper::set_default_offset() {
  // A swing still running from the last run's check point would pull the camera away again.
  world().tweens().kill_tweens_of(game_object());
  transform().set_parent(target.get());
  // Set after the parent, so the world position holds at this moment and the camera then moves
  // along with the target.
  transform().set_position(default_offset);
  transform().set_local_euler_angles({default_angle, 0.0f, 0.0f});
}

void CameraFollowHelper::set_check_offset() {
  world().tweens().move_local(game_object(), check_offset, k_check_swing_seconds);
  world().tweens().rotate_local(game_object(), {check_angle, 0.0f, 0.0f}, k_check_swing_seconds);
}

}  // namespace ZandrelSkyvane
