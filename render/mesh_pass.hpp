#pragma once
// Draws a camera's mesh batches, one instanced call each, with the program variant the
// material asks for (lit, unlit or blob shadow; textured or not).
#include <array>
#include <span>

#include "engine/core/result.hpp"
#include "render/camera_uniforms.hpp"
#include "render/draw_list.hpp"
#include "render/gl_api.hpp"
#include "render/gpu_assets.hpp"
#include "render/shader_program.hpp"
#include "render/stream_buffer.hpp"

namespace render {

class MeshPass {
 public:
  static engine::Result<MeshPass> create(GlApi api);

  // Once per camera, before its batches.
  void upload_instances(std::span<const Instance> instances);
  void draw(const MeshBatch& batch, const CameraUniforms& camera, const engine::LightView& light,
            const engine::ViewAssets& assets, GpuAssets& gpu);

 private:
  struct Variant {
    ShaderProgram program;
    int view_projection, camera_position, colour, light_direction, light_colour, ambient, texture, fog_colour, fog, near_fade;
  };
  static constexpr int k_shadings = 3;
  MeshPass() = default;
  std::array<Variant, k_shadings * 2> variants_;
  StreamBuffer instances_;
};

}  // namespace render
