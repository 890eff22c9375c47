/*
 * Turns an engine camera into shader values, converting the projection's depth range before
 * anything is derived from it.
 */
#include "render/camera_uniforms.hpp"

#include <algorithm>

namespace render {

Mat4 gl_clip_from_engine_clip() {
  Mat4 m{1.0f};
  // Indices are column, then row: z becomes 2z - w, so depth 0 maps to -1, 0.5 to 0 and 1 stays 1.
  m[2][2] = 2.0f;
  m[3][2] = -1.0f;
  return m;
}

CameraUniforms camera_uniforms(const engine::CameraView& camera) {
  CameraUniforms u;
  const Mat4 projection = gl_clip_from_engine_clip() * camera.projection;
  u.view_projection = projection * camera.view;
  u.sky_view_projection = projection * Mat4(glm::mat3(camera.view));
  u.sky_inverse = glm::inverse(u.sky_view_projection);
  u.position = camera.position;
  // The rows of the view's rotation are the camera's axes in world space.
  u.right = {camera.view[0][0], camera.view[1][0], camera.view[2][0]};
  u.up = {camera.view[0][1], camera.view[1][1], camera.view[2][1]};
  u.fog_colour = camera.sky.horizon;
  // Keeps the division finite when start and end coincide.
  const float range = std::max(camera.sky.fog_end - camera.sky.fog_start, 1e-3f);
  u.fog = {camera.sky.fog_start, 1.0f / range};
  if (camera.near_fade.on()) u.near_fade = {camera.near_fade.start, 1.0f / (camera.near_fade.end - camera.near_fade.start)};
  return u;
}

}  // namespace render
