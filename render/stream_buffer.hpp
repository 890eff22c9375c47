#pragma once
// An array buffer whose contents are replaced for every draw. Its store grows to the largest
// size asked for and is overwritten in place after that, instead of a fresh store (a new
// allocation and its page faults on the software rasteriser) for every upload.
#include <cstddef>
#include <span>

#include "render/gl_object.hpp"

namespace render {

class StreamBuffer {
 public:
  // Needs a current context.
  static StreamBuffer create() { return StreamBuffer(GlBuffer::generate()); }
  StreamBuffer() = default;

  unsigned id() const { return buffer_.id(); }
  // Binds the buffer as GL_ARRAY_BUFFER and puts `bytes` at its start.
  void upload(std::span<const std::byte> bytes);

 private:
  explicit StreamBuffer(GlBuffer buffer) : buffer_(std::move(buffer)) {}
  GlBuffer buffer_;
  std::size_t capacity_ = 0;
};

}  // namespace render
