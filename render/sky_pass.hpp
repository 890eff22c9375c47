#pragma once
// The sky: a vertical gradient from the horizon colour to the top colour, and below the horizon
// the sky's sea and islands, drawn behind everything a camera's opaque meshes left uncovered.
#include "engine/core/result.hpp"
#include "render/camera_uniforms.hpp"
#include "render/gl_api.hpp"
#include "render/gl_object.hpp"
#include "render/shader_program.hpp"

namespace render {

class SkyPass {
 public:
  static engine::Result<SkyPass> create(GlApi api);

  void draw(const CameraUniforms& camera, const engine::Sky& sky);

 private:
  SkyPass() = default;
  ShaderProgram program_;
  int inverse_view_projection_ = -1, top_ = -1, horizon_ = -1, sea_ = -1, viewer_ = -1, land_ = -1;
  GlVertexArray vertex_array_;  // core profiles draw nothing without one
};

}  // namespace render
