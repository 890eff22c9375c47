#pragma once
// An OpenGL context without a window: surfaceless EGL (Mesa's llvmpipe in CI and headless
// runs, no X needed) drawing into a framebuffer of a fixed size, RGBA8 colour and 24-bit depth.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/result.hpp"
#include "render/gl_api.hpp"

namespace platform {

class OffscreenGl {
 public:
  // Fails with one line when no EGL device opens or the driver lacks the version asked for.
  static engine::Result<std::unique_ptr<OffscreenGl>> open(render::GlApi api, int width, int height);
  ~OffscreenGl();
  OffscreenGl(const OffscreenGl&) = delete;
  OffscreenGl& operator=(const OffscreenGl&) = delete;

  render::GlApi api() const { return api_; }
  int width() const { return width_; }
  int height() const { return height_; }

  // Makes the context current with the framebuffer bound for drawing.
  void bind();
  // RGBA8 rows from the top, width * height * 4 bytes; waits for the drawing to finish.
  std::vector<std::uint8_t> read_pixels();
  // One pixel, y from the top: the cheap way to wait for a frame.
  std::array<std::uint8_t, 4> read_pixel(int x, int y);

 private:
  struct Egl;
  OffscreenGl(render::GlApi api, int width, int height);

  render::GlApi api_;
  int width_;
  int height_;
  std::unique_ptr<Egl> egl_;
  unsigned framebuffer_ = 0;
  unsigned colour_ = 0;
  unsigned depth_ = 0;
};

}  // namespace platform
