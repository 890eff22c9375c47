#pragma once
// Builds map n from the difficulty curve and a seed. It plays the map in its head as the bot
// does (the better gate of each pair, every lone gate caught) to size the gates, enemies and
// podiums to the swarm that will meet them.
#include <cstdint>

#include "game/track/map_file.hpp"

namespace levelgen {

ZandrelSkyvane::MapFile generate_map(std::int32_t map, std::uint64_t seed);

}  // namespace levelgen
