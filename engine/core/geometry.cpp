#include "engine/core/geometry.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Added to |R| so that near-parallel edges, whose cross products vanish, cannot fake a separation.
constexpr float k_parallel_epsilon = 1e-6f;
constexpr float k_degenerate_axis_length = 1e-12f;

// |offset| within the half extents along each of the box's axes, the offset given along them.
bool center_inside(const float (&along)[3], Vec3 half_extents) {
  return std::abs(along[0]) <= half_extents[0] && std::abs(along[1]) <= half_extents[1] &&
         std::abs(along[2]) <= half_extents[2];
}

}  // namespace

Obb obb_from_box(const Mat4& world, Vec3 local_center, Vec3 local_size) {
  Obb box{};
  box.center = Vec3(world * Vec4(local_center, 1.0f));
  float scale[3];
  bool valid[3];
  for (int i = 0; i < 3; ++i) {
    const Vec3 column(world[i]);
    scale[i] = glm::length(column);
    valid[i] = scale[i] > k_degenerate_axis_length;
    // Dividing by a near-zero length would give infinities or NaN; the zero vector only holds the
    // place until the repair below.
    box.axis[i] = valid[i] ? column / scale[i] : Vec3(0.0f);
    // A local size of 2 under a scale of 3 gives 0.5 * 2 * 3 = 3.
    box.half_extents[i] = 0.5f * std::abs(local_size[i]) * scale[i];
  }
  // A zero scale flattens the box, but every axis must stay a real direction for the SAT.
  const int valid_count = int(valid[0]) + int(valid[1]) + int(valid[2]);
  if (valid_count == 0) {
    box.axis[0] = k_right;
    box.axis[1] = k_up;
    box.axis[2] = k_forward;
  } else if (valid_count == 1) {
    const int i = valid[0] ? 0 : (valid[1] ? 1 : 2);
    const Vec3 u = box.axis[i];
    // The helper must not be nearly parallel to u, or the cross product would vanish and could not
    // be normalized. When u leans strongly towards x, up takes over.
    const Vec3 helper = std::abs(u.x) < 0.9f ? k_right : k_up;
    box.axis[(i + 1) % 3] = glm::normalize(glm::cross(u, helper));
    // No normalizing is needed, since both factors are unit length and perpendicular.
    box.axis[(i + 2) % 3] = glm::cross(u, box.axis[(i + 1) % 3]);
  } else if (valid_count == 2) {
    const int i = !valid[0] ? 0 : (!valid[1] ? 1 : 2);
    box.axis[i] = glm::normalize(glm::cross(box.axis[(i + 1) % 3], box.axis[(i + 2) % 3]));
  }
  return box;
}

Sphere sphere_from(const Mat4& world, Vec3 local_center, float local_radius) {
  // Scales of 1, 2 and 3 turn a radius of 0.5 into 1.5, so uneven scaling enlarges the sphere
  // rather than letting the stretched shape stick out.
  const float largest_scale = std::max({glm::length(Vec3(world[0])), glm::length(Vec3(world[1])),
                                        glm::length(Vec3(world[2]))});
  return Sphere{Vec3(world * Vec4(local_center, 1.0f)), std::abs(local_radius) * largest_scale};
}

Aabb bounds(const Obb& box) {
  Vec3 extent(0.0f);
  // Sums each axis's absolute reach: half extents of 1 in x and y, turned 45 degrees about z,
  // reach about 0.707 + 0.707 = 1.414 along x.
  for (int i = 0; i < 3; ++i) extent += glm::abs(box.axis[i]) * box.half_extents[i];
  return Aabb{box.center - extent, box.center + extent};
}

Aabb bounds(const Sphere& sphere) {
  const Vec3 r(sphere.radius);
  return Aabb{sphere.center - r, sphere.center + r};
}

bool overlaps(const Obb& a, const Obb& b) {
  const Vec3 d = b.center - a.center;
  const float t[3] = {glm::dot(d, a.axis[0]), glm::dot(d, a.axis[1]), glm::dot(d, a.axis[2])};
  // One centre inside the other box (a gate's inside a swarm's core running through it): the
  // common touching case, which would take all fifteen axes below.
  if (center_inside(t, a.half_extents) ||
      center_inside({glm::dot(d, b.axis[0]), glm::dot(d, b.axis[1]), glm::dot(d, b.axis[2])}, b.half_extents))
    return true;
  // Separating-axis test in a's frame: its 3 face axes, b's 3, and the 9 edge cross products.
  float r[3][3];
  float abs_r[3][3];
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      r[i][j] = glm::dot(a.axis[i], b.axis[j]);
      abs_r[i][j] = std::abs(r[i][j]) + k_parallel_epsilon;
    }
  }
  const Vec3& ea = a.half_extents;
  const Vec3& eb = b.half_extents;

  for (int i = 0; i < 3; ++i) {
    const float ra = ea[i];
    const float rb = eb[0] * abs_r[i][0] + eb[1] * abs_r[i][1] + eb[2] * abs_r[i][2];
    if (std::abs(t[i]) > ra + rb) return false;
  }
  for (int j = 0; j < 3; ++j) {
    const float ra = ea[0] * abs_r[0][j] + ea[1] * abs_r[1][j] + ea[2] * abs_r[2][j];
    const float rb = eb[j];
    if (std::abs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]) > ra + rb) return false;
  }
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3;
    const int i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3;
      const int j2 = (j + 2) % 3;
      // Axis a.axis[i] x b.axis[j].
      const float ra = ea[i1] * abs_r[i2][j] + ea[i2] * abs_r[i1][j];
      const float rb = eb[j1] * abs_r[i][j2] + eb[j2] * abs_r[i][j1];
      const float dist = t[i2] * r[i1][j] - t[i1] * r[i2][j];
      if (std::abs(dist) > ra + rb) return false;
    }
  }
  return true;
}

bool overlaps(const Sphere& sphere, const Obb& box) {
  const Vec3 d = sphere.center - box.center;
  Vec3 closest = box.center;
  for (int i = 0; i < 3; ++i) {
    // Clamping in box coordinates finds the nearest point of the box. A centre inside is not
    // clamped, so the gap is about zero and counts as contact.
    const float along = std::clamp(glm::dot(d, box.axis[i]), -box.half_extents[i], box.half_extents[i]);
    closest += along * box.axis[i];
  }
  const Vec3 gap = sphere.center - closest;
  return glm::dot(gap, gap) <= sphere.radius * sphere.radius;
}

bool overlaps(const Sphere& a, const Sphere& b) {
  const Vec3 d = b.center - a.center;
  const float reach = a.radius + b.radius;
  return glm::dot(d, d) <= reach * reach;
}

}  // namespace engine
