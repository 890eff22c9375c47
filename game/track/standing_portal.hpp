#pragma once
#include "game/track/base_portal.hpp"

namespace ZandrelSkyvane {

// The behaviour of the four standing gate classes: a label and nothing more.
class StandingPortal : public BasePortal {
 public:
  void init_self() override;
  void on_trigger_enter(engine::Collider& other) override;
};

}  // namespace ZandrelSkyvane
