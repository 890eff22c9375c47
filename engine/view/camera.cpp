#include "engine/view/camera.hpp"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/transform.hpp"

namespace engine {
namespace {

// Keeps the projection finite for any values a map or a tween may hand in.
constexpr float k_min_near = 1e-3f;
constexpr float k_min_depth_range = 1e-3f;
constexpr float k_min_fov = 1.0f;
constexpr float k_max_fov = 179.0f;

}  // namespace

void Camera::set_clip_planes(float near_plane, float far_plane) {
  near_ = std::max(near_plane, k_min_near);
  // Measured from the near plane already limited above: planes of 5 and 2 become 5 and 5.001.
  far_ = std::max(far_plane, near_ + k_min_depth_range);
}

Mat4 Camera::view_matrix() const {
  return glm::inverse(trs_matrix(transform().position(), transform().rotation(), Vec3(1.0f)));
}

Mat4 Camera::projection_matrix(float aspect) const {
  const float fov = std::clamp(field_of_view_, k_min_fov, k_max_fov);
  Mat4 projection = glm::perspectiveLH_ZO(glm::radians(fov), aspect > 0.0f ? aspect : 1.0f, near_, far_);
  // The clip w is the view depth, so these add the shift to every point's x and y after the divide.
  projection[2][0] += lens_shift_.x;
  projection[2][1] += lens_shift_.y;
  return projection;
}

void Camera::on_enable() {
  serial_ = ++view_registry(world()).enable_serial;
  ViewComponent::on_enable();
}

}  // namespace engine
