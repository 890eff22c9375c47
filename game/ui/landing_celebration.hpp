#pragma once
#include <functional>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "game/run/run.hpp"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace ZandrelSkyvane {

inline constexpr const char* k_landing_celebration_clip = "LandingCelebrationClip";

// The beat between a won run's end and its success screen: the multiplier the run won with,
// large in the middle of the screen in its podium's colour, while the fireworks the win lit burst
// at once (on their own they wait 3 s or more for their first burst).
class LandingCelebration : public engine::Component {
 public:
  void awake() override;

  // Calls `done` once, when the celebration's clip has played out.
  void play(const RunOutcome& outcome, std::function<void()> done);

  engine::Ref<engine::Animator> player;
  engine::Ref<engine::Text> multiplier;
  engine::Ref<engine::Image> glow;

 private:
  void on_celebration_end();
  std::function<void()> done_;
};

}  // namespace ZandrelSkyvane
