#pragma once
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/sphere_collider.hpp"

namespace ZandrelSkyvane {

// Shows a sphere collider, which has no model, as a disc on the ground as wide as the sphere.
class SphereFootprint : public engine::Component {
 public:
  void late_update() override;

  engine::Ref<engine::SphereCollider> sphere;
};

// A blob-shadow disc under `object` that follows the radius of its sphere collider.
SphereFootprint& add_sphere_footprint(engine::GameObject& object, engine::SphereCollider& sphere);

}  // namespace ZandrelSkyvane
