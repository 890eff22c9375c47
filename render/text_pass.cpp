/*
 * Gathers text as triangles and draws them with the distance-field atlas. Layout fills `quads_`,
 * `emit` turns those into `vertices_` and empties `quads_`, and `draw` sends the vertices and
 * empties them in turn. World labels do the first two steps in `add`; UI text splits them into
 * `lay_out` and `add_laid_out`, so a caller can drop unseen text or draw the pending run in
 * between. Only one laid-out text is held at a time, so `add_laid_out` must come before the next
 * `lay_out` or `add`.
 */
#include "render/text_pass.hpp"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>
#include <span>
#include <utility>

#include <glm/gtc/type_ptr.hpp>

namespace render {

engine::Result<TextPass> TextPass::create(GlApi api, SdfFont font) {
  auto program = ShaderProgram::build(api, "text.vert", "text.frag");
  if (!program) return engine::Error{program.error()};
  TextPass pass(std::move(font));
  pass.program_ = std::move(program.value());
  const ShaderProgram& p = pass.program_;
  pass.view_projection_ = p.uniform("u_view_projection");
  pass.camera_position_ = p.uniform("u_camera_position");
  pass.atlas_uniform_ = p.uniform("u_atlas");
  pass.fog_colour_ = p.uniform("u_fog_colour");
  pass.fog_ = p.uniform("u_fog");
  pass.near_fade_ = p.uniform("u_near_fade");
  // Reads the atlas from the font already moved into the pass. The font stays there afterwards
  // because layout and outline styles need its metrics.
  pass.atlas_ = GpuTexture::upload(pass.font_.atlas_width(), pass.font_.atlas_height(), GpuTexture::Format::r8,
                                   pass.font_.atlas(), false);

  pass.triangles_ = TriangleStream::create(sizeof(Vertex), {{0, 3, offsetof(Vertex, position)},
                                                           {1, 2, offsetof(Vertex, uv)},
                                                           {2, 4, offsetof(Vertex, colour)},
                                                           {3, 4, offsetof(Vertex, outline_colour)},
                                                           {4, 1, offsetof(Vertex, outline)}});
  return pass;
}

TextPass::Style TextPass::style(Vec4 colour, Vec4 outline_colour, float outline_fraction) const {
  if (outline_fraction <= 0.0f || outline_colour.w <= 0.0f) {
    // Without an outline the rim fades in the fill colour, not toward black.
    return {colour, Vec4(Vec3(colour), 0.0f), 0.0f};
  }
  // The outline is a fraction of the line height, turned into font pixels and capped at what the
  // font allows. With a line height of 48 and a maximum of 4, a fraction of 0.1 gives 4.8, cut to
  // 4, which is then scaled to distance-field units.
  const float pixels = std::min(outline_fraction * font_.line_height(), font_.max_outline());
  return {colour, outline_colour, pixels * font_.distance_per_pixel()};
}

// `place` maps a point of the layout plane, y down, to a vertex position, which lets labels,
// billboards and UI text share this code.
template <class Place>
void TextPass::emit(const Style& s, Place place) {
  for (const GlyphQuad& q : quads_) {
    const Vertex corners[4] = {
        {place(q.min), {q.uv.x, q.uv.y}, s.colour, s.outline_colour, s.outline},
        {place({q.max.x, q.min.y}), {q.uv.z, q.uv.y}, s.colour, s.outline_colour, s.outline},
        {place(q.max), {q.uv.z, q.uv.w}, s.colour, s.outline_colour, s.outline},
        {place({q.min.x, q.max.y}), {q.uv.x, q.uv.w}, s.colour, s.outline_colour, s.outline},
    };
    // Two triangles that share the diagonal from the top-left corner to the bottom-right one.
    for (int i : {0, 1, 2, 0, 2, 3}) vertices_.push_back(corners[i]);
  }
  quads_.clear();
}

void TextPass::add(const engine::TextItem& text, const CameraUniforms& camera) {
  // The empty box makes the alignment work around the label's own origin.
  layout_text(font_, text.text, text.size, text.alignment, {}, quads_);
  const Style s = style(text.color, text.outline_color, text.outline);
  // Layout runs y down; the label's plane has y up.
  if (text.billboard) {
    const Vec3 origin(text.world[3]);
    // The lengths of the world matrix's axes keep the label's scale, while its rotation gives way
    // to the camera's axes.
    const Vec3 right = camera.right * glm::length(Vec3(text.world[0]));
    const Vec3 up = camera.up * glm::length(Vec3(text.world[1]));
    emit(s, [&](Vec2 p) { return origin + right * p.x - up * p.y; });
  } else {
    const Mat4 plane = facing(text.world, camera.position);
    emit(s, [&](Vec2 p) { return Vec3(plane * Vec4(p.x, -p.y, 0.0f, 1.0f)); });
  }
}

bool TextPass::lay_out(const engine::UiText& text, const engine::Rect& area) {
  // Drops what an earlier `lay_out` may have left if its text was never added; `layout_text` only
  // appends.
  quads_.clear();
  const bool outlined = text.outline > 0.0f && text.outline_color.w > 0.0f;
  if (!(text.color.w > 0.0f) && !outlined) return false;
  // A glyph's quad holds its whole distance field, outline included.
  layout_text(font_, text.text, text.font_size, text.alignment, text.rect, quads_);
  // One visible glyph keeps the whole text, glyphs outside `area` included.
  const bool seen = std::any_of(quads_.begin(), quads_.end(), [&](const GlyphQuad& q) {
    return area.overlaps(engine::Rect::between(q.min, q.max));
  });
  if (!seen) quads_.clear();
  return seen;
}

void TextPass::add_laid_out(const engine::UiText& text) {
  emit(style(text.color, text.outline_color, text.outline), [](Vec2 p) { return Vec3(p, 0.0f); });
}

void TextPass::draw(const CameraUniforms& camera) {
  if (vertices_.empty()) return;
  program_.use();
  glUniformMatrix4fv(view_projection_, 1, GL_FALSE, glm::value_ptr(camera.view_projection));
  glUniform3fv(camera_position_, 1, glm::value_ptr(camera.position));
  glUniform3fv(fog_colour_, 1, glm::value_ptr(camera.fog_colour));
  glUniform2fv(fog_, 1, glm::value_ptr(camera.fog));
  glUniform2fv(near_fade_, 1, glm::value_ptr(camera.near_fade));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, atlas_.id());
  glUniform1i(atlas_uniform_, 0);
  triangles_.draw(std::span<const Vertex>(vertices_));
  // Emptying the vector keeps its storage, so later runs of similar size need no new allocation.
  vertices_.clear();
}

}  // namespace render
