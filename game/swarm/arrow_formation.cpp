/*
 * Turns an arrow's index into a local position, first in concentric rings and later in a wall of
 * rows, and works out the scale of a steered core. ring_position finds the ring, then the place
 * within it, and converts the two into a radius and an angle. The ring lookups read a capacity
 * table that the caller builds with make_ring_capacities and passes in, so no state is kept here.
 */
#include "game/swarm/arrow_formation.hpp"

#include <algorithm>
#include <cmath>

namespace ZandrelSkyvane {
namespace {

constexpr float k_pi_as_written = 3.14f;
constexpr float k_full_circle_degrees = 360.0f;
constexpr float k_half_circle_degrees = 180.0f;
constexpr std::int32_t k_first_ring_capacity = 1;
constexpr std::int32_t k_second_ring_capacity = 5;
// The first two rings together: indices below this sit in ring 1 or 2 without a search.
constexpr std::int32_t k_first_two_rings = 6;
constexpr std::int32_t k_max_extra_layers = 5;
constexpr std::int32_t k_check_rows[] = {21, 61, 101};
constexpr std::int32_t k_podium_rows[] = {21, 41, 81};

// A ring outside the table counts as having no places, so callers can sum or test capacities
// without checking the range first.
std::int32_t capacity_at(const std::vector<std::int32_t>& capacities, std::int32_t ring) {
  if (ring < 1 || ring > static_cast<std::int32_t>(capacities.size())) return 0;
  return capacities[static_cast<std::size_t>(ring - 1)];
}

// Stages above 2 keep the last row length, so further podiums cannot index past the table.
std::int32_t row_by_stage(const std::int32_t (&rows)[3], std::int32_t stage) {
  return rows[std::clamp(stage, 0, 2)];
}

}  // namespace

std::vector<std::int32_t> make_ring_capacities() {
  std::vector<std::int32_t> capacities;
  capacities.reserve(k_ring_count);
  capacities.push_back(k_first_ring_capacity);
  capacities.push_back(k_second_ring_capacity);
  // Ring 3 gets 11 places, ring 4 gets 17 and ring 39 gets 227; with the first 6 they add up to
  // k_ring_positions.
  for (std::int32_t k = 3; k <= k_ring_count; ++k) capacities.push_back(6 * (k - 1) - 1);
  return capacities;
}

std::int32_t ring_of(const std::vector<std::int32_t>& capacities, std::int32_t index) {
  if (index + 1 <= k_first_two_rings) return index <= 0 ? 1 : 2;
  std::int64_t total = 1;
  std::int32_t ring = 1;
  const auto last = static_cast<std::int32_t>(capacities.size());
  // total counts the places up to and including ring: for index 6 it goes 1, 6, 17 and stops at
  // ring 3.
  while (total < index + 1 && ring < last) {
    total += capacities[static_cast<std::size_t>(ring)];
    ++ring;
  }
  return ring;
}

std::int32_t ring_capacity(const std::vector<std::int32_t>& capacities, std::int32_t ring) {
  return capacity_at(capacities, ring);
}

std::int32_t positions_inside(const std::vector<std::int32_t>& capacities, std::int32_t ring) {
  std::int32_t sum = 0;
  for (std::int32_t k = 1; k < ring; ++k) sum += capacity_at(capacities, k);
  return sum;
}

std::int32_t place_in_ring(const std::vector<std::int32_t>& capacities, std::int32_t index, std::int32_t ring) {
  if (ring <= 1) return 0;
  if (ring == 2) return index - 1;
  const std::int32_t count = capacity_at(capacities, ring);
  // Index 6 in ring 3 has 6 places inside it, so it takes place 0 of 11. The modulo wraps an index
  // beyond the last ring back onto that ring.
  return count > 0 ? (index - positions_inside(capacities, ring)) % count : 0;
}

engine::Vec3 ring_position(const std::vector<std::int32_t>& capacities, std::int32_t index, float spacing) {
  const std::int32_t ring = ring_of(capacities, index);
  const std::int32_t count = std::max(ring_capacity(capacities, ring), 1);
  const std::int32_t place = place_in_ring(capacities, index, ring);
  const float angle = ((k_full_circle_degrees / static_cast<float>(count)) * static_cast<float>(place) *
                       k_pi_as_written) / k_half_circle_degrees;
  const float radius = spacing * static_cast<float>(ring - 1);
  return {radius * std::cos(angle), radius * std::sin(angle), 0.0f};
}

// Ring 3 at spacing 1 has a diameter of 4; half a spacing on either side makes the box 5 wide.
float ring_box_side(std::int32_t ring, float spacing) {
  return spacing + 2.0f * spacing * static_cast<float>(ring - 1);
}

std::int32_t wall_row_length_at_check(std::int32_t chap) { return row_by_stage(k_check_rows, chap); }

std::int32_t wall_row_length_after_podium(std::int32_t pasd) { return row_by_stage(k_podium_rows, pasd); }

// row_length must not be 0. 100 children in rows of 21 give 4 extra layers.
std::int32_t wall_extra_layers(std::int32_t child_count, std::int32_t row_length) {
  return std::min(child_count / row_length, k_max_extra_layers);
}

engine::Vec3 wall_position(std::int32_t order, std::int32_t row_length, std::int32_t extra_layers, float spacing) {
  const std::int32_t slots = row_length + 1;
  // With row_length 21 and 4 extra layers, order 47 gives j = 3 and i = 2: two spacings right, one
  // down.
  const std::int32_t j = order % slots;
  const std::int32_t i = (order / slots) % (extra_layers + 1);
  const float x = j == 0 ? 0.0f
                  : j % 2 == 1 ? spacing * static_cast<float>((j + 1) / 2)
                               : -spacing * static_cast<float>(j / 2);
  const float y = i == 0 ? 0.0f
                  : i % 2 == 1 ? spacing * static_cast<float>(i / 2)
                               : -spacing * static_cast<float>(i / 2);
  return {x, y, 0.0f};
}

engine::Vec3 core_squash_scale(float x, float full_count, float x_scale_at_edge, float extra_y_at_edge, float z_scale) {
  const float f = full_count;
  if (!(f > 0.0f)) return {1.0f, 1.0f, z_scale};  // no band to squash across
  // Capping v keeps the scale at its edge value beyond the band. With full_count 2, x = -1, an
  // edge scale of 0.6 and extra height 0.4, the result is 0.8 wide and 1.2 tall.
  const float v = std::min(std::abs(x), f);
  return {x_scale_at_edge + (f - v) / f * (1.0f - x_scale_at_edge), 1.0f + v / f * extra_y_at_edge, z_scale};
}

}  // namespace ZandrelSkyvane
