#pragma once
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace engine {
class Transform;
}

namespace ZandrelSkyvane {

// Keeps a blob shadow on the ground under a sibling that steers and squashes (the swarm's core):
// it takes the target's x and z, and widens with the target's x scale.
class ShadowFollowHelper : public engine::Component {
 public:
  // After the steering of this frame, as the count label.
  void late_update() override;

  engine::Ref<engine::Transform> target;
  float diameter = 1.0f;
};

}  // namespace ZandrelSkyvane
