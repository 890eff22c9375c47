/*
 * Derives the world sphere from the transform's current matrix on each call.
 */
#include "engine/core/sphere_collider.hpp"

#include "engine/core/transform.hpp"

namespace engine {

ColliderShape SphereCollider::world_shape() const {
  return sphere_from(transform().local_to_world(), center_, radius_);
}

}  // namespace engine
