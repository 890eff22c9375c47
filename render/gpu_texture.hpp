#pragma once
// A texture on the GPU, deleted with its owner.
#include <cstdint>
#include <span>

namespace render {

class GpuTexture {
 public:
  enum class Format : std::uint8_t { rgba8, r8 };
  // Rows from the top, so uv (0, 0) samples the picture's top-left corner.
  static GpuTexture upload(int width, int height, Format format, std::span<const std::uint8_t> pixels,
                           bool mipmaps);
  GpuTexture() = default;
  GpuTexture(GpuTexture&& other) noexcept;
  GpuTexture& operator=(GpuTexture&& other) noexcept;
  ~GpuTexture();

  unsigned id() const { return id_; }

 private:
  unsigned id_ = 0;
};

}  // namespace render
