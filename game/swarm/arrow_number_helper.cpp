/*
 * Shows the swarm's count as text, rewritten when update_number is called, and copies the core's
 * position to the label each frame.
 */
#include "game/swarm/arrow_number_helper.hpp"

#include <string>

#include "engine/core/transform.hpp"
#include "engine/view/text_mesh.hpp"
#include "game/swarm/arrow_papa_controller.hpp"

namespace ZandrelSkyvane {
namespace {

constexpr float k_behind_core = 0.7f;

}  // namespace

void ArrowNumberHelper::update_number() {
  if (number && papa) number->set_text(std::to_string(papa->Arrow_Number()));
}

void ArrowNumberHelper::late_update() {
  const engine::Transform* core = arrow_cluster.get();
  if (!core) return;
  const engine::Vec3 followed = core->local_position();
  // Local coordinates are copied unconverted, so label and core need the same parent space; the
  // label keeps its own height.
  transform().set_local_position({followed.x, transform().local_position().y, followed.z - k_behind_core});
}

}  // namespace ZandrelSkyvane
