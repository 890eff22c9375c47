#include "engine/view/light.hpp"

#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/view/view_system.hpp"

namespace engine {

Light::~Light() {
  if (view_slot_ >= 0) world().view().registry().lights.remove(*this);
}

Vec3 Light::direction() const { return glm::normalize(transform().forward()); }

void Light::on_enable() {
  ViewRegistry& registry = world().view().registry();
  serial_ = ++registry.enable_serial;
  registry.lights.add(*this);
}

void Light::on_disable() { world().view().registry().lights.remove(*this); }

}  // namespace engine
