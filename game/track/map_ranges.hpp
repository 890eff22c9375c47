#pragma once
// The range of every number in a map file. The loader refuses a value outside its range with
// the usual file-and-field error, and a tool that checks maps asks the same table, so the two
// cannot disagree. The ranges are wide for a person making levels and narrow enough that no
// sum, position or count of a level overflows, turns to NaN or makes a level that never ends.
#include <array>
#include <string>

namespace ZandrelSkyvane {

struct MapRange {
  enum class Kind {
    Number,  // any number from min to max
    Above,   // a number above min, up to max
    Whole,   // a whole number from min to max
    Count,   // how many entries a list holds
  };
  const char* member;  // where in the file, as the README's table names it
  Kind kind;
  double min;
  double max;
};

namespace map_range {

using Kind = MapRange::Kind;
inline constexpr MapRange speed{"speed", Kind::Number, 1.0, 100.0};
inline constexpr MapRange road_point{"road segment start, center, end (each of x, y, z)", Kind::Number, -10000.0, 10000.0};
inline constexpr MapRange segments{"road segments, all pieces together", Kind::Count, 1.0, 500.0};
inline constexpr MapRange track_length{"the track's length", Kind::Number, 0.0, 5000.0};
inline constexpr MapRange gate_rows{"gate_rows", Kind::Count, 0.0, 200.0};
// Rows closer than this would stand inside each other, and every overlapping pair costs a
// contact test each step.
inline constexpr MapRange gate_row_gap{"gate_rows at, between two rows", Kind::Number, 2.0, 5000.0};
inline constexpr MapRange add_magnification{"gate magnification, Increase and Reduce", Kind::Whole, 0.0, 10000.0};
inline constexpr MapRange scale_magnification{"gate magnification, Multiply and Division", Kind::Whole, 1.0, 100.0};
inline constexpr MapRange slide_offset{"slide full_offset", Kind::Above, 0.0, 10.0};
inline constexpr MapRange slide_time{"slide time", Kind::Number, 0.1, 60.0};
inline constexpr MapRange enemies{"enemies", Kind::Count, 0.0, 200.0};
inline constexpr MapRange enemy_offset{"enemy offset", Kind::Number, -10.0, 10.0};
inline constexpr MapRange enemy_hp{"enemy hp", Kind::Whole, 1.0, 10000.0};
inline constexpr MapRange enemy_coin{"enemy default_coin", Kind::Whole, 0.0, 10000.0};
inline constexpr MapRange enemy_zoom{"enemy increase_zoom", Kind::Whole, 0.0, 10000.0};
// The swarm's contact box reaches this far ahead of its first point: a check point nearer
// would hold the swarm from the start and never be entered.
inline constexpr MapRange check_at{"check_point at", Kind::Number, 10.0, 5000.0};
inline constexpr MapRange podium_gap{"podiums gap", Kind::Above, 0.0, 100.0};
inline constexpr MapRange podium_spacing{"podiums spacing", Kind::Above, 0.0, 100.0};
inline constexpr MapRange fireworks{"podiums fireworks", Kind::Whole, 0.0, 10.0};
inline constexpr MapRange podium_magnification{"podium magnification", Kind::Above, 0.0, 100.0};
inline constexpr MapRange podium_enemies{"podium enemies", Kind::Count, 0.0, 10.0};
inline constexpr MapRange after_last_podium{"destination after_last_podium", Kind::Above, 0.0, 100.0};

inline constexpr std::array all{speed,           road_point,     segments,     track_length,        gate_rows,
                                gate_row_gap,    add_magnification, scale_magnification, slide_offset, slide_time,
                                enemies,         enemy_offset,   enemy_hp,     enemy_coin,          enemy_zoom,
                                check_at,        podium_gap,     podium_spacing, fireworks,         podium_magnification,
                                podium_enemies,  after_last_podium};

}  // namespace map_range

bool in_range(const MapRange& range, double value);
// Why `got` (a value's text) is refused: "expected a number from 1 to 100, got 3e+38"; for a
// count "holds 300; at most 200".
std::string range_error(const MapRange& range, const std::string& got);
std::string range_error(const MapRange& range, double value);

}  // namespace ZandrelSkyvane
