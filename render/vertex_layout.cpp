/*
 * Describes float vertex data to the vertex array bound at the time of the call, which must
 * therefore be bound first. instanced_shape builds on this to pair a static corner buffer it
 * creates with an instance buffer owned by the caller.
 */
#include "render/vertex_layout.hpp"

#include <epoxy/gl.h>

namespace render {

void float_attributes(unsigned buffer, std::size_t stride, std::initializer_list<FloatAttribute> attributes,
                      bool per_instance) {
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  for (const FloatAttribute& a : attributes) {
    glEnableVertexAttribArray(a.index);
    // The pointer call captures the buffer bound to GL_ARRAY_BUFFER, so later rebinding does not
    // disturb it.
    glVertexAttribPointer(a.index, a.size, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(a.offset));
    if (per_instance) glVertexAttribDivisor(a.index, 1);
  }
}

InstancedShape instanced_shape(std::span<const float> corners, int corner_size, unsigned instances,
                               std::size_t instance_stride, std::initializer_list<FloatAttribute> instance_attributes) {
  InstancedShape shape{GlVertexArray::generate(), GlBuffer::generate()};
  glBindVertexArray(shape.vertex_array.id());
  glBindBuffer(GL_ARRAY_BUFFER, shape.corners.id());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size_bytes()), corners.data(), GL_STATIC_DRAW);
  // Corners take attribute 0, tightly packed, so instance attributes have to start at 1.
  float_attributes(shape.corners.id(), static_cast<std::size_t>(corner_size) * sizeof(float), {{0, corner_size}});
  float_attributes(instances, instance_stride, instance_attributes, true);
  glBindVertexArray(0);
  return shape;
}

}  // namespace render
