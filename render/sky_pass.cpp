/*
 * Builds the sky program and looks up its uniforms once, then draws the sky as a single triangle.
 * Depth, blend and viewport state are not touched, so whatever the caller has set applies.
 */
#include "render/sky_pass.hpp"

#include <epoxy/gl.h>

#include <utility>

#include <glm/gtc/type_ptr.hpp>

namespace render {

engine::Result<SkyPass> SkyPass::create(GlApi api) {
  auto program = ShaderProgram::build(api, "sky.vert", "sky.frag");
  if (!program) return engine::Error{program.error()};
  SkyPass pass;
  pass.program_ = std::move(program.value());
  pass.inverse_view_projection_ = pass.program_.uniform("u_inverse_view_projection");
  pass.top_ = pass.program_.uniform("u_top");
  pass.horizon_ = pass.program_.uniform("u_horizon");
  pass.vertex_array_ = GlVertexArray::generate();
  return pass;
}

void SkyPass::draw(const CameraUniforms& camera, const engine::Sky& sky) {
  program_.use();
  glUniformMatrix4fv(inverse_view_projection_, 1, GL_FALSE, glm::value_ptr(camera.sky_inverse));
  glUniform3fv(top_, 1, glm::value_ptr(sky.top));
  glUniform3fv(horizon_, 1, glm::value_ptr(sky.horizon));
  // This vertex array has no attributes set up, so the three vertices reach the shader differing
  // only by their index.
  glBindVertexArray(vertex_array_.id());
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace render
