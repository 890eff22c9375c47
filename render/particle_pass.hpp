#pragma once
// Particle batches as camera-facing quads, one instanced call per batch.
#include "engine/core/result.hpp"
#include "engine/view/render_frame.hpp"
#include "render/camera_uniforms.hpp"
#include "render/gl_api.hpp"
#include "render/gpu_assets.hpp"
#include "render/shader_program.hpp"
#include "render/stream_buffer.hpp"
#include "render/vertex_layout.hpp"

namespace render {

class ParticlePass {
 public:
  static engine::Result<ParticlePass> create(GlApi api);

  // Leaves blending to additive or alpha as the batch asks.
  void draw(const engine::ParticleBatch& batch, const CameraUniforms& camera, const engine::ViewAssets& assets,
            GpuAssets& gpu);

 private:
  ParticlePass() = default;
  ShaderProgram program_;
  int view_projection_ = -1, camera_position_ = -1, camera_right_ = -1, camera_up_ = -1, texture_ = -1,
      fog_colour_ = -1, fog_ = -1;
  StreamBuffer instances_;
  InstancedShape quad_;
};

}  // namespace render
