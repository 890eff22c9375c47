#pragma once
#include <array>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "game/data/level_type.hpp"

namespace engine {
class Animator;
}

namespace ZandrelSkyvane {

// The start screen's hint of which upgrade can be had now: one clip per pair of availability
// flags, the flags as the buttons' last refresh left them.
class UpgradeAnimationHelper : public engine::Component {
 public:
  void awake() override;

  bool can_level(levelType type) const;
  void set_level_state(levelType type, bool state);
  // "" plays the state the two flags choose; a name plays that state and leaves the flags.
  void set_animation(const std::string& name);

 private:
  std::array<bool, 2> type_can{false, false};
  engine::Ref<engine::Animator> player;
};

}  // namespace ZandrelSkyvane
