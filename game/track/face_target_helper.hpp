#pragma once
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "game/track/zandrel_path_move.hpp"

namespace ZandrelSkyvane {

// Turns its object, smoothly, to face the waypoint a ZandrelPathMove is walking to.
class FaceTargetHelper : public engine::Component {
 public:
  void update() override;

  engine::Ref<ZandrelPathMove> walker;
  float rotate_speed = 8.0f;
};

}  // namespace ZandrelSkyvane
