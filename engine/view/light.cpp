/*
 * Gives the light's unit direction and stamps its place in the enabling order.
 */
#include "engine/view/light.hpp"

#include "engine/core/transform.hpp"

namespace engine {

Vec3 Light::direction() const { return glm::normalize(transform().forward()); }

void Light::on_enable() {
  serial_ = ++view_registry(world()).enable_serial;
  ViewComponent::on_enable();
}

}  // namespace engine
