#include "render/gpu_mesh.hpp"

#include <epoxy/gl.h>

#include <cstddef>
#include <utility>

namespace render {
namespace {

const void* offset_of(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

}  // namespace

GpuMesh GpuMesh::upload(const engine::MeshData& mesh) {
  GpuMesh gpu;
  glGenVertexArrays(1, &gpu.vertex_array_);
  glBindVertexArray(gpu.vertex_array_);
  glGenBuffers(1, &gpu.vertices_);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(engine::Vertex)),
               mesh.vertices.data(), GL_STATIC_DRAW);
  constexpr auto stride = static_cast<GLsizei>(sizeof(engine::Vertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, offset_of(offsetof(engine::Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, offset_of(offsetof(engine::Vertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, offset_of(offsetof(engine::Vertex, color)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, offset_of(offsetof(engine::Vertex, uv)));
  for (unsigned a = k_instance_world_attribute; a <= k_instance_tint_attribute; ++a) {
    glEnableVertexAttribArray(a);
    glVertexAttribDivisor(a, 1);
  }
  glGenBuffers(1, &gpu.indices_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
               mesh.indices.data(), GL_STATIC_DRAW);
  gpu.index_count_ = static_cast<int>(mesh.indices.size());
  glBindVertexArray(0);
  return gpu;
}

GpuMesh::GpuMesh(GpuMesh&& other) noexcept
    : vertex_array_(std::exchange(other.vertex_array_, 0)),
      vertices_(std::exchange(other.vertices_, 0)),
      indices_(std::exchange(other.indices_, 0)),
      index_count_(std::exchange(other.index_count_, 0)) {}

GpuMesh& GpuMesh::operator=(GpuMesh&& other) noexcept {
  if (this != &other) {
    release();
    vertex_array_ = std::exchange(other.vertex_array_, 0);
    vertices_ = std::exchange(other.vertices_, 0);
    indices_ = std::exchange(other.indices_, 0);
    index_count_ = std::exchange(other.index_count_, 0);
  }
  return *this;
}

GpuMesh::~GpuMesh() { release(); }

void GpuMesh::release() {
  if (vertex_array_ == 0) return;
  glDeleteVertexArrays(1, &vertex_array_);
  glDeleteBuffers(1, &vertices_);
  glDeleteBuffers(1, &indices_);
  vertex_array_ = vertices_ = indices_ = 0;
}

}  // namespace render
