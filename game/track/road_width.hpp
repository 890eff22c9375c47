#pragma once

namespace ZandrelSkyvane {

// How far the road reaches either side of the track: the swarm steers within +-2 of it and its
// outer ring reaches about a unit further. The road's look and the map checks both hold to it.
inline constexpr float k_road_half_width = 3.4f;

}  // namespace ZandrelSkyvane
