/*
 * Computes the box's world shape from the current transform on every call.
 */
#include "engine/core/box_collider.hpp"

#include "engine/core/transform.hpp"

namespace engine {

ColliderShape BoxCollider::world_shape() const { return obb_from_box(transform().local_to_world(), center_, size_); }

}  // namespace engine
