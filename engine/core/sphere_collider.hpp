#pragma once
#include "engine/core/collider.hpp"
#include "engine/core/math.hpp"

namespace engine {

// Centre and radius are in the object's local space; the radius follows the largest axis scale.
class SphereCollider : public Collider {
 public:
  Vec3 center() const { return center_; }
  void set_center(Vec3 center) {
    center_ = center;
    shape_changed();
  }
  float radius() const { return radius_; }
  void set_radius(float radius) {
    radius_ = radius;
    shape_changed();
  }

  ColliderShape world_shape() const override;

 private:
  Vec3 center_{0.0f};
  float radius_ = 0.5f;
};

}  // namespace engine
