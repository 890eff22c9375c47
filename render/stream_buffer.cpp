#include "render/stream_buffer.hpp"

#include <epoxy/gl.h>

#include <algorithm>

namespace render {

void StreamBuffer::upload(std::span<const std::byte> bytes) {
  glBindBuffer(GL_ARRAY_BUFFER, buffer_.id());
  if (bytes.size() > capacity_) {
    // Doubling keeps a slowly growing swarm from reallocating every frame.
    capacity_ = std::max(bytes.size(), capacity_ * 2);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_DYNAMIC_DRAW);
  }
  if (!bytes.empty()) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes.size()), bytes.data());
}

}  // namespace render
