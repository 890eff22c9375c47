/*
 * Paints a camera's backdrop in one or two draw calls: a single three-vertex triangle for sky and
 * sea, then a ring of islands when the sky has land. Neither draw sets up vertex attributes, so
 * the shaders get only uniforms and the vertex's number to place anything. `create` builds both
 * programs and looks their uniforms up once; `draw` sends the values anew each time and relies on
 * one attribute-less vertex array for both calls.
 */
#include "render/sky_pass.hpp"

#include <epoxy/gl.h>

#include <algorithm>
#include <utility>

#include <glm/gtc/type_ptr.hpp>

namespace render {
namespace {

// Round the ring of islands: enough that its hills read as hills, few enough to stay angular.
constexpr GLsizei k_skyline_facets = 192;
// Two ridges, two triangles a facet.
constexpr GLsizei k_skyline_vertices = 2 * k_skyline_facets * 6;

}  // namespace

engine::Result<SkyPass> SkyPass::create(GlApi api) {
  auto program = ShaderProgram::build(api, "sky.vert", "sky.frag");
  if (!program) return engine::Error{program.error()};
  auto skyline = ShaderProgram::build(api, "skyline.vert", "skyline.frag");
  if (!skyline) return engine::Error{skyline.error()};
  SkyPass pass;
  pass.program_ = std::move(program.value());
  pass.inverse_view_projection_ = pass.program_.uniform("u_inverse_view_projection");
  pass.top_ = pass.program_.uniform("u_top");
  pass.horizon_ = pass.program_.uniform("u_horizon");
  pass.sea_ = pass.program_.uniform("u_sea");
  pass.viewer_ = pass.program_.uniform("u_viewer");
  pass.skyline_ = std::move(skyline.value());
  pass.skyline_view_projection_ = pass.skyline_.uniform("u_view_projection");
  pass.skyline_height_ = pass.skyline_.uniform("u_height");
  pass.skyline_facets_ = pass.skyline_.uniform("u_facets");
  pass.skyline_land_ = pass.skyline_.uniform("u_land");
  pass.skyline_horizon_ = pass.skyline_.uniform("u_horizon");
  pass.vertex_array_ = GlVertexArray::generate();
  return pass;
}

int SkyPass::draw(const CameraUniforms& camera, const engine::Sky& sky) {
  program_.use();
  glUniformMatrix4fv(inverse_view_projection_, 1, GL_FALSE, glm::value_ptr(camera.sky_inverse));
  glUniform3fv(top_, 1, glm::value_ptr(sky.top));
  glUniform3fv(horizon_, 1, glm::value_ptr(sky.horizon));
  // Height of the eye above the water, packed into the fourth component of `u_sea`. An eye at y 12
  // over a sea at 2 gives 10; an eye under the surface, or a sky without sea, gives 0.
  const float height = sky.sea ? std::max(camera.position.y - sky.sea_level, 0.0f) : 0.0f;
  glUniform4f(sea_, sky.sea_colour.x, sky.sea_colour.y, sky.sea_colour.z, height);
  // The eye's x and z share a vector with the haze, which is kept at 0.001 or more so the shader
  // never receives zero.
  glUniform3f(viewer_, camera.position.x, camera.position.z, std::max(sky.sea_haze, 1e-3f));
  glBindVertexArray(vertex_array_.id());
  glDrawArrays(GL_TRIANGLES, 0, 3);
  if (sky.land_height <= 0.0f) return 1;

  // At the far plane too; drawn after the sky, with the same depth test, they cover it.
  skyline_.use();
  // The islands take the forward matrix where the sky took its inverse. The vertex array bound for
  // the sky is still bound and serves this draw too.
  glUniformMatrix4fv(skyline_view_projection_, 1, GL_FALSE, glm::value_ptr(camera.sky_view_projection));
  glUniform1f(skyline_height_, sky.land_height);
  glUniform1i(skyline_facets_, k_skyline_facets);
  glUniform3fv(skyline_land_, 1, glm::value_ptr(sky.land_colour));
  glUniform3fv(skyline_horizon_, 1, glm::value_ptr(sky.horizon));
  // 2 ridges * 192 facets * 6 vertices = 2304. The shader is told the facet count through
  // `u_facets`, so both numbers must come from the same constant.
  glDrawArrays(GL_TRIANGLES, 0, k_skyline_vertices);
  return 2;
}

}  // namespace render
