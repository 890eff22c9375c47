#pragma once
// The range of every number in a map file. The loader refuses a value outside its range with
// the usual file-and-field error, and a tool that checks maps asks the same table, so the two
// cannot disagree. The ranges are wide for a person making levels and narrow enough that no
// sum, position or count of a level overflows, turns to NaN or makes a level that never ends.
#include <string>

namespace ZandrelSkyvane {

struct MapRange {
  enum class Kind {
    Number,  // any number from min to max
    Above,   // a number above min, up to max
    Whole,   // a whole number from min to max
    Count,   // how many entries a list holds
  };
  Kind kind;
  double min;
  double max;
};

namespace map_range {

using Kind = MapRange::Kind;
inline constexpr MapRange speed{Kind::Number, 1.0, 100.0};
inline constexpr MapRange road_point{Kind::Number, -10000.0, 10000.0};
inline constexpr MapRange segments{Kind::Count, 1.0, 500.0};
inline constexpr MapRange track_length{Kind::Number, 0.0, 5000.0};
inline constexpr MapRange gate_rows{Kind::Count, 0.0, 200.0};
// Rows closer than this would stand inside each other, and every overlapping pair costs a
// contact test each step.
inline constexpr MapRange gate_row_gap{Kind::Number, 2.0, 5000.0};
inline constexpr MapRange add_magnification{Kind::Whole, 0.0, 10000.0};
inline constexpr MapRange scale_magnification{Kind::Whole, 1.0, 100.0};
inline constexpr MapRange slide_offset{Kind::Above, 0.0, 10.0};
inline constexpr MapRange slide_time{Kind::Number, 0.1, 60.0};
inline constexpr MapRange enemies{Kind::Count, 0.0, 200.0};
inline constexpr MapRange enemy_offset{Kind::Number, -10.0, 10.0};
inline constexpr MapRange enemy_hp{Kind::Whole, 1.0, 10000.0};
inline constexpr MapRange enemy_coin{Kind::Whole, 0.0, 10000.0};
inline constexpr MapRange enemy_zoom{Kind::Whole, 0.0, 10000.0};
// The swarm starts with its contact box over a check point nearer than about 2, so it never
// enters it and the level never ends; 10 leaves room for a wider swarm.
inline constexpr MapRange check_at{Kind::Number, 10.0, 5000.0};
inline constexpr MapRange podium_gap{Kind::Above, 0.0, 100.0};
inline constexpr MapRange podium_spacing{Kind::Above, 0.0, 100.0};
inline constexpr MapRange fireworks{Kind::Whole, 0.0, 10.0};
inline constexpr MapRange podium_magnification{Kind::Above, 0.0, 100.0};
inline constexpr MapRange podium_enemies{Kind::Count, 0.0, 10.0};
inline constexpr MapRange after_last_podium{Kind::Above, 0.0, 100.0};

}  // namespace map_range

bool in_range(const MapRange& range, double value);
// Why `got` (a value's text) is refused: "expected a number from 1 to 100, got 3e+38"; for a
// count "holds 300; at most 200".
std::string range_error(const MapRange& range, const std::string& got);
std::string range_error(const MapRange& range, double value);

}  // namespace ZandrelSkyvane
