/*
 * Shares one scene name between the code that registers the builder and the screen that loads it.
 */
#pragma once

namespace engine {
class World;
}

namespace ZandrelSkyvane {

struct GameConfig;

inline constexpr const char* k_game_scene_name = "SkyvaneGame";

void build_game_scene(engine::World& world, const GameConfig& config);

}  // namespace ZandrelSkyvane
