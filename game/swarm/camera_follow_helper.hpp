#pragma once
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"

namespace engine {
class Transform;
}

namespace ZandrelSkyvane {

// The camera rig: a child of the swarm root, so it follows the swarm; swings up at the check point.
class CameraFollowHelper : public engine::Component {
 public:
  static CameraFollowHelper* instance(engine::World& world);

  void awake() override;

  // Becomes the target's child at the world position default_offset, pitched default_angle.
  void set_default_offset();
  // Two-second swing to check_offset (local) pitched check_angle.
  void set_check_offset();

  engine::Ref<engine::Transform> target;

 private:
  engine::Vec3 offset{0.0f};

 public:
  // Editor values: the scene may set them.
  engine::Vec3 default_offset{0.0f, 3.2f, -5.45f};
  engine::Vec3 check_offset{0.0f, 22.9f, -17.3f};
  float default_angle = 16.0f;
  float check_angle = 21.373f;
};

}  // namespace ZandrelSkyvane
