/*
 * Drives a test scene from two calls: test_fire drops the wall and has the next update grow the
 * sphere, and restart resamples the path before sending the mover along it.
 */
#include "game/track/temp_controller.hpp"

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace ZandrelSkyvane {

void TempController::awake() { path_def = world().find_object_of_type<PathDefind>(); }

void TempController::test_fire() {
  for (const engine::Ref<engine::Rigidbody>& body : wall)
    if (engine::Rigidbody* b = body.get()) b->use_gravity = true;
  is_s = true;
}

void TempController::update() {
  if (!is_s) return;
  if (engine::SphereCollider* grown = sphere.get()) grown->set_radius(grown->radius() + 1.0f);
  // Two presses before one update set the same flag, so the radius grows by 1, not 2.
  is_s = false;
}

void TempController::restart() {
  PathDefind* track = path_def.get();
  const MapHelper* map = map_helper.get();
  MoveHelper* mover = move.get();
  if (!track || !map || !mover) {
    engine::log_error("TempController: restart needs a PathDefind in the scene, a map_helper and a move");
    return;
  }
  track->get_path();
  mover->move(track->path, map->speed);
}

}  // namespace ZandrelSkyvane
