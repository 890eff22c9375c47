/*
 * Keeps two availability flags and plays the animation state that fits them. set_level_state
 * stores a flag and calls set_animation with "", so the state follows at once.
 */
#include "game/ui/upgrade_animation_helper.hpp"

#include <cstddef>

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"

namespace ZandrelSkyvane {
namespace {

// Coin has index 1; every other type shares index 0 with Arrow.
std::size_t slot(levelType type) { return type == levelType::Coin ? 1 : 0; }

}  // namespace

void UpgradeAnimationHelper::awake() { player = game_object().get_component<engine::Animator>(); }

bool UpgradeAnimationHelper::can_level(levelType type) const { return type_can[slot(type)]; }

void UpgradeAnimationHelper::set_level_state(levelType type, bool state) {
  type_can[slot(type)] = state;
  set_animation("");
}

void UpgradeAnimationHelper::set_animation(const std::string& name) {
  // Without an Animator the flags still change and can_level still answers; only the playing is
  // skipped.
  if (!player) return;
  if (!name.empty()) {
    player->play(name);
    return;
  }
  const bool arrow = type_can[slot(levelType::Arrow)];
  const bool coin = type_can[slot(levelType::Coin)];
  player->play(arrow && coin ? "UpgradeAnimationTwo"
               : arrow       ? "UpgradeAnimationArrow"
               : coin        ? "UpgradeAnimationCoin"
                             : "UpgradeAnimationNon");
}

}  // namespace ZandrelSkyvane
