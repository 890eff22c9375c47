#include "render/sky_pass.hpp"

#include <epoxy/gl.h>

#include <algorithm>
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
  pass.sea_ = pass.program_.uniform("u_sea");
  pass.viewer_ = pass.program_.uniform("u_viewer");
  pass.land_ = pass.program_.uniform("u_land");
  pass.vertex_array_ = GlVertexArray::generate();
  return pass;
}

void SkyPass::draw(const CameraUniforms& camera, const engine::Sky& sky) {
  program_.use();
  glUniformMatrix4fv(inverse_view_projection_, 1, GL_FALSE, glm::value_ptr(camera.sky_inverse));
  glUniform3fv(top_, 1, glm::value_ptr(sky.top));
  glUniform3fv(horizon_, 1, glm::value_ptr(sky.horizon));
  const float height = sky.sea ? std::max(camera.position.y - sky.sea_level, 0.0f) : 0.0f;
  glUniform4f(sea_, sky.sea_colour.x, sky.sea_colour.y, sky.sea_colour.z, height);
  glUniform3f(viewer_, camera.position.x, camera.position.z, std::max(sky.sea_haze, 1e-3f));
  glUniform4f(land_, sky.land_colour.x, sky.land_colour.y, sky.land_colour.z, sky.land_height);
  glBindVertexArray(vertex_array_.id());
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace render
