/*
 * Marks its object as it starts, so that later scene loads leave it alive.
 */
#include "game/flow/game_helper.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"

namespace ZandrelSkyvane {

void GameHelper::start() { world().dont_destroy_on_load(game_object()); }

}  // namespace ZandrelSkyvane
