#pragma once
// Text in the signed-distance-field font: world labels (fixed in their plane or turned to the
// camera) and UI text, gathered as glyph quads and drawn in one call per run.
#include <vector>

#include "engine/core/result.hpp"
#include "engine/view/render_frame.hpp"
#include "render/camera_uniforms.hpp"
#include "render/gl_api.hpp"
#include "render/gpu_texture.hpp"
#include "render/sdf_font.hpp"
#include "render/shader_program.hpp"
#include "render/text_layout.hpp"
#include "render/triangle_stream.hpp"

namespace render {

class TextPass {
 public:
  static engine::Result<TextPass> create(GlApi api, SdfFont font);

  void add(const engine::TextItem& text, const CameraUniforms& camera);
  // Lays UI text out for add_laid_out. False, with nothing kept, when no glyph of it would be seen
  // inside `area` (pixels): it lies wholly outside, or neither its fill nor its outline has any
  // alpha.
  bool lay_out(const engine::UiText& text, const engine::Rect& area);
  // Adds the glyphs lay_out kept, in `text`'s style.
  void add_laid_out(const engine::UiText& text);
  // Draws what was added since the last draw, then forgets it. For UI text, `camera` maps
  // pixels to clip space and has no fog.
  void draw(const CameraUniforms& camera);
  bool empty() const { return vertices_.empty(); }

 private:
  struct Vertex {
    Vec3 position;
    Vec2 uv;
    Vec4 colour;
    Vec4 outline_colour;
    float outline;
  };
  struct Style {
    Vec4 colour, outline_colour;
    float outline;  // distance-field units
  };
  explicit TextPass(SdfFont font) : font_(std::move(font)) {}
  Style style(Vec4 colour, Vec4 outline_colour, float outline_fraction) const;
  template <class Place>
  void emit(const Style& style, Place place);

  SdfFont font_;
  ShaderProgram program_;
  GpuTexture atlas_;
  int view_projection_ = -1, camera_position_ = -1, atlas_uniform_ = -1, fog_colour_ = -1, fog_ = -1, near_fade_ = -1;
  TriangleStream triangles_;
  std::vector<GlyphQuad> quads_;
  std::vector<Vertex> vertices_;
};

}  // namespace render
