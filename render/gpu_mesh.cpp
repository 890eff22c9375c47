/*
 * Copies a mesh into static GL buffers and records its layout in a vertex array, so that a draw
 * has only to bind that array and point the instance attributes.
 */
#include "render/gpu_mesh.hpp"

#include <epoxy/gl.h>

#include <cstddef>

#include "render/vertex_layout.hpp"

namespace render {

GpuMesh GpuMesh::upload(const engine::MeshData& mesh) {
  GpuMesh gpu;
  gpu.vertices_ = GlBuffer::generate();
  gpu.indices_ = GlBuffer::generate();
  gpu.vertex_array_ = GlVertexArray::generate();
  glBindVertexArray(gpu.vertex_array_.id());
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices_.id());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(engine::Vertex)),
               mesh.vertices.data(), GL_STATIC_DRAW);
  float_attributes(gpu.vertices_.id(), sizeof(engine::Vertex),
                   {{0, 3, offsetof(engine::Vertex, position)},
                    {1, 3, offsetof(engine::Vertex, normal)},
                    {2, 4, offsetof(engine::Vertex, color)},
                    {3, 2, offsetof(engine::Vertex, uv)}});
  // Slots 4 to 8 advance once per instance instead of once per vertex. They get no pointer here:
  // MeshPass::draw sets it before each draw call.
  for (unsigned a = k_instance_world_attribute; a <= k_instance_tint_attribute; ++a) {
    glEnableVertexAttribArray(a);
    glVertexAttribDivisor(a, 1);
  }
  // The vertex array remembers the element buffer bound while it is itself bound, so this must
  // come before the unbinding below.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices_.id());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
               mesh.indices.data(), GL_STATIC_DRAW);
  gpu.index_count_ = static_cast<int>(mesh.indices.size());
  glBindVertexArray(0);
  return gpu;
}

}  // namespace render
