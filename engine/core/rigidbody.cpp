/*
 * Moves a body once per fixed step, updating velocity before position so that gravity already
 * counts in that step's movement.
 */
#include "engine/core/rigidbody.hpp"

#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"

namespace engine {

void Rigidbody::fixed_update() {
  const float step = time().delta_time;
  if (use_gravity) velocity += k_gravity * step;
  if (velocity != Vec3(0.0f)) transform().set_position(transform().position() + velocity * step);
}

}  // namespace engine
