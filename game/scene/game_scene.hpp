/*
 * Declares the builder that fills a world with the play scene.
 */
#pragma once
#include "game/flow/scene_names.hpp"

namespace engine {
class World;
}

namespace ZandrelSkyvane {

struct GameConfig;

void build_game_scene(engine::World& world, const GameConfig& config);

}  // namespace ZandrelSkyvane
