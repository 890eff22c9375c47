#include "engine/view/box_mesh.hpp"

#include <array>

#include <glm/geometric.hpp>

namespace engine {

MeshData box_mesh() {
  MeshData mesh;
  mesh.name = "box";
  const std::array<Vec3, 6> normals = {k_right, -k_right, k_up, -k_up, k_forward, -k_forward};
  for (const Vec3& n : normals) {
    // Seen from outside, looking along -n: `up` is up and `right` is right (left-handed).
    const Vec3 up = n.y != 0.0f ? k_forward : k_up;
    const Vec3 right = glm::cross(up, -n);
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    const Vec3 centre = 0.5f * n;
    const std::array<Vec2, 4> corners = {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, 1}, Vec2{1, -1}};
    for (const Vec2& c : corners)
      mesh.vertices.push_back({centre + 0.5f * (c.x * right + c.y * up), n, Vec4(1.0f), 0.5f * (Vec2(c.x, -c.y) + 1.0f)});
    // Bottom-left, top-left, top-right, bottom-right: clockwise from the front.
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(base + i);
  }
  return mesh;
}

}  // namespace engine
