/*
 * Draws triangles from a buffer refilled on each call. The vertex array records the buffer's name
 * and layout once, at creation; an upload may resize the store but keeps the name, so that record
 * stays valid.
 */
#include "render/triangle_stream.hpp"

#include <epoxy/gl.h>

namespace render {

TriangleStream TriangleStream::create(std::size_t stride, std::initializer_list<FloatAttribute> attributes) {
  TriangleStream stream;
  stream.buffer_ = StreamBuffer::create();
  stream.vertex_array_ = GlVertexArray::generate();
  glBindVertexArray(stream.vertex_array_.id());
  float_attributes(stream.buffer_.id(), stride, attributes);
  glBindVertexArray(0);
  return stream;
}

void TriangleStream::draw_bytes(std::span<const std::byte> bytes, std::size_t count) {
  glBindVertexArray(vertex_array_.id());
  buffer_.upload(bytes);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(count));
}

}  // namespace render
