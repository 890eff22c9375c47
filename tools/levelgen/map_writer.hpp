#pragma once
// A map as JSON text laid out like the hand-made maps: one line per segment, gate row, enemy
// and podium, numbers with one decimal where the format has fractions.
#include <string>

#include "game/track/map_file.hpp"

namespace levelgen {

std::string map_json(const ZandrelSkyvane::MapFile& map);

}  // namespace levelgen
