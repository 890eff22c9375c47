/*
 * Measures each frame how high the target stands in the camera's picture and shifts the lens by
 * what it lacks to reach `lowest`.
 */
#include "game/look/framing_helper.hpp"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/core/transform.hpp"
#include "engine/view/camera.hpp"

namespace ZandrelSkyvane {

void FramingHelper::late_update() {
  engine::Camera* camera = lens.get();
  const engine::Transform* followed = target.get();
  if (!camera || !followed) return;
  const engine::Vec4 seen = camera->view_matrix() * engine::Vec4(followed->position(), 1.0f);
  float shift = 0.0f;
  if (seen.z > camera->near_clip()) {
    const float height = seen.y / (seen.z * std::tan(glm::radians(camera->field_of_view()) * 0.5f));
    // Never down: a target high in the picture needs no help.
    shift = std::max(lowest - height, 0.0f);
  }
  // Set even when zero, which clears an earlier frame's shift. A target at -0.8 with `lowest` at
  // -0.5 gives 0.3.
  camera->set_lens_shift({0.0f, shift});
}

}  // namespace ZandrelSkyvane
