/*
 * Finds the world's GameContext among its services, creating it on the first request and returning
 * the existing one afterwards.
 */
#include "game/flow/game_context.hpp"

#include "engine/core/world.hpp"

namespace ZandrelSkyvane {

GameContext& GameContext::of(engine::World& world) {
  engine::Services& services = world.services();
  if (GameContext* context = services.find<GameContext>()) return *context;
  return services.emplace<GameContext>();
}

}  // namespace ZandrelSkyvane
