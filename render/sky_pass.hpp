#pragma once
// The sky: a vertical gradient from the horizon colour to the top colour, the sky's sea below the
// horizon and its islands on it, drawn behind everything a camera's opaque meshes left uncovered.
#include "engine/core/result.hpp"
#include "render/camera_uniforms.hpp"
#include "render/gl_api.hpp"
#include "render/gl_object.hpp"
#include "render/shader_program.hpp"

namespace render {

class SkyPass {
 public:
  static engine::Result<SkyPass> create(GlApi api);

  // Returns the draw calls made: the sky, and the islands when it has them.
  int draw(const CameraUniforms& camera, const engine::Sky& sky);

 private:
  SkyPass() = default;
  ShaderProgram program_;
  int inverse_view_projection_ = -1, top_ = -1, horizon_ = -1, sea_ = -1, viewer_ = -1;
  ShaderProgram skyline_;
  int skyline_view_projection_ = -1, skyline_height_ = -1, skyline_facets_ = -1, skyline_land_ = -1, skyline_horizon_ = -1;
  GlVertexArray vertex_array_;  // core profiles draw nothing without one
};

}  // namespace render
