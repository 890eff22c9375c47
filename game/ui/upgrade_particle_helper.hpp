#pragma once
#include "engine/core/component.hpp"

// On the upgrade effect: the effect removes itself 2.5 s of real time after it appears.
class UpgradeParticleHelper : public engine::Component {
 public:
  void start() override;
};
