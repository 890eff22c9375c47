#include "game/track/move_helper.hpp"

#include <utility>

#include "engine/core/transform.hpp"
#include "engine/core/tween_system.hpp"
#include "engine/core/world.hpp"
#include "game/track/tools.hpp"

namespace ZandrelSkyvane {
namespace {

// As a fraction of the whole path.
constexpr float k_look_ahead = 0.025f;

}  // namespace

void MoveHelper::move(const std::vector<engine::Vec3>& list, float speed) {
  // Two flights of one object would fight over its position every frame, and one still under
  // way would carry it off the origin before the new one sets off.
  stop_routine(departure_);
  flight_.kill();
  transform().set_position(engine::Vec3(0.0f));
  departure_ = start_routine(move_now(list, speed));
}

engine::Routine MoveHelper::move_now(std::vector<engine::Vec3> list, float speed) {
  co_await engine::end_of_frame();
  flight_ = world()
                .tweens()
                .path_at_speed(game_object(), list, speed, engine::PathOptions{k_look_ahead})
                .set_ease(engine::Ease::Linear);
}

void MoveHelper::CameraRotateToLookAt(engine::Vec3 target, float rotateSpeed) {
  transform().set_rotation(rotate_towards_look(transform(), target, rotateSpeed));
}

}  // namespace ZandrelSkyvane
