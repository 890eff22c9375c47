#pragma once
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine {

// A body that moves by its velocity each fixed step and, with gravity on, falls. Nothing
// collides with it: the scenes that use it only need things to drop.
class Rigidbody : public Component {
 public:
  static constexpr Vec3 k_gravity{0.0f, -9.81f, 0.0f};

  void fixed_update() override;

  bool use_gravity = true;
  Vec3 velocity{0.0f};
};

}  // namespace engine
