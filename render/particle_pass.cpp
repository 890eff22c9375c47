/*
 * Draws each particle batch as instances of one unit quad, which the vertex shader is given the
 * camera's right and up axes to orient. The vertex array is laid out once in create; draw then
 * sets the uniforms, picks the blend mode, refills the instance buffer and issues a single call.
 * The blend function is left as the batch set it, so whatever draws next must choose its own.
 */
#include "render/particle_pass.hpp"

#include <epoxy/gl.h>

#include <cstddef>
#include <utility>

#include <glm/gtc/type_ptr.hpp>

namespace render {
namespace {

// Centred on the origin with sides of 1, in the order bottom-left, bottom-right, top-left,
// top-right, if y points up.
constexpr float k_corners[] = {-0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f};  // a triangle strip

}  // namespace

engine::Result<ParticlePass> ParticlePass::create(GlApi api) {
  auto program = ShaderProgram::build(api, "particle.vert", "particle.frag");
  if (!program) return engine::Error{program.error()};
  ParticlePass pass;
  pass.program_ = std::move(program.value());
  const ShaderProgram& p = pass.program_;
  pass.view_projection_ = p.uniform("u_view_projection");
  pass.camera_position_ = p.uniform("u_camera_position");
  pass.camera_right_ = p.uniform("u_camera_right");
  pass.camera_up_ = p.uniform("u_camera_up");
  pass.texture_ = p.uniform("u_texture");
  pass.fog_colour_ = p.uniform("u_fog_colour");
  pass.fog_ = p.uniform("u_fog");
  // The stream buffer comes first because the quad's layout needs its id.
  pass.instances_ = StreamBuffer::create();
  pass.quad_ = instanced_shape(k_corners, 2, pass.instances_.id(), sizeof(engine::ParticleQuad),
                               {{1, 4, offsetof(engine::ParticleQuad, position)},
                                {2, 4, offsetof(engine::ParticleQuad, color)}});
  return pass;
}

void ParticlePass::draw(const engine::ParticleBatch& batch, const CameraUniforms& camera,
                        const engine::ViewAssets& assets, GpuAssets& gpu) {
  if (batch.quads.empty()) return;
  program_.use();
  glUniformMatrix4fv(view_projection_, 1, GL_FALSE, glm::value_ptr(camera.view_projection));
  glUniform3fv(camera_position_, 1, glm::value_ptr(camera.position));
  glUniform3fv(camera_right_, 1, glm::value_ptr(camera.right));
  glUniform3fv(camera_up_, 1, glm::value_ptr(camera.up));
  glUniform3fv(fog_colour_, 1, glm::value_ptr(camera.fog_colour));
  glUniform2fv(fog_, 1, glm::value_ptr(camera.fog));
  glActiveTexture(GL_TEXTURE0);
  // A batch with no usable texture gets the soft dot, so the shader has a picture to sample in
  // either case.
  glBindTexture(GL_TEXTURE_2D, gpu.texture(batch.texture, assets, gpu.soft_dot()));
  glUniform1i(texture_, 0);
  if (batch.additive) {
    // Adds light in proportion to the source alpha and keeps the destination alpha as it was.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
  } else {
    // Alpha has its own factors so that coverage accumulates: 0.25 drawn over 0.5 gives 0.25 + 0.5
    // * 0.75 = 0.625. With the colour factors it would be 0.0625 + 0.375 = 0.4375, thinning the
    // picture's alpha.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
  glBindVertexArray(quad_.vertex_array.id());
  instances_.upload(std::as_bytes(batch.quads));
  glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(batch.quads.size()));
}

}  // namespace render
