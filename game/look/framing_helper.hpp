#pragma once
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace ZandrelSkyvane {

// Keeps a target in the picture where the camera's rig aims past it: the check point's swing
// looks over the podiums ahead and would leave the swarm at the picture's bottom edge. The lens
// shifts the picture up just enough to hold the target at `lowest` (a height of the picture,
// -1 at its bottom edge to 1 at its top); the rig's position and aim stay as they are.
class FramingHelper : public engine::Component {
 public:
  // After the rig and the target have moved for this frame, before the frame is drawn.
  void late_update() override;

  engine::Ref<engine::Camera> lens;
  engine::Ref<engine::Transform> target;
  float lowest = -0.5f;
};

}  // namespace ZandrelSkyvane
