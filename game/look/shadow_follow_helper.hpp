#pragma once
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"

namespace engine {
class Transform;
}

namespace ZandrelSkyvane {

// Keeps a blob shadow on the ground under the visible arrows of a sibling that steers and
// squashes (the swarm's core): the blob covers their footprint, however many rings they fill
// or however wide the wall, and lies where the sun casts it along the ground's forward, so it
// meets the arrows on screen.
// With no arrow shown there is no shadow.
class ShadowFollowHelper : public engine::Component {
 public:
  // After the steering of this frame, as the count label.
  void late_update() override;

  engine::Ref<engine::Transform> target;
  engine::Vec3 light_direction{0.0f, -1.0f, 0.0f};  // world, the way the light travels
};

}  // namespace ZandrelSkyvane
