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
constexpr auto k_index_count = static_cast<GLsizei>(std::size(k_indices));

}  // namespace

engine::Result<BareInstancedPass> BareInstancedPass::create(GlApi api) {
  auto program = ShaderProgram::build(api, "bare.vert", "bare.frag");
  if (!program) return engine::Error{program.error()};
  BareInstancedPass pass;
  pass.program_ = std::move(program.value());
  pass.view_projection_ = pass.program_.uniform("u_view_projection");
  pass.colour_ = pass.program_.uniform("u_colour");
  glGenVertexArrays(1, &pass.vertex_array_);
  glBindVertexArray(pass.vertex_array_);
  glGenBuffers(1, &pass.corners_);
  glBindBuffer(GL_ARRAY_BUFFER, pass.corners_);
  glBufferData(GL_ARRAY_BUFFER, sizeof k_corners, k_corners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
  glGenBuffers(1, &pass.instances_);
  glBindBuffer(GL_ARRAY_BUFFER, pass.instances_);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
  glVertexAttribDivisor(1, 1);
  glGenBuffers(1, &pass.indices_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, pass.indices_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof k_indices, k_indices, GL_STATIC_DRAW);
  glBindVertexArray(0);
  return pass;
}

BareInstancedPass::BareInstancedPass(BareInstancedPass&& other) noexcept
    : program_(std::move(other.program_)),
      view_projection_(other.view_projection_),
      colour_(other.colour_),
      vertex_array_(std::exchange(other.vertex_array_, 0)),
      corners_(std::exchange(other.corners_, 0)),
      indices_(std::exchange(other.indices_, 0)),
      instances_(std::exchange(other.instances_, 0)) {}

BareInstancedPass::~BareInstancedPass() {
  if (vertex_array_ == 0) return;
  glDeleteVertexArrays(1, &vertex_array_);
  glDeleteBuffers(1, &corners_);
  glDeleteBuffers(1, &indices_);
  glDeleteBuffers(1, &instances_);
}

void BareInstancedPass::draw(const engine::Viewport& target, Vec4 clear, const Mat4& view_projection,
                             std::span<const Vec4> cubes, Vec4 colour) {
  glViewport(target.x, target.y, target.width, target.height);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(clear.x, clear.y, clear.z, clear.w);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);
  program_.use();
  glUniformMatrix4fv(view_projection_, 1, GL_FALSE, glm::value_ptr(view_projection));
  glUniform4fv(colour_, 1, glm::value_ptr(colour));
  glBindVertexArray(vertex_array_);
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(cubes.size_bytes()), cubes.data(), GL_STREAM_DRAW);
  glDrawElementsInstanced(GL_TRIANGLES, k_index_count, GL_UNSIGNED_SHORT, nullptr, static_cast<GLsizei>(cubes.size()));
  glBindVertexArray(0);
}

}  // namespace render
