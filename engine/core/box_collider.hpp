#pragma once
#include "engine/core/collider.hpp"
#include "engine/core/math.hpp"

namespace engine {

// Centre and full size are in the object's local space, so its world scale and rotation apply.
class BoxCollider : public Collider {
 public:
  Vec3 center() const { return center_; }
  void set_center(Vec3 center) {
    center_ = center;
    shape_changed();
  }
  Vec3 size() const { return size_; }
  void set_size(Vec3 size) {
    size_ = size;
    shape_changed();
  }

  ColliderShape world_shape() const override;

 private:
  Vec3 center_{0.0f};
  Vec3 size_{1.0f};
};

}  // namespace engine
