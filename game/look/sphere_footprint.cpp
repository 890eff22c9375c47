/*
 * Hangs a shadow disc under an object and, on each late update, resizes it to twice the radius of
 * the referenced sphere, doing nothing when that reference is empty.
 */
#include "game/look/sphere_footprint.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "game/look/look.hpp"

namespace ZandrelSkyvane {

void SphereFootprint::late_update() {
  const engine::SphereCollider* shape = sphere.get();
  if (!shape) return;
  const float diameter = 2.0f * shape->radius();
  const engine::Vec3 scale = transform().local_scale();
  // The width is set and tested with the same expression, so an unchanged radius compares equal
  // and the transform is not written again.
  if (scale.x != diameter) transform().set_local_scale({diameter, scale.y, diameter});
}

SphereFootprint& add_sphere_footprint(engine::GameObject& object, engine::SphereCollider& sphere) {
  engine::GameObject& disc = add_shadow(object, 2.0f * sphere.radius());
  auto& footprint = disc.add_component<SphereFootprint>();
  footprint.sphere = sphere;
  return footprint;
}

}  // namespace ZandrelSkyvane
