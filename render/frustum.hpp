#pragma once
// The six planes of a camera's view volume, for leaving out items that cannot reach a pixel
// before the GPU transforms every one of their vertices.
#include <array>
#include <vector>

#include "engine/view/mesh_data.hpp"
#include "render/math.hpp"

namespace render {

struct Sphere {
  Vec3 centre{0.0f};
  float radius = 0.0f;
};

// A mesh's bounds in its own space.
struct Box {
  Vec3 low{0.0f};
  Vec3 high{0.0f};
};

class Frustum {
 public:
  // `clip_from_world` in the engine's clip space: x and y in -w..w, depth 0..w.
  explicit Frustum(const Mat4& clip_from_world);
  // False only when the sphere lies wholly outside one plane; near misses at a corner pass.
  bool may_see(const Sphere& world_sphere) const;

 private:
  std::array<Vec4, 6> planes_;  // xyz unit normal pointing inside, w offset
};

Box bounding_box(const std::vector<engine::Vertex>& vertices);
// A sphere around every vertex, centred on their bounding box.
Sphere bounding_sphere(const std::vector<engine::Vertex>& vertices);
// The sphere moved by `world`, its radius grown by the matrix's largest axis scale.
Sphere transformed(const Sphere& local, const Mat4& world);

}  // namespace render
