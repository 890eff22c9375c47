#pragma once
// A mesh on the GPU: its vertices and indices, and a vertex array whose per-instance
// attributes are pointed at the frame's instance buffer for each draw.
#include <cstdint>

#include "engine/view/mesh_data.hpp"
#include "render/gl_object.hpp"

namespace render {

class GpuMesh {
 public:
  static GpuMesh upload(const engine::MeshData& mesh);

  unsigned vertex_array() const { return vertex_array_.id(); }
  int index_count() const { return index_count_; }

 private:
  GpuMesh() = default;
  GlBuffer vertices_;
  GlBuffer indices_;
  GlVertexArray vertex_array_;
  int index_count_ = 0;
};

// Vertex attribute slots shared by the mesh shader and its instance buffer.
inline constexpr unsigned k_instance_world_attribute = 4;  // four columns: 4..7
inline constexpr unsigned k_instance_tint_attribute = 8;

}  // namespace render
