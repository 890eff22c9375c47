#pragma once
// Triangles whose vertices are written anew for every draw, read through one vertex array.
#include <cstddef>
#include <initializer_list>
#include <span>

#include "render/gl_object.hpp"
#include "render/stream_buffer.hpp"
#include "render/vertex_layout.hpp"

namespace render {

class TriangleStream {
 public:
  // Each vertex is `stride` bytes holding `attributes`; needs a current context.
  static TriangleStream create(std::size_t stride, std::initializer_list<FloatAttribute> attributes);
  TriangleStream() = default;

  template <class Vertex>
  void draw(std::span<const Vertex> vertices) {
    draw_bytes(std::as_bytes(vertices), vertices.size());
  }

 private:
  void draw_bytes(std::span<const std::byte> bytes, std::size_t count);
  StreamBuffer buffer_;
  GlVertexArray vertex_array_;
};

}  // namespace render
