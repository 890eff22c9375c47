#pragma once
#include "game/track/base_portal.hpp"

namespace ZandrelSkyvane {

// The behaviour of the four sliding gate classes: `son` ping-pongs along its local x between
// -full_offset and +full_offset, `time` seconds a leg, until the gate is gone or all tweens are
// killed.
class SlidingPortal : public BasePortal {
 public:
  void init_self() override;
  void on_trigger_enter(engine::Collider& other) override;

  void on_move_finished();

 private:
  void slide_to(float x, float duration);
};

}  // namespace ZandrelSkyvane
