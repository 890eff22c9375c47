#pragma once
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "game/flow/scene_names.hpp"

namespace engine {
class World;
}

namespace ZandrelSkyvane {

struct GameConfig;

inline constexpr const char* k_start_button_name = "login_start";

// The start screen, plus the objects born with it that outlive every scene: the holder, the arrow pool's
// controller and the analytics front.
void build_entry_scene(engine::World& world, const GameConfig& config,
                       const std::vector<std::shared_ptr<const engine::AudioClip>>& clips);

}  // namespace ZandrelSkyvane
