#pragma once
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace engine {
class Transform;
}

namespace ZandrelSkyvane {

// Keeps its object one unit above the swarm root.
class ArrowPapaWingHelper : public engine::Component {
 public:
  void awake() override;
  // After the tweens of this frame have moved the swarm.
  void late_update() override;

  void active_wings();
  void cancel_wings();

  engine::Ref<engine::Transform> left_wing;
  engine::Ref<engine::Transform> right_wing;
  float wing_elevation_head = 0.0f;
  float horizontal_transition_threshold = 0.1f;

 private:
  engine::Ref<engine::Transform> papa;
  bool active_wring = true;

  void find_papa();
};

}  // namespace ZandrelSkyvane
