/*
 * Turns a clip matrix into six inward-facing planes and tests world spheres against them, and
 * measures the vertex bounds that such a test needs. A mesh's sphere is found in its own space,
 * then moved into the world before it meets the planes.
 */
#include "render/frustum.hpp"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

namespace render {
namespace {

// Dividing w along with the normal makes the dot product plus w a true distance, comparable with a
// radius: (0, 0, 2, 4) becomes (0, 0, 1, 2).
Vec4 normalised(Vec4 plane) { return plane / glm::length(Vec3(plane)); }

}  // namespace

Frustum::Frustum(const Mat4& clip_from_world) {
  // Rows of the matrix: a point is inside when each of these is at least 0 (Gribb and Hartmann).
  const Mat4 m = glm::transpose(clip_from_world);
  // Depth runs from 0 to w, so the near plane is the third row alone, without the fourth added.
  planes_ = {normalised(m[3] + m[0]), normalised(m[3] - m[0]), normalised(m[3] + m[1]),
             normalised(m[3] - m[1]), normalised(m[2]),        normalised(m[3] - m[2])};
}

bool Frustum::may_see(const Sphere& s) const {
  return std::all_of(planes_.begin(), planes_.end(),
                     [&s](const Vec4& p) { return glm::dot(Vec3(p), s.centre) + p.w >= -s.radius; });
}

Box bounding_box(const std::vector<engine::Vertex>& vertices) {
  if (vertices.empty()) return {};
  Box box{vertices.front().position, vertices.front().position};
  for (const engine::Vertex& v : vertices) {
    box.low = glm::min(box.low, v.position);
    box.high = glm::max(box.high, v.position);
  }
  return box;
}

Sphere bounding_sphere(const std::vector<engine::Vertex>& vertices) {
  if (vertices.empty()) return {};
  const Box box = bounding_box(vertices);
  Sphere s{(box.low + box.high) * 0.5f, 0.0f};
  for (const engine::Vertex& v : vertices) s.radius = std::max(s.radius, glm::distance(v.position, s.centre));
  return s;
}

Sphere transformed(const Sphere& local, const Mat4& world) {
  const float scale = std::max({glm::length(Vec3(world[0])), glm::length(Vec3(world[1])), glm::length(Vec3(world[2]))});
  return {Vec3(world * Vec4(local.centre, 1.0f)), local.radius * scale};
}

}  // namespace render
