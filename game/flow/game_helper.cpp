#include "game/flow/game_helper.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"

namespace ZandrelSkyvane {

std::int32_t GameHelper::choice_default_mode_chapter = 0;

void GameHelper::start() { world().dont_destroy_on_load(game_object()); }

}  // namespace ZandrelSkyvane
