#pragma once
// A mesh on the GPU: its vertices and indices, and a vertex array whose per-instance
// attributes are pointed at the frame's instance buffer for each draw.
#include <cstdint>

#include "engine/view/mesh_data.hpp"

namespace render {

class GpuMesh {
 public:
  static GpuMesh upload(const engine::MeshData& mesh);
  GpuMesh(GpuMesh&& other) noexcept;
  GpuMesh& operator=(GpuMesh&& other) noexcept;
  ~GpuMesh();

  unsigned vertex_array() const { return vertex_array_; }
  int index_count() const { return index_count_; }

 private:
  GpuMesh() = default;
  void release();
  unsigned vertex_array_ = 0;
  unsigned vertices_ = 0;
  unsigned indices_ = 0;
  int index_count_ = 0;
};

// Vertex attribute slots shared by the mesh shader and its instance buffer.
inline constexpr unsigned k_instance_world_attribute = 4;  // four columns: 4..7
inline constexpr unsigned k_instance_tint_attribute = 8;

}  // namespace render
