/*
 * Draws a frame's UI items in their given order, merging neighbours that can share a draw call.
 * `draw` skips items that cannot show, works out each remaining item's texture, and calls `flush`
 * whenever kind, texture or clip differs from the current run. Quads wait in `vertices_` and text
 * waits in the `TextPass`, so a run must be flushed before the first item of the next one is
 * added. Reordering items to get longer runs would change what covers what.
 */
#include "render/ui_pass.hpp"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>
#include <utility>

#include <glm/common.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace render {
namespace {

// Text ignores the texture, as it is drawn from the font's atlas. The clip rectangles count only
// when both sides are clipped.
bool same_run(const engine::UiItem& item, unsigned texture, const auto& run) {
  return item.kind == run.kind && (item.kind == engine::UiItem::Kind::text || texture == run.texture) &&
         item.clipped == run.clipped && (!item.clipped || item.clip == run.clip);
}

// Pixels (origin top-left, y down) to clip space for the text shader, which has no fog here.
CameraUniforms pixel_camera(const engine::Viewport& target) {
  // On an 800 by 600 target, x 0 and 800 land at -1 and 1, and y 0 and 600 at 1 and -1. The
  // negative y scale does the flip from y down to y up.
  CameraUniforms u;
  u.view_projection = Mat4(1.0f);
  u.view_projection[0][0] = 2.0f / static_cast<float>(target.width);
  u.view_projection[1][1] = -2.0f / static_cast<float>(target.height);
  u.view_projection[3][0] = -1.0f;
  u.view_projection[3][1] = 1.0f;
  u.fog = Vec2(0.0f);
  return u;
}

// Where an item can show: the target, narrowed to its clip.
engine::Rect visible_area(const engine::UiItem& item, const engine::Viewport& target) {
  const engine::Rect area{0.0f, 0.0f, static_cast<float>(target.width), static_cast<float>(target.height)};
  return item.clipped ? engine::intersect(area, item.clip) : area;
}

// Tests the box around the corners, since a quad may be turned. A turned quad whose box alone
// touches the area is still drawn, which costs a call but hides nothing.
bool quad_shows(const engine::UiQuad& q, const engine::Rect& area) {
  if (!(q.color.w > 0.0f)) return false;
  Vec2 low = q.corners[0], high = q.corners[0];
  for (const Vec2& c : q.corners) {
    low = glm::min(low, c);
    high = glm::max(high, c);
  }
  return area.overlaps(engine::Rect::between(low, high));
}

}  // namespace

engine::Result<UiPass> UiPass::create(GlApi api) {
  auto program = ShaderProgram::build(api, "ui.vert", "ui.frag");
  if (!program) return engine::Error{program.error()};
  UiPass pass;
  pass.program_ = std::move(program.value());
  pass.target_size_ = pass.program_.uniform("u_target_size");
  pass.texture_ = pass.program_.uniform("u_texture");
  pass.triangles_ = TriangleStream::create(
      sizeof(Vertex), {{0, 2, offsetof(Vertex, position)}, {1, 2, offsetof(Vertex, uv)}, {2, 4, offsetof(Vertex, colour)}});
  return pass;
}

void UiPass::add_quad(const engine::UiQuad& q, bool bottom_row_first) {
  // Flips v for pictures stored bottom row first: a top edge at 0.25 is read at 0.75.
  const float top = bottom_row_first ? 1.0f - q.uv.y : q.uv.y;
  const float bottom = bottom_row_first ? 1.0f - q.uv.w : q.uv.w;
  const Vec2 uvs[4] = {{q.uv.x, top}, {q.uv.z, top}, {q.uv.z, bottom}, {q.uv.x, bottom}};
  for (int i : {0, 1, 2, 0, 2, 3}) {
    vertices_.push_back({q.corners[static_cast<std::size_t>(i)], uvs[i], q.color});
  }
}

int UiPass::flush(const Run& run, const engine::Viewport& target, TextPass& text) {
  if (run.clipped) {
    // Rounds outward, so pixels the clip covers only in part are kept.
    const int x0 = static_cast<int>(std::floor(run.clip.x));
    const int y0 = static_cast<int>(std::floor(run.clip.y));
    const int x1 = static_cast<int>(std::ceil(run.clip.x + run.clip.width));
    const int y1 = static_cast<int>(std::ceil(run.clip.y + run.clip.height));
    glEnable(GL_SCISSOR_TEST);
    // OpenGL counts scissor rows from the bottom: on a target 600 high, a clip from y 100 to 150
    // starts at row 450. Sizes are held at zero or more because a negative one is a GL error.
    glScissor(x0, target.height - y1, std::max(x1 - x0, 0), std::max(y1 - y0, 0));
  } else {
    // An earlier run may have left the scissor test on.
    glDisable(GL_SCISSOR_TEST);
  }
  if (run.kind == engine::UiItem::Kind::text) {
    if (text.empty()) return 0;
    text.draw(pixel_camera(target));
    return 1;
  }
  if (vertices_.empty()) return 0;
  program_.use();
  glUniform2f(target_size_, static_cast<float>(target.width), static_cast<float>(target.height));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, run.texture);
  glUniform1i(texture_, 0);
  triangles_.draw(std::span<const Vertex>(vertices_));
  vertices_.clear();
  return 1;
}

int UiPass::draw(const engine::RenderFrame& frame, const engine::ViewAssets& assets, GpuAssets& gpu, TextPass& text) {
  int calls = 0;
  // Starts as an empty quad run, so flushing it at the first change draws nothing and counts 0.
  Run run;
  for (const engine::UiItem& item : frame.ui) {
    const bool is_text = item.kind == engine::UiItem::Kind::text;
    // Buttons slid off the screen and transparent hit areas would each still cost a draw, as
    // they break runs.
    const engine::Rect area = visible_area(item, frame.target);
    // For text this also leaves the glyphs waiting in `text`. The flush below does not disturb
    // them, because drawing empties only the vertices.
    if (is_text ? !text.lay_out(item.text, area) : !quad_shows(item.quad, area)) continue;
    // A camera's picture takes precedence over the quad's texture, which is used only when there
    // is no picture.
    const GpuRenderTarget* picture = is_text || !item.quad.target ? nullptr : gpu.target(item.quad.target, assets);
    const unsigned texture = is_text    ? 0
                             : picture ? picture->texture()
                                       : gpu.texture(item.quad.texture, assets, gpu.white());
    if (!same_run(item, texture, run)) {
      calls += flush(run, frame.target, text);
      run = {item.kind, texture, item.clipped, item.clip};
    }
    if (is_text) {
      text.add_laid_out(item.text);
    } else {
      add_quad(item.quad, picture != nullptr);
    }
  }
  // The last run has no following item to trigger its flush.
  calls += flush(run, frame.target, text);
  // Later drawing must not inherit the last run's clip.
  glDisable(GL_SCISSOR_TEST);
  return calls;
}

}  // namespace render
