/*
 * Uploads tightly packed 8-bit pixels as an RGBA or single-channel texture, clamped at its edges,
 * and leaves it bound to the active texture unit.
 */
#include "render/gpu_texture.hpp"

#include <epoxy/gl.h>

namespace render {

GpuTexture GpuTexture::upload(int width, int height, Format format, std::span<const std::uint8_t> pixels,
                              bool mipmaps) {
  GpuTexture texture;
  texture.texture_ = GlTexture::generate();
  glBindTexture(GL_TEXTURE_2D, texture.texture_.id());
  // GL assumes rows padded to 4 bytes by default, which would skew a one-channel picture 3 pixels
  // wide.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const bool rgba = format == Format::rgba8;
  glTexImage2D(GL_TEXTURE_2D, 0, rgba ? GL_RGBA8 : GL_R8, width, height, 0, rgba ? GL_RGBA : GL_RED,
               GL_UNSIGNED_BYTE, pixels.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  if (mipmaps) {
    // The smaller levels are computed from level 0, so it must be uploaded first.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  } else {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  }
  return texture;
}

}  // namespace render
