#pragma once
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace engine {
class TextMesh;
class Transform;
}  // namespace engine

namespace ZandrelSkyvane {

class ArrowPapaController;

// The swarm's count label: shows the arrow count and rides 0.7 units behind the core.
class ArrowNumberHelper : public engine::Component {
 public:
  void update_number();

  // After the steering of this frame, so the label never trails the core by a frame.
  void late_update() override;

  engine::Ref<engine::TextMesh> number;
  engine::Ref<ArrowPapaController> papa;
  engine::Ref<engine::Transform> arrow_cluster;
};

}  // namespace ZandrelSkyvane
