/*
 * Draws one frame by running the passes in a fixed order over shared OpenGL state. draw() frees
 * released assets, fills the cameras' pictures, then the screen, and ends with the UI. For each
 * camera, draw_camera() builds the draw list, uploads its instances once and walks the batches,
 * which draw_meshes() may split for the pacer. The passes share one asset cache and one draw list
 * that is rebuilt per camera, so a camera's batches must be drawn before the next camera starts.
 * Depth, blend and cull state carries over from step to step.
 */
#include "render/gl_renderer.hpp"

#include <epoxy/gl.h>

#include <cstdint>
#include <string_view>
#include <utility>

#include "render/camera_uniforms.hpp"
#include "render/draw_list.hpp"
#include "render/gpu_assets.hpp"
#include "render/mesh_pass.hpp"
#include "render/particle_pass.hpp"
#include "render/sky_pass.hpp"
#include "render/submit_pacer.hpp"
#include "render/text_pass.hpp"
#include "render/ui_pass.hpp"

namespace render {
namespace {

void set_viewport(const engine::Viewport& v, const engine::Viewport& target) {
  // The engine counts rows from the top, OpenGL from the bottom.
  const int y = target.height - v.y - v.height;
  // In a target 600 high, a viewport at row 100 and 200 high starts 300 rows from the bottom.
  glViewport(v.x, y, v.width, v.height);
  glScissor(v.x, y, v.width, v.height);
}

void blend_alpha() {
  glEnable(GL_BLEND);
  // Destination alpha stays opaque, so a screenshot has no holes where glass was drawn.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

std::string_view renderer_name() {
  // glGetString gives null on an error, and a string_view must not be built from null.
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name ? name : "";
}

}  // namespace

// Defined here so that the header needs none of the pass headers; the destructor is defaulted
// below for the same reason, as unique_ptr needs the complete type to delete it.
struct GlRenderer::Passes {
  GpuAssets gpu;
  MeshPass meshes;
  SkyPass sky;
  ParticlePass particles;
  TextPass text;
  UiPass ui;
  DrawList list;
  SubmitPacer pacer;
};

engine::Result<std::unique_ptr<GlRenderer>> GlRenderer::create(GlApi api, const std::filesystem::path& font_file) {
  auto font = SdfFont::load(font_file);
  if (!font) return engine::Error{font.error()};
  auto meshes = MeshPass::create(api);
  if (!meshes) return engine::Error{meshes.error()};
  auto sky = SkyPass::create(api);
  if (!sky) return engine::Error{sky.error()};
  auto particles = ParticlePass::create(api);
  if (!particles) return engine::Error{particles.error()};
  auto text = TextPass::create(api, std::move(font.value()));
  if (!text) return engine::Error{text.error()};
  auto ui = UiPass::create(api);
  if (!ui) return engine::Error{ui.error()};
  // Aggregate initialisation, so the values must stay in the member order of Passes.
  auto passes = std::unique_ptr<Passes>(new Passes{GpuAssets(), std::move(meshes.value()), std::move(sky.value()),
                                                   std::move(particles.value()), std::move(text.value()),
                                                   std::move(ui.value()), DrawList(),
                                                   SubmitPacer::for_driver(renderer_name())});
  return std::unique_ptr<GlRenderer>(new GlRenderer(std::move(passes)));
}

GlRenderer::GlRenderer(std::unique_ptr<Passes> passes) : passes_(std::move(passes)) {}
GlRenderer::~GlRenderer() = default;

void GlRenderer::draw(const engine::RenderFrame& frame, const engine::ViewAssets& assets) {
  stats_ = {};
  // Comes before the size check, so released assets are freed even in a frame with nothing to draw
  // into.
  passes_->gpu.release(frame.released);
  passes_->list.forget(frame.released.meshes);
  const engine::Viewport& target = frame.target;
  if (target.width <= 0 || target.height <= 0) return;
  // Left-handed meshes wind clockwise seen from the front, and the projection keeps x and y.
  glFrontFace(GL_CW);
  glCullFace(GL_BACK);
  // glClear obeys the scissor box and the write masks, so these are reset before the first clear
  // in case something else left them narrowed.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

  // Pictures the UI shows first, each from a transparent start, then the screen.
  GLint screen = 0;
  // The caller's framebuffer need not be 0, so its name is kept and bound again once the pictures
  // are done.
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &screen);
  for (const engine::CameraView& camera : frame.cameras) {
    if (!camera.target) continue;
    const GpuRenderTarget* picture = passes_->gpu.target(camera.target, assets);
    if (!picture) continue;
    glBindFramebuffer(GL_FRAMEBUFFER, picture->framebuffer());
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, camera.viewport.width, camera.viewport.height);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    draw_camera(frame, camera, camera.viewport, assets);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(screen));

  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, target.width, target.height);
  glClearColor(clear_colour_.x, clear_colour_.y, clear_colour_.z, clear_colour_.w);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  for (const engine::CameraView& camera : frame.cameras)
    if (!camera.target) draw_camera(frame, camera, target, assets);

  glViewport(0, 0, target.width, target.height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  blend_alpha();
  stats_.draw_calls += passes_->ui.draw(frame, assets, passes_->gpu, passes_->text);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

void GlRenderer::draw_camera(const engine::RenderFrame& frame, const engine::CameraView& camera,
                             const engine::Viewport& surface, const engine::ViewAssets& assets) {
  Passes& p = *passes_;
  // A viewport without a positive width and height means the whole surface.
  const engine::Viewport viewport = camera.viewport.width > 0 && camera.viewport.height > 0 ? camera.viewport : surface;
  set_viewport(viewport, surface);
  // Every camera starts from a clear depth buffer, so overlay cameras draw over the ones before.
  glEnable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  // The scissor box limits this clear to the camera's own viewport, so cameras side by side keep
  // each other's depth.
  glClear(GL_DEPTH_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);

  const CameraUniforms u = camera_uniforms(camera);
  p.list.build(frame, camera, assets);
  p.meshes.upload_instances(p.list.instances);
  stats_.instances += static_cast<int>(p.list.instances.size());

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDisable(GL_BLEND);
  for (const MeshBatch& batch : p.list.opaque) draw_meshes(batch, u, frame.light, assets);

  // From here on things are still tested against the opaque depth but write none, so blended items
  // do not hide one another.
  glDepthMask(GL_FALSE);
  // With GL_LESS a fragment at the cleared depth of 1 would fail; GL_LEQUAL lets it pass where no
  // mesh was drawn.
  if (camera.clear) {
    // Drawn after the opaque meshes, the sky fills only the pixels they left.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    stats_.draw_calls += p.sky.draw(u, camera.sky);
    glDepthFunc(GL_LESS);
  }

  blend_alpha();
  for (const MeshBatch& batch : p.list.shadows) draw_meshes(batch, u, frame.light, assets);
  for (std::size_t i = 0; i < p.list.blended.size(); ++i) {
    const BlendedDraw& d = p.list.blended[i];
    if (d.kind == BlendedDraw::Kind::meshes) {
      draw_meshes(p.list.blended_batches[d.index], u, frame.light, assets);
      continue;
    }
    // Neighbouring labels share one draw.
    glDisable(GL_CULL_FACE);
    // Labels are collected until the run ends, so text, text, mesh, text makes two text draws with
    // the mesh between them in the right order. Culling is switched off for each label because a
    // mesh drawn just before may have switched it on.
    p.text.add(frame.texts[d.index], u);
    const bool last_of_run = i + 1 == p.list.blended.size() || p.list.blended[i + 1].kind != BlendedDraw::Kind::text;
    if (last_of_run) {
      p.text.draw(u);
      ++stats_.draw_calls;
    }
  }

  glDisable(GL_CULL_FACE);
  for (const engine::ParticleBatch& batch : frame.particles) {
    if (batch.quads.empty() || !in_layer_mask(batch.layer, camera.layer_mask)) continue;
    p.particles.draw(batch, u, assets, p.gpu);
    ++stats_.draw_calls;
  }
  blend_alpha();
  // Must be on again before returning: draw() clears the depth of the next picture or the screen
  // without setting the mask itself, and a masked clear would do nothing.
  glDepthMask(GL_TRUE);
}

// A big batch goes in pieces, so the pacer can flush between them.
void GlRenderer::draw_meshes(const MeshBatch& batch, const CameraUniforms& camera, const engine::LightView& light,
                             const engine::ViewAssets& assets) {
  Passes& p = *passes_;
  const auto triangles = static_cast<std::uint32_t>(batch.mesh_data->indices.size() / 3);
  MeshBatch part = batch;
  // With 1000 instances and pieces of at most 400, the parts start at 0, 400 and 800 past the
  // batch's first and hold 400, 400 and 200. The pacer has to return at least 1, or the loop would
  // never end.
  for (std::uint32_t done = 0; done < batch.count; done += part.count) {
    part.first = batch.first + done;
    part.count = p.pacer.instances_per_draw(triangles, batch.count - done);
    p.meshes.draw(part, camera, light, assets, p.gpu);
    ++stats_.draw_calls;
    // Widened before multiplying, since 3 million triangles times 2000 instances exceeds 32 bits.
    if (p.pacer.submitted(std::uint64_t{triangles} * part.count)) glFlush();
  }
}

}  // namespace render
