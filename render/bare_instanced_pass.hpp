#pragma once
// The floor a frame's cost is measured against: unit cubes in one instanced call, one flat
// colour, no light, fog or texture.
#include <span>

#include "engine/core/result.hpp"
#include "engine/view/render_frame.hpp"
#include "render/gl_api.hpp"
#include "render/math.hpp"
#include "render/shader_program.hpp"
#include "render/vertex_layout.hpp"

namespace render {

class BareInstancedPass {
 public:
  static engine::Result<BareInstancedPass> create(GlApi api);

  // Clears `target` of the bound framebuffer to `clear`, uploads the cubes and draws them with
  // depth test. `view_projection` maps to OpenGL's clip space; each cube is a centre (xyz)
  // and edge length (w).
  void draw(const engine::Viewport& target, Vec4 clear, const Mat4& view_projection, std::span<const Vec4> cubes,
            Vec4 colour);

 private:
  BareInstancedPass() = default;
  ShaderProgram program_;
  int view_projection_ = -1, colour_ = -1;
  GlBuffer instances_;
  InstancedShape cube_;
  GlBuffer indices_;
};

}  // namespace render
