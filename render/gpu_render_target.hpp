#pragma once
// A picture a camera draws into: a colour texture the UI samples and a depth buffer, in one
// framebuffer. GL keeps its rows bottom first, so the UI flips it when it shows it.
#include "render/gl_object.hpp"

namespace render {

class GpuRenderTarget {
 public:
  // An incomplete framebuffer (a size the driver refuses) gives a target nothing is drawn into.
  static GpuRenderTarget create(int width, int height);

  unsigned framebuffer() const { return framebuffer_.id(); }
  unsigned texture() const { return colour_.id(); }
  bool complete() const { return complete_; }

 private:
  GlFramebuffer framebuffer_;
  GlTexture colour_;
  GlRenderbuffer depth_;
  bool complete_ = false;
};

}  // namespace render
