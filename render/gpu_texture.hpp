#pragma once
// A texture on the GPU, deleted with its owner.
#include <cstdint>
#include <span>

#include "render/gl_object.hpp"

namespace render {

class GpuTexture {
 public:
  enum class Format : std::uint8_t { rgba8, r8 };
  // Rows from the top, so uv (0, 0) samples the picture's top-left corner.
  static GpuTexture upload(int width, int height, Format format, std::span<const std::uint8_t> pixels,
                           bool mipmaps);

  unsigned id() const { return texture_.id(); }

 private:
  GlTexture texture_;
};

}  // namespace render
