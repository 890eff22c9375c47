#pragma once

namespace ZandrelSkyvane {

// The game's two scenes, by the names they load under.
inline constexpr const char* k_entry_scene_name = "SkyvaneLogin";
inline constexpr const char* k_game_scene_name = "SkyvaneGame";

}  // namespace ZandrelSkyvane
