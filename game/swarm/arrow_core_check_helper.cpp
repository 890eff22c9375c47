/*
 * Turns the contacts of the swarm's core into gains, losses and the end of a run. on_trigger_enter
 * drops contacts that come without a controller or outside a run, then uses the other object's tag
 * to find the component it needs and call the matching handler. The handlers change the arrow
 * count through ArrowPapaController and report score and progress to the run. Running out of
 * arrows on a podium or against an enemy ends the run through arrow_exhausted, while reaching the
 * destination goes through trigger_destination.
 */
#include "game/swarm/arrow_core_check_helper.hpp"

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/collider.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/saturate.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/particles/particle_system.hpp"
#include "game/run/run.hpp"
#include "game/state/holder.hpp"
#include "game/swarm/arrow_papa_controller.hpp"
#include "game/track/base_enemy.hpp"
#include "game/track/base_portal.hpp"
#include "game/track/map_helper.hpp"
#include "game/track/podium.hpp"

namespace ZandrelSkyvane {
namespace {

// These must equal the tags on the map's objects; a contact with another tag is ignored without a
// log line.
constexpr std::string_view k_destination_tag = "Destination";
constexpr std::string_view k_podium_tag = "Podium";
constexpr std::string_view k_check_tag = "Check";
constexpr std::string_view k_enemy_tag = "Enemy";
constexpr std::string_view k_portal_tag = "Portal";
constexpr std::int32_t k_vibrate_milliseconds = 10;
constexpr const char* k_increase_sound = "increase";
constexpr const char* k_consume_sound = "consume";
constexpr const char* k_collision_sound = "collision";
constexpr const char* k_landing_sound = "landing";
constexpr const char* k_last_podium_path = "Podiums/Podium (20)";

void vibrate(engine::World& world) {
  Holder* holder = Holder::instance(world);
  if (holder && holder->player_data.vibrate_state) holder->call_vibrate(k_vibrate_milliseconds);
}

void switch_on_fireworks(const Podium& podium) {
  for (const auto& effect : podium.fireworks_effects)
    if (effect) effect->game_object().set_active(true);
}

// The enemy that the next arrow spent on this podium hits. A first child that is no enemy
// ends the fight, or arrows would be spent on nothing.
BaseEnemy* first_enemy(const Podium& podium) {
  // Looked up anew for every arrow, so the fight moves to the next enemy once a beaten one is no
  // longer the first child.
  const engine::Transform* papa = podium.enemy_papa.get();
  if (!papa || papa->child_count() == 0) return nullptr;
  engine::GameObject& first = papa->child(0).game_object();
  BaseEnemy* enemy = first.get_component<BaseEnemy>();
  if (!enemy)
    engine::log_error("ArrowCoreCheckHelper: \"" + first.name() + "\" stands on a podium but has no BaseEnemy");
  return enemy;
}

// Used for podium enemies: the value goes to the run's residual alone, whereas credit_kill also
// pays coins into the record.
void add_residual(BaseEnemy& enemy) {
  const std::int32_t value = enemy.extract_residual_value();
  run_of(enemy.world()).add_residual(value);
}

void set_magnification(engine::World& world, float magnification) {
  run_of(world).land_on_podium(magnification);
}

void credit_kill(BaseEnemy& enemy) {
  // Extracted once and kept, so the record and the run receive the same amount.
  const std::int32_t value = enemy.extract_residual_value();
  // Paid at once into the record; the run counts it.
  if (Holder* holder = Holder::instance(enemy.world())) holder->player_data.add_coin(value);
  run_of(enemy.world()).add_coins(value);
}

}  // namespace

void ArrowCoreCheckHelper::awake() {
  // The controller is looked up just this once, so the core must already hang directly under it
  // when it wakes.
  const engine::Transform* parent = transform().parent();
  papa = parent ? parent->game_object().get_component<ArrowPapaController>() : nullptr;
  if (!papa)
    engine::log_error("ArrowCoreCheckHelper: the core's parent has no ArrowPapaController; contacts are ignored");
}

void ArrowCoreCheckHelper::on_trigger_enter(engine::Collider& other) {
  if (!papa) return;
  // Outside a run contacts change nothing: a sliding gate may still glide into the stopped
  // swarm, and a second contact in the step that ended the run must not end it again.
  if (!run_of(world()).under_way()) return;
  engine::GameObject& object = other.game_object();
  const std::string& tag = object.tag();
  if (tag == k_destination_tag) {
    on_trigger_destination();
  } else if (tag == k_podium_tag) {
    Podium* podium = object.get_component<Podium>();
    // A tagged object without its component is logged and left before the vibration, so a badly
    // set up map object has no effect on play.
    if (!podium) {
      engine::log_error("ArrowCoreCheckHelper: \"" + object.name() + "\" is tagged Podium but has no Podium");
      return;
    }
    vibrate(world());
    on_trigger_podium(*podium);
  } else if (tag == k_check_tag) {
    on_trigger_check();
  } else if (tag == k_enemy_tag) {
    BaseEnemy* enemy = object.get_component<BaseEnemy>();
    if (!enemy) {
      engine::log_error("ArrowCoreCheckHelper: \"" + object.name() + "\" is tagged Enemy but has no BaseEnemy");
      return;
    }
    vibrate(world());
    on_trigger_enemy(*enemy);
  } else if (tag == k_portal_tag) {
    // A gate's collider sits two levels below the object that carries BasePortal, hence the climb
    // to the grandparent.
    const engine::Transform* parent = object.transform().parent();
    const engine::Transform* grandparent = parent ? parent->parent() : nullptr;
    BasePortal* portal = grandparent ? grandparent->game_object().get_component<BasePortal>() : nullptr;
    if (!portal) {
      engine::log_error("ArrowCoreCheckHelper: \"" + object.name() +
                        "\" is tagged Portal but its grandparent has no BasePortal");
      return;
    }
    vibrate(world());
    on_trigger_portal(*portal);
  }
}

void ArrowCoreCheckHelper::on_collision_enter(engine::Collider& other) { engine::log_debug(other.game_object().tag()); }

void ArrowCoreCheckHelper::on_trigger_destination() {
  if (!papa) return;
  const MapHelper* map = MapHelper::current(world());
  const engine::Transform* last = map ? map->transform().find(k_last_podium_path) : nullptr;
  const Podium* podium = last ? last->game_object().get_component<Podium>() : nullptr;
  // A missing podium costs only the fireworks; the finish below is reported either way.
  if (podium)
    switch_on_fireworks(*podium);
  else
    engine::log_error(std::string("ArrowCoreCheckHelper: the map has no podium at ") + k_last_podium_path +
                      "; the finish lights no fireworks");
  papa->trigger_destination();
}

void ArrowCoreCheckHelper::on_trigger_podium(Podium& podium) {
  if (!papa) return;
  papa->play_sound(k_collision_sound);
  podium.trigger_podium();
  // Read once before the fight, so the report on landing and the one after a cleared podium carry
  // the same value.
  const float magnification = podium.magnification;
  set_magnification(world(), magnification);
  while (BaseEnemy* enemy = first_enemy(podium)) {
    // The arrow is spent first and the count read afterwards. When that was the last one, its hit
    // still lands and can still earn the residual, but the run ends here even if it beat the last
    // enemy.
    if (!papa->consume_arrows() || papa->Arrow_Number() < 1) {
      if (enemy->under_attack()) add_residual(*enemy);
      switch_on_fireworks(podium);
      papa->play_sound(k_landing_sound);
      papa->arrow_exhausted(RunEnd::podium);
      return;
    }
    if (enemy->under_attack()) add_residual(*enemy);
  }
  // Reached when no enemy is left, also for a podium that had none, where no arrow is spent. The
  // surviving swarm is laid out again and the run goes on.
  papa->rearrange_arrow();
  set_magnification(world(), magnification);
}

void ArrowCoreCheckHelper::on_trigger_check() {
  if (!papa) return;
  papa->rearrange_arrow(0);
  // Every podium in the world is activated at the check point, not just the nearest one.
  for (Podium* podium : world().find_objects_of_type<Podium>()) podium->active_podium();
  run_of(world()).reach_check(papa->Arrow_Number());
}

void ArrowCoreCheckHelper::on_trigger_enemy(BaseEnemy& enemy) {
  // Enemies on a podium are fought in on_trigger_podium; letting their own contacts through would
  // spend arrows on them twice.
  if (!papa || enemy.on_podium()) return;
  // Each pass spends, then hits, until the enemy falls or the arrows run out. If a pass costs one
  // arrow and the enemy takes three hits, a swarm of five wins with two left. A swarm of three
  // leaves the loop on its third arrow, whose hit is dealt below.
  for (;;) {
    papa->play_sound(k_collision_sound);
    if (!papa->consume_arrows() || papa->Arrow_Number() < 1) break;
    if (enemy.under_attack()) {
      credit_kill(enemy);
      return;
    }
  }
  // The last arrow's hit still counts, so a kill is paid although the run ends right after it.
  if (enemy.under_attack()) credit_kill(enemy);
  papa->arrow_exhausted(RunEnd::enemy);
}

void ArrowCoreCheckHelper::on_trigger_portal(BasePortal& portal) {
  // A gate whose Click() is already true is passed without effect, so its arithmetic is not
  // applied again.
  if (!papa || portal.Click()) return;
  portal.trigger_me();
  const std::int32_t m = portal.magnification;
  switch (portal.type) {
    case PortalIncreaseType::Increase:
      papa->play_sound(k_increase_sound);
      papa->increase_arrow(m);
      break;
    case PortalIncreaseType::Reduce:
      play_consume_effect();
      papa->reduce_arrow(m);
      break;
    case PortalIncreaseType::Multiply:
      papa->play_sound(k_increase_sound);
      papa->multiply_arrow(m);
      break;
    case PortalIncreaseType::Division:
      play_consume_effect();
      papa->division_arrow(m);
      break;
  }
}

// Relies on its caller having checked papa. The sound plays even when there is no particle effect.
void ArrowCoreCheckHelper::play_consume_effect() {
  papa->play_sound(k_consume_sound);
  engine::ParticleSystem* effect = papa->consume_particle_player.get();
  if (!effect) return;
  // Local positions are copied, so the effect lands on the core only while both hang under the
  // same parent.
  if (const engine::Transform* core = papa->arrow_core.get())
    effect->transform().set_local_position(core->local_position());
  effect->play();
}

}  // namespace ZandrelSkyvane
