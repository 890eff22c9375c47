/*
 * Draws many cubes of one colour with a single instanced, indexed call. Creation builds the
 * program and one vertex array that ties together the cube's corners, the per-instance data and
 * the indices. Each draw then sets the GL state it relies on, refills the instance buffer and
 * issues the call, so nothing but the buffer contents and uniforms changes between frames.
 */
#include "render/bare_instanced_pass.hpp"

#include <epoxy/gl.h>

#include <cstdint>
#include <utility>

#include <glm/gtc/type_ptr.hpp>

namespace render {
namespace {

// Corner i has x, y, z from bits 0, 1, 2.
constexpr float k_corners[] = {-0.5f, -0.5f, -0.5f, 0.5f, -0.5f, -0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f,
                               -0.5f, -0.5f, 0.5f,  0.5f, -0.5f, 0.5f,  -0.5f, 0.5f, 0.5f,  0.5f, 0.5f, 0.5f};
// Twelve triangles, clockwise seen from outside.
constexpr std::uint16_t k_indices[] = {0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 4, 6, 0, 6, 2,
                                       1, 3, 7, 1, 7, 5, 0, 1, 5, 0, 5, 4, 2, 6, 7, 2, 7, 3};
// 12 triangles of 3 corners: 36 indices.
constexpr auto k_index_count = static_cast<GLsizei>(std::size(k_indices));

}  // namespace

engine::Result<BareInstancedPass> BareInstancedPass::create(GlApi api) {
  auto program = ShaderProgram::build(api, "bare.vert", "bare.frag");
  if (!program) return engine::Error{program.error()};
  BareInstancedPass pass;
  pass.program_ = std::move(program.value());
  pass.view_projection_ = pass.program_.uniform("u_view_projection");
  pass.colour_ = pass.program_.uniform("u_colour");
  pass.instances_ = GlBuffer::generate();
  // The instance buffer must have its name by now, because the shape is set up to read from it;
  // its storage comes later, in draw.
  pass.cube_ = instanced_shape(k_corners, 3, pass.instances_.id(), sizeof(Vec4), {{1, 4}});
  pass.indices_ = GlBuffer::generate();
  // The index buffer binding is stored in the vertex array, so the array is bound first and
  // released before other code can bind a different index buffer into it.
  glBindVertexArray(pass.cube_.vertex_array.id());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, pass.indices_.id());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof k_indices, k_indices, GL_STATIC_DRAW);
  glBindVertexArray(0);
  return pass;
}

void BareInstancedPass::draw(const engine::Viewport& target, Vec4 clear, const Mat4& view_projection,
                             std::span<const Vec4> cubes, Vec4 colour) {
  glViewport(target.x, target.y, target.width, target.height);
  // glClear obeys the scissor box and the depth mask, so settings left by another pass could clip
  // the clear or keep old depths.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(clear.x, clear.y, clear.z, clear.w);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // Matches the winding of k_indices; the opposite setting would cull the outer faces and show the
  // inner ones.
  glFrontFace(GL_CW);
  program_.use();
  glUniformMatrix4fv(view_projection_, 1, GL_FALSE, glm::value_ptr(view_projection));
  glUniform4fv(colour_, 1, glm::value_ptr(colour));
  glBindVertexArray(cube_.vertex_array.id());
  glBindBuffer(GL_ARRAY_BUFFER, instances_.id());
  // New storage on every call lets the driver avoid waiting for a draw that still reads the old
  // data. An empty span draws no instances, but the clear has already happened.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(cubes.size_bytes()), cubes.data(), GL_STREAM_DRAW);
  glDrawElementsInstanced(GL_TRIANGLES, k_index_count, GL_UNSIGNED_SHORT, nullptr, static_cast<GLsizei>(cubes.size()));
  glBindVertexArray(0);
}

}  // namespace render
