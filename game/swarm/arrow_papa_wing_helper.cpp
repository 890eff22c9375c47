/*
 * Copies the swarm root's world position, raised by k_above_swarm, to this object on each late
 * update while active_wring is set, looking the controller up again as long as no root has been
 * found.
 */
#include "game/swarm/arrow_papa_wing_helper.hpp"

#include "engine/core/transform.hpp"
#include "game/swarm/arrow_papa_controller.hpp"

namespace ZandrelSkyvane {
namespace {

constexpr engine::Vec3 k_above_swarm{0.0f, 1.0f, 0.0f};

}  // namespace

void ArrowPapaWingHelper::awake() { find_papa(); }

void ArrowPapaWingHelper::late_update() {
  if (!active_wring) return;
  // The controller may come into the scene after this object.
  if (!papa) find_papa();
  if (const engine::Transform* root = papa.get()) transform().set_position(root->position() + k_above_swarm);
}

void ArrowPapaWingHelper::active_wings() { active_wring = true; }

// Only the following stops; the object stays at its last position.
void ArrowPapaWingHelper::cancel_wings() { active_wring = false; }

void ArrowPapaWingHelper::find_papa() {
  if (ArrowPapaController* swarm = ArrowPapaController::instance(world())) papa = swarm->transform();
}

}  // namespace ZandrelSkyvane
