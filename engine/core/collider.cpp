#include "engine/core/collider.hpp"

#include "engine/core/contact_system.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"

namespace engine {

Collider::~Collider() {
  // The world disables components before deleting them; this covers any path that does not.
  if (contact_serial_ != 0) world().contacts().remove(*this);
}

void Collider::shape_changed() {
  ++shape_revision_;
  if (contact_serial_ != 0) world().contacts().reshaped_ = true;
}

void Collider::on_enable() { world().contacts().add(*this); }
void Collider::on_disable() { world().contacts().remove(*this); }

}  // namespace engine
