/*
 * An enemy that loses one hit point per hit, shows an arrow stuck in it for each, and yields coins
 * when it falls. init_self() has to come first, since it finds the collider that the later calls
 * switch off. under_attack() only reports the killing hit; the death animation and the coin amount
 * come from extract_residual_value(), and the object itself stays until clean_arrow() removes it.
 */
#include "game/track/standard_enemy.hpp"

#include <algorithm>
#include <string>

#include "engine/anim/animator.hpp"
#include "engine/core/box_collider.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/saturate.hpp"
#include "engine/core/world.hpp"
#include "engine/particles/particle_system.hpp"
#include "game/arrows/base_arrow.hpp"
#include "game/arrows/game_pool_controller.hpp"
#include "game/state/holder.hpp"
#include "game/track/podium.hpp"

namespace ZandrelSkyvane {
namespace {

constexpr const char* k_podium_tag = "Podium";
constexpr const char* k_die_state = "Die";
const engine::Vec3 k_stuck_arrow_scale{0.7f, 0.7f, 0.8f};
constexpr float k_stuck_arrow_pitch = 90.0f;
constexpr float k_stuck_arrow_wobble = 10.0f;
// The lowest coin-upgrade level; a record below it must not shrink or negate the reward.
constexpr std::int32_t k_first_coin_level = 1;

}  // namespace

void StandardEnemy::init_self() {
  my_checker = game_object().get_component<engine::BoxCollider>();
  // The direct parent carries the podium tag and the object above it the Podium component.
  // Collision goes off for such an enemy even if no Podium is found there.
  const engine::Transform* parent = transform().parent();
  if (parent && parent->game_object().compare_tag(k_podium_tag)) {
    const engine::Transform* grandparent = parent->parent();
    podium = grandparent ? grandparent->game_object().get_component<Podium>() : nullptr;
    cancel_all_collision();
  }
}

// With hp 3 the calls return false, false, true; any further call returns true again. The damage
// counts even when no arrow could be placed.
bool StandardEnemy::under_attack() {
  create_arrow_wiht_me();
  hp = hp - 1;
  if (hp > 0) return false;
  cancel_all_collision();
  return true;
}

void StandardEnemy::cancel_all_collision() {
  if (engine::BoxCollider* checker = my_checker.get()) checker->set_enabled(false);
}

void StandardEnemy::create_arrow_wiht_me() {
  GamePoolController* pool = GamePoolController::instance(world());
  const Holder* holder = Holder::instance(world());
  if (!pool || !holder) {
    engine::log_error("create_arrow_wiht_me: no arrow pool controller or holder");
    return;
  }
  // Indexes the pool's list of arrow types, so it is checked while still signed; a negative value
  // would turn into a huge index.
  const std::int32_t skin = holder->player_data.choice_arrow;
  if (skin < 0 || skin >= static_cast<std::int32_t>(pool->pool_type.size())) {
    engine::log_error("create_arrow_wiht_me: no arrow skin " + std::to_string(skin));
    return;
  }
  // Checked before an arrow is taken from the pool, so that this way out has nothing to give back.
  if (arrow_location.empty()) {
    engine::log_error("create_arrow_wiht_me: \"" + game_object().name() + "\" has no arrow location");
    return;
  }
  engine::Transform* arrow = pool->get_item(pool->pool_type[static_cast<std::size_t>(skin)]);
  if (!arrow) return;  // the pool has said why

  engine::Random& random = world().random();
  const int index = random.range(0, static_cast<int>(arrow_location.size()));
  engine::Transform* location = arrow_location[static_cast<std::size_t>(index)].get();
  if (!location) {
    engine::log_error("create_arrow_wiht_me: an arrow location of \"" + game_object().name() + "\" is gone");
    // The arrow is already out of the pool here and has to be handed back, or it would be left
    // over without a place.
    if (auto* base = arrow->game_object().get_component<BaseArrow>()) base->destroy_self();
    return;
  }
  // Parented first, because the scale, angles and position below are relative to the location;
  // position zero puts the arrow right on it.
  arrow->set_parent(location);
  arrow->set_local_scale(k_stuck_arrow_scale);
  // The pitch ends up between 80 and 100 degrees and the other two angles within 10 of zero.
  const float a = random.range(-k_stuck_arrow_wobble, k_stuck_arrow_wobble);
  const float b = random.range(-k_stuck_arrow_wobble, k_stuck_arrow_wobble);
  const float c = random.range(-k_stuck_arrow_wobble, k_stuck_arrow_wobble);
  arrow->set_local_euler_angles({k_stuck_arrow_pitch + a, b, c});
  arrow->set_local_position(engine::Vec3(0.0f));
}

std::int32_t StandardEnemy::extract_residual_value() {
  if (engine::Animator* animator = player.get()) animator->set_enabled(true);
  if (engine::ParticleSystem* effect = particle_player.get()) effect->play();
  if (engine::Animator* animator = player.get()) animator->play(k_die_state);
  // Takes the body out from under the map, so it does not go when the map's root is destroyed.
  world().move_to_active_scene(game_object());

  const Holder* holder = Holder::instance(world());
  const std::int32_t coin_level =
      std::max(k_first_coin_level, holder ? holder->player_data.coin_increase : k_first_coin_level);
  // Level 1 pays the plain default_coin, as does a missing holder: with default_coin 10 and
  // increase_zoom 5, level 3 pays 10 + 5 * 2 = 20. The sum is done in 64 bits because the product
  // can exceed 32, then clamped.
  return engine::saturate_int32(std::int64_t{default_coin} + std::int64_t{increase_zoom} * (coin_level - 1));
}

void StandardEnemy::clean_arrow() {
  for (const engine::Ref<engine::Transform>& ref : arrow_location) {
    engine::Transform* location = ref.get();
    if (!location) continue;
    while (location->child_count() > 0) {
      // Takes the first child each time, since the list shrinks as arrows leave and a running
      // index would skip some.
      engine::Transform& first = location->child(0);
      const int before = location->child_count();
      if (auto* arrow = first.game_object().get_component<BaseArrow>()) arrow->destroy_self();
      // Not an arrow, or one that did not leave: take it off so the sweep cannot spin.
      if (location->child_count() == before) {
        // Detached before it is destroyed, as destruction waits for the end of the frame and the
        // child count has to drop now.
        first.set_parent(nullptr);
        world().destroy(first.game_object());
      }
    }
  }
  // Comes last: arrows still attached would be destroyed along with the enemy instead of being
  // handed back.
  world().destroy(game_object());
}

}  // namespace ZandrelSkyvane
