#pragma once
// World-space shapes for contact tests. Touching shapes count as overlapping.
#include "engine/core/math.hpp"

namespace engine {

struct Aabb {
  Vec3 min;
  Vec3 max;
};

// Axes are unit length; half_extents already include the object's scale.
struct Obb {
  Vec3 center;
  Vec3 axis[3];
  Vec3 half_extents;
};

struct Sphere {
  Vec3 center;
  float radius;
};

// local_size is the full box size in the object's local space; mirroring scales give positive extents.
Obb obb_from_box(const Mat4& world, Vec3 local_center, Vec3 local_size);
// The radius follows the largest absolute axis scale of world.
Sphere sphere_from(const Mat4& world, Vec3 local_center, float local_radius);

Aabb bounds(const Obb& box);
Aabb bounds(const Sphere& sphere);

// Inline: the contact step's broad phase runs it for every pair it considers.
inline bool overlaps(const Aabb& a, const Aabb& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y &&
         a.min.z <= b.max.z && b.min.z <= a.max.z;
}
bool overlaps(const Obb& a, const Obb& b);
bool overlaps(const Sphere& sphere, const Obb& box);
bool overlaps(const Sphere& a, const Sphere& b);

}  // namespace engine
