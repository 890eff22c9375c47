/*
 * Keeps the newest map root reachable from anywhere in its world and clears the scene's enemies.
 * Each map writes itself into the world's slot as it awakes, displacing the one before it, and
 * current() reads that slot. The sweep goes by tag, so an enemy need not sit under this map to be
 * reached.
 */
#include "game/track/map_helper.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/core/world_slot.hpp"
#include "game/track/base_enemy.hpp"

namespace ZandrelSkyvane {
namespace {

constexpr const char* k_enemy_tag = "Enemy";

}  // namespace

MapHelper* MapHelper::current(engine::World& world) { return engine::world_slot<MapHelper>(world).get(); }

void MapHelper::awake() { engine::world_slot<MapHelper>(world()) = this; }

void MapHelper::destroy_self() { world().destroy(game_object()); }

void MapHelper::sweep_enemies() {
  for (engine::GameObject* object : world().find_all_with_tag(k_enemy_tag)) {
    // Already swept this frame: its arrows are back in the pool.
    if (object->destroy_pending()) continue;
    if (BaseEnemy* enemy = object->get_component<BaseEnemy>()) {
      enemy->clean_arrow();
    } else {
      engine::log_error("MapHelper::sweep_enemies: \"" + object->name() + "\" is tagged Enemy but is no enemy; left alone");
    }
  }
}

}  // namespace ZandrelSkyvane
