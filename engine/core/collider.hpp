#pragma once
// A collider takes part in contacts while it is enabled and its object is active in the
// hierarchy; ContactSystem says what is reported and when.
#include <cstdint>
#include <variant>

#include "engine/core/component.hpp"
#include "engine/core/geometry.hpp"

namespace engine {

using ColliderShape = std::variant<Obb, Sphere>;

class Collider : public Component {
 public:
  ~Collider() override;

  bool is_trigger() const { return trigger_; }
  void set_trigger(bool trigger) { trigger_ = trigger; }

  // In world space, from the object's transform as it stands now.
  virtual ColliderShape world_shape() const = 0;

  // Final: registration must not depend on a subclass remembering to call up.
  void on_enable() final;
  void on_disable() final;

 protected:
  // Every setter of what world_shape reads besides the transform calls this, so the contact
  // system measures the shape again.
  void shape_changed();

 private:
  friend class ContactSystem;
  std::uint64_t contact_serial_ = 0;  // 0 while not registered
  std::uint32_t shape_revision_ = 0;
  bool trigger_ = false;
};

}  // namespace engine
