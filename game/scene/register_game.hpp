#pragma once
// The one entry point the app and the tests share. The world must already hold the Resources
// and ObjectPool services (a PreferenceStore and a Host for a real run). Registers the arrow
// pool, the map templates, both scenes and the tools' test scenes, then asks for the entry scene,
// which appears at the end of the next frame.
#include "engine/core/result.hpp"

namespace engine {
class World;
}

namespace ZandrelSkyvane {

struct GameConfig;

// Fails, naming the config field or asset, when a listed sound cannot be loaded, a needed
// service is missing, or the record's current level has no map that loaded.
engine::Result<> register_game(engine::World& world, const GameConfig& config);

}  // namespace ZandrelSkyvane
