/*
 * Builds six mesh programs up front and picks one per batch from the material's shading and
 * whether its texture could be found. The instances of a whole camera are uploaded first, and each
 * draw then points the mesh's vertex array at its own stretch of that buffer. Drawing before the
 * upload would read another camera's instances.
 */
#include "render/mesh_pass.hpp"

#include <epoxy/gl.h>

#include <utility>

#include <glm/gtc/type_ptr.hpp>

namespace render {
namespace {

// Indexed by the numeric value of engine::Shading through variant_index(), so the order here must
// match that enum.
constexpr std::array<std::string_view, 3> k_shading_switches = {"SHADING_LIT", "SHADING_UNLIT", "SHADING_SHADOW"};

// Shading value 1 with a texture gives 3, which create() built from switch 3 / 2 = 1 with TEXTURED
// added because 3 is odd.
std::size_t variant_index(const engine::Material& m, bool textured) {
  return static_cast<std::size_t>(m.shading) * 2 + (textured ? 1 : 0);
}

}  // namespace

engine::Result<MeshPass> MeshPass::create(GlApi api) {
  MeshPass pass;
  for (std::size_t i = 0; i < pass.variants_.size(); ++i) {
    const std::string_view shading = k_shading_switches[i / 2];
    auto program = (i % 2 == 1) ? ShaderProgram::build(api, "mesh.vert", "mesh.frag", {shading, "TEXTURED"})
                                : ShaderProgram::build(api, "mesh.vert", "mesh.frag", {shading});
    if (!program) return engine::Error{program.error()};
    Variant& v = pass.variants_[i];
    v.program = std::move(program.value());
    v.view_projection = v.program.uniform("u_view_projection");
    v.camera_position = v.program.uniform("u_camera_position");
    v.colour = v.program.uniform("u_colour");
    v.light_direction = v.program.uniform("u_light_direction");
    v.light_colour = v.program.uniform("u_light_colour");
    v.ambient = v.program.uniform("u_ambient");
    v.texture = v.program.uniform("u_texture");
    v.fog_colour = v.program.uniform("u_fog_colour");
    v.fog = v.program.uniform("u_fog");
    v.near_fade = v.program.uniform("u_near_fade");
  }
  pass.instances_ = StreamBuffer::create();
  return pass;
}

void MeshPass::upload_instances(std::span<const Instance> instances) {
  instances_.upload(std::as_bytes(instances));
}

void MeshPass::draw(const MeshBatch& batch, const CameraUniforms& camera, const engine::LightView& light,
                    const engine::ViewAssets& assets, GpuAssets& gpu) {
  const engine::Material& material = *batch.material_data;
  // A fallback of 0 marks a missing or unusable texture, so the batch takes the untextured program
  // instead of sampling nothing.
  const unsigned texture = gpu.texture(material.texture, assets, 0);
  const GpuMesh& mesh = gpu.mesh(batch.mesh, *batch.mesh_data, texture != 0 || is_shadow(material));
  const Variant& v = variants_[variant_index(material, texture != 0)];
  v.program.use();
  glUniformMatrix4fv(v.view_projection, 1, GL_FALSE, glm::value_ptr(camera.view_projection));
  glUniform3fv(v.camera_position, 1, glm::value_ptr(camera.position));
  glUniform4fv(v.colour, 1, glm::value_ptr(material.color));
  glUniform3fv(v.light_direction, 1, glm::value_ptr(light.direction));
  glUniform3fv(v.light_colour, 1, glm::value_ptr(light.color));
  glUniform3fv(v.ambient, 1, glm::value_ptr(light.ambient));
  glUniform3fv(v.fog_colour, 1, glm::value_ptr(camera.fog_colour));
  // Uniforms keep their values in a program between draws, so a material without fog has to send
  // zeros, or it would inherit the fog of the batch before. The near fade below works the same
  // way.
  const Vec2 fog = material.fog ? camera.fog : Vec2(0.0f);
  glUniform2fv(v.fog, 1, glm::value_ptr(fog));
  const Vec2 near_fade = material.near_fade ? camera.near_fade : Vec2(0.0f);
  glUniform2fv(v.near_fade, 1, glm::value_ptr(near_fade));
  if (texture != 0) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glUniform1i(v.texture, 0);
  }
  if (material.double_sided) {
    glDisable(GL_CULL_FACE);
  } else {
    glEnable(GL_CULL_FACE);
  }

  glBindVertexArray(mesh.vertex_array());
  // glVertexAttribPointer records the buffer bound at the time of the call, in the vertex array
  // bound at that time, so both bindings must come first.
  glBindBuffer(GL_ARRAY_BUFFER, instances_.id());
  constexpr auto stride = static_cast<GLsizei>(sizeof(Instance));
  // The draw call takes no first instance, so the offset goes into the attribute pointers. An
  // Instance is 80 bytes, so a batch starting at 10 reads its matrix columns from byte 800 and its
  // tint from byte 864.
  const std::size_t base = static_cast<std::size_t>(batch.first) * sizeof(Instance);
  for (unsigned column = 0; column < 4; ++column) {
    glVertexAttribPointer(k_instance_world_attribute + column, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(base + column * sizeof(Vec4)));
  }
  glVertexAttribPointer(k_instance_tint_attribute, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(base + offsetof(Instance, tint)));
  glDrawElementsInstanced(GL_TRIANGLES, mesh.index_count(), GL_UNSIGNED_INT, nullptr,
                          static_cast<GLsizei>(batch.count));
}

}  // namespace render
