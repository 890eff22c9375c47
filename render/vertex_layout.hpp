#pragma once
// How the bound vertex array reads float attributes out of buffers.
#include <cstddef>
#include <initializer_list>
#include <span>

#include "render/gl_object.hpp"

namespace render {

struct FloatAttribute {
  unsigned index = 0;
  int size = 0;            // floats
  std::size_t offset = 0;  // bytes into one vertex or instance
};

// Points `attributes` at `buffer`, `stride` bytes apart, and leaves the buffer bound as
// GL_ARRAY_BUFFER. `per_instance` steps them once an instance instead of once a vertex.
void float_attributes(unsigned buffer, std::size_t stride, std::initializer_list<FloatAttribute> attributes,
                      bool per_instance = false);

// One fixed shape drawn once per instance: attribute 0 reads the shape's corners,
// `corner_size` floats each, from a static buffer of its own; `instance_attributes` read
// `instances`.
struct InstancedShape {
  GlVertexArray vertex_array;
  GlBuffer corners;
};
InstancedShape instanced_shape(std::span<const float> corners, int corner_size, unsigned instances,
                               std::size_t instance_stride, std::initializer_list<FloatAttribute> instance_attributes);

}  // namespace render
