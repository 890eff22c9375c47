#pragma once
// The OpenGL renderer: GL 3.3 core on the desktop, GLES 3.0 on phones and in the browser,
// from the same shaders. Each camera draws its opaque meshes (one instanced call per mesh and
// material), then the sky where they left gaps, then the blob shadows (one call per mesh and
// material again), then the other blended things back to front (transparent meshes, world
// labels) and its particles; the UI comes last. Cameras that draw into a picture the UI shows go
// before all others.
// It draws into whatever framebuffer is bound, sized as the frame's target says.
#include <filesystem>
#include <memory>

#include "engine/core/result.hpp"
#include "engine/view/renderer.hpp"
#include "render/gl_api.hpp"

namespace render {

struct CameraUniforms;
struct MeshBatch;

struct FrameStats {
  int draw_calls = 0;
  int instances = 0;
};

class GlRenderer final : public engine::Renderer {
 public:
  // Needs a current context of `api`; fails on a shader the driver refuses or a bad font file.
  static engine::Result<std::unique_ptr<GlRenderer>> create(GlApi api, const std::filesystem::path& font_file);
  ~GlRenderer() override;

  void draw(const engine::RenderFrame& frame, const engine::ViewAssets& assets) override;
  const FrameStats& last_frame() const { return stats_; }
  // What the screen is cleared to before its cameras draw: opaque black unless a tool wants the
  // picture's background transparent.
  void set_clear_colour(engine::Vec4 colour) { clear_colour_ = colour; }

 private:
  struct Passes;
  explicit GlRenderer(std::unique_ptr<Passes> passes);
  // `surface`: the whole of what is drawn into, the screen or a camera's picture.
  void draw_camera(const engine::RenderFrame& frame, const engine::CameraView& camera,
                   const engine::Viewport& surface, const engine::ViewAssets& assets);
  void draw_meshes(const MeshBatch& batch, const CameraUniforms& camera, const engine::LightView& light,
                   const engine::ViewAssets& assets);

  std::unique_ptr<Passes> passes_;
  FrameStats stats_;
  engine::Vec4 clear_colour_{0.0f, 0.0f, 0.0f, 1.0f};
};

}  // namespace render
