#pragma once
// The swarm's formation arithmetic, free of any object: the concentric rings of the travel
// formation, the wall of rows after the check point and the squash of a steered core.
// Positions are 0-based, rings 1-based; every length is in the core's local units.
#include <cstdint>
#include <vector>

#include "engine/core/math.hpp"

namespace ZandrelSkyvane {

inline constexpr int k_ring_count = 39;
// All positions of the 39 rings: the largest number of arrows the rings can place.
inline constexpr std::int32_t k_ring_positions = 4409;

// Entry k - 1 is the capacity of ring k: 1, 5, then 6(k - 1) - 1.
std::vector<std::int32_t> make_ring_capacities();

// The smallest ring whose cumulative capacity reaches index + 1. An index past the last
// position answers the last ring instead of reading past the table.
std::int32_t ring_of(const std::vector<std::int32_t>& capacities, std::int32_t index);
std::int32_t ring_capacity(const std::vector<std::int32_t>& capacities, std::int32_t ring);
// Positions in the rings inside `ring`.
std::int32_t positions_inside(const std::vector<std::int32_t>& capacities, std::int32_t ring);
std::int32_t place_in_ring(const std::vector<std::int32_t>& capacities, std::int32_t index, std::int32_t ring);

// Local position of ring position `index`; the angle uses 3.14 rather than pi, as the game
// always has, so consecutive places sit a hair closer than an even share of the circle.
engine::Vec3 ring_position(const std::vector<std::int32_t>& capacities, std::int32_t index, float spacing);
// Width and height of the contact box that holds `ring`.
float ring_box_side(std::int32_t ring, float spacing);

// Row length of the wall laid at the check point (stage `chap`) and after a podium (stage `pasd`).
std::int32_t wall_row_length_at_check(std::int32_t chap);
std::int32_t wall_row_length_after_podium(std::int32_t pasd);
// Extra layers beyond the first: child_count / row_length, at most 5.
std::int32_t wall_extra_layers(std::int32_t child_count, std::int32_t row_length);
// The place of the `order`-th arrow laid (0 first): row_length + 1 slots a layer, outward from
// x = 0 alternating right and left; layers at heights 0, 0, -s, +s, -2s, +2s; after the last
// layer the next arrows land on layer 0 again.
engine::Vec3 wall_position(std::int32_t order, std::int32_t row_length, std::int32_t extra_layers, float spacing);

// The core's scale at sideways offset x: narrower and taller toward |x| = full_count.
engine::Vec3 core_squash_scale(float x, float full_count, float x_scale_at_edge, float extra_y_at_edge, float z_scale);

}  // namespace ZandrelSkyvane
