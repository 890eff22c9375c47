#include "game/track/map_helper.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"

namespace ZandrelSkyvane {

void MapHelper::destroy_self() { world().destroy(game_object()); }

void MapHelper::clean_arrow() {}

}  // namespace ZandrelSkyvane
