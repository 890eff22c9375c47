#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

namespace ZandrelSkyvane {

// The multiplier's step number: 1 for 1.0 up to 21 for 5.0, by exact float match; 0 otherwise.
std::int32_t podium_count(float magnification);
// "X2.0", "X1.2"; a fraction is rounded to one decimal, halves to even (1.25 reads "X1.2").
std::string podium_label(float magnification);

class Podium : public engine::Component {
 public:
  float magnification = 1.0f;
  engine::Ref<engine::Transform> enemy_papa;
  std::vector<engine::Ref<engine::ParticleSystem>> fireworks_effects;

  engine::Ref<engine::Transform> text_papa;

 private:
  std::int32_t count = 0;
  bool armed_ = false;

 public:
  // Takes the step number and writes the labels.
  void awake() override;
  // Closed until the check point arms it; an arming that came first stands.
  void start() override;

  void active_podium();
  // Plays "Podium" + count: Podium1 .. Podium21, Podium0 off the table.
  void trigger_podium();
};

}  // namespace ZandrelSkyvane
