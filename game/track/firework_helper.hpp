#pragma once
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace engine {
class ParticleSystem;
}

// Bursts its object's particle system at random places, every 3 to 10 s of real time, for as long
// as the object is active.
class FireworkHelper : public engine::Component {
 public:
  void start() override;

 private:
  engine::Ref<engine::ParticleSystem> player;

 public:
  bool local = true;

 private:
  engine::Routine active_particle();
};
