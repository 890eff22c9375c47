#pragma once
// Scenes of their own for the track tools, started by name (`skyvane --scene waypoints`)
// instead of the entry screen. They need the Resources and UiSystem services; the holder and
// the pool are not there.
#include <array>
#include <string_view>

namespace engine {
class World;
}

namespace ZandrelSkyvane {

// A ZandrelPathMove walks a ring of waypoints while a MoveHelper flies a loop above it.
inline constexpr const char* k_waypoint_scene_name = "waypoints";
// TempController's track, wall and sphere behind its two buttons, and a TestSorting.
inline constexpr const char* k_temp_scene_name = "temp";
inline constexpr std::array<std::string_view, 2> k_test_scene_names{k_waypoint_scene_name, k_temp_scene_name};

void register_test_scenes(engine::World& world);

void build_waypoint_scene(engine::World& world);
void build_temp_scene(engine::World& world);

}  // namespace ZandrelSkyvane
