#include "game/arrows/game_pool_controller.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/core/world_slot.hpp"
#include "engine/pool/object_pool.hpp"

namespace ZandrelSkyvane {

GamePoolController* GamePoolController::instance(engine::World& world) {
  return engine::world_slot<GamePoolController>(world).get();
}

GamePoolController::GamePoolController() : pool_name(k_arrow_pool_name) {
  for (int i = 0; i < k_game_pool_item_count; ++i)
    pool_type[static_cast<std::size_t>(i)] = std::string(game_pool_item_name(static_cast<GamePoolItemType>(i)));
}

// Awake rather than start: the game scene may ask for arrows in the very frame the entry scene
// hands over, and awake is the one callback that has surely run by then.
void GamePoolController::awake() {
  engine::world_slot<GamePoolController>(world()) = this;
  world().dont_destroy_on_load(game_object());
}

engine::Transform* GamePoolController::get_item(std::string_view name) {
  auto* pool = world().services().find<engine::ObjectPool>();
  if (!pool) {
    engine::log_error("GamePoolController: no object pool to take \"" + std::string(name) + "\" from");
    return nullptr;
  }
  auto taken = pool->take(pool_name, name);
  if (!taken) return nullptr;  // the pool has logged why
  return &taken->transform();
}

engine::Transform* GamePoolController::get_item(GamePoolItemType type) {
  const auto index = static_cast<std::int32_t>(type);
  if (index < 0 || index >= k_game_pool_item_count) {
    engine::log_error("GamePoolController: no arrow kind " + std::to_string(index));
    return nullptr;
  }
  return get_item(pool_type[static_cast<std::size_t>(index)]);
}

}  // namespace ZandrelSkyvane
