#pragma once
// The UI over everything, in canvas order: coloured, textured quads and text, each run of one
// texture and clip rectangle one draw call.
#include <vector>

#include "engine/core/result.hpp"
#include "engine/view/render_frame.hpp"
#include "render/gl_api.hpp"
#include "render/gpu_assets.hpp"
#include "render/shader_program.hpp"
#include "render/text_pass.hpp"
#include "render/triangle_stream.hpp"

namespace render {

class UiPass {
 public:
  static engine::Result<UiPass> create(GlApi api);

  // Returns the number of draw calls.
  int draw(const engine::RenderFrame& frame, const engine::ViewAssets& assets, GpuAssets& gpu, TextPass& text);

 private:
  struct Vertex {
    Vec2 position;
    Vec2 uv;
    Vec4 colour;
  };
  struct Run {
    engine::UiItem::Kind kind = engine::UiItem::Kind::quad;
    unsigned texture = 0;
    bool clipped = false;
    engine::Rect clip;
  };
  UiPass() = default;
  // A camera's picture keeps its rows bottom first.
  void add_quad(const engine::UiQuad& quad, bool bottom_row_first);
  int flush(const Run& run, const engine::Viewport& target, TextPass& text);

  ShaderProgram program_;
  int target_size_ = -1, texture_ = -1;
  TriangleStream triangles_;
  std::vector<Vertex> vertices_;
};

}  // namespace render
