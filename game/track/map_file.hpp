#pragma once
// One level map, read from assets/maps/map_<n>.json. Lengths are world units in the map root's
// space; "at" is a distance along the sampled track from its first point (the first segment at
// t = 0.1); things placed "at" a distance face along the track there, and "offset" moves them
// sideways (+ to the right). Every member below is required unless marked optional; a member
// the format does not know is an error too, so a misspelt optional one is not lost. Every number
// has a range (map_ranges.hpp); the bounds noted below are only the lower ones.
//
// {
//   "speed": 12,                                   travel speed along the track, > 0
//   "road": [                                      road pieces in travel order, at least one
//     {"segments": [                               segment holders in travel order, at least one
//       {"start": [x, y, z], "center": [x, y, z], "end": [x, y, z]}]}],
//   "gate_rows": [                                 may be empty
//     {"at": 40, "gates": [gate] | [left, right]}], one gate centred, or a pair whose contact
//                                                  colliders touch (taking one switches both off)
//     gate: {"type": "Increase" | "Reduce" | "Multiply" | "Division",
//            "magnification": integer (Increase, Reduce: at least 0; Multiply, Division: at least 1),
//            "slide": {"full_offset": > 0, "time": > 0, "start_x": optional, default 0}}
//            "slide" is optional: with it the gate slides, without it the gate stands
//   "enemies": [                                   track enemies, may be empty
//     {"at": 80, "offset": optional, default 0, "kind": "EnemySoldier" | "EnemySergeant" |
//      "EnemyLieutenants", "hp": integer, "default_coin": >= 0, "increase_zoom": >= 0}],
//   "check_point": {"at": 230},                    gates and enemies must lie before it
//   "podiums": {"gap": > 0, "spacing": > 0, "fireworks": >= 0 per podium,
//               "row": [21 x {"magnification": > 0, "enemies": [enemy without at/offset]}]},
//   "destination": {"after_last_podium": > 0}
// }
//
// The podiums stand in a straight row along the track's last direction: podium i at
// gap + i * spacing beyond the track's end, the destination after_last_podium beyond the last.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/result.hpp"
#include "game/track/enemy_def.hpp"
#include "game/track/portal_increase_type.hpp"
#include "game/track/track_line.hpp"

namespace ZandrelSkyvane {

inline constexpr std::size_t k_map_podium_count = 21;

struct MapSegment {
  engine::Vec3 start{0.0f};
  engine::Vec3 center{0.0f};
  engine::Vec3 end{0.0f};
};

struct MapRoadPiece {
  std::vector<MapSegment> segments;
};

struct MapSlide {
  float full_offset = 0.0f;
  float time = 0.0f;
  float start_x = 0.0f;
};

struct MapGate {
  PortalIncreaseType type = PortalIncreaseType::Increase;
  std::int32_t magnification = 0;
  std::optional<MapSlide> slide;
};

struct MapGateRow {
  float at = 0.0f;
  std::vector<MapGate> gates;  // one, or a pair left to right
};

// The file sets the kind, hp, default_coin and increase_zoom of `def`; the rest keeps its defaults.
struct MapEnemy {
  float at = 0.0f;
  float offset = 0.0f;
  EnemyDef def;
};

struct MapPodium {
  float magnification = 0.0f;
  std::vector<EnemyDef> enemies;
};

struct MapFile {
  float speed = 0.0f;
  std::vector<MapRoadPiece> road;
  std::vector<MapGateRow> gate_rows;
  std::vector<MapEnemy> enemies;
  float check_at = 0.0f;
  float podium_gap = 0.0f;
  float podium_spacing = 0.0f;
  std::int32_t fireworks = 0;
  std::vector<MapPodium> podiums;
  float destination_after_last_podium = 0.0f;
};

// The track PathDefind will sample from these segments, in map-root space.
TrackLine track_line_of(const std::vector<MapRoadPiece>& road);

// One error naming the file and the field: "assets/maps/map_3.json: gate_rows[2].gates[0].type: ...".
engine::Result<MapFile> parse_map_file(std::string_view text, const std::string& file_name);
engine::Result<MapFile> load_map_file(const std::filesystem::path& file);

}  // namespace ZandrelSkyvane
