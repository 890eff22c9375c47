#pragma once
// What every map shares: where a level's map is found among the templates, and how a pair of
// gates stands across the track.
#include <cstdint>
#include <string>

namespace ZandrelSkyvane {

inline constexpr const char* k_map_path_prefix = "Skyvane/Prefabs/map/map_";

// Maps without a file of their own repeat map n % k_repeated_maps until every level has one.
inline constexpr std::int32_t k_repeated_maps = 5;

// k_map_path_prefix + n.
inline std::string map_template_path(std::int32_t n) { return k_map_path_prefix + std::to_string(n); }

// A pair's boxes overlap by 0.1 in the middle, so they touch and pair up; together they span
// more than the steering band of +-2, so the swarm cannot slip past both.
inline constexpr float k_gate_width = 2.6f;
inline constexpr float k_pair_offset = 1.25f;

}  // namespace ZandrelSkyvane
