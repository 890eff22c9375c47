/*
 * Checks the free functions that turn an arrow's index into a place, mostly with tables of inputs
 * and expected results. The ring tests build the capacity list first and hand it to each lookup,
 * so an index leads to a ring, then to a place on it, then to an angle and a radius. The wall test
 * goes from an arrow count and a row length to a number of extra layers, which the slot lookup
 * needs as input. The squash test stands apart and relates the core's scale to its sideways
 * offset.
 */
#include "game/swarm/arrow_formation.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <vector>

namespace ZandrelSkyvane {
namespace {

// With a spacing other than 1, a result that forgets to multiply by it does not match.
constexpr float k_s = 0.5f;
constexpr float k_eps = 1e-5f;

// Failures are reported at these three lines, so the text passed in is what tells one table row
// from another.
void expect_near(engine::Vec3 actual, engine::Vec3 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, k_eps) << what;
  EXPECT_NEAR(actual.y, expected.y, k_eps) << what;
  EXPECT_NEAR(actual.z, expected.z, k_eps) << what;
}

// From ring 2 on, ring r holds 6 * (r - 1) - 1 places: ring 39 holds 6 * 38 - 1 = 227.
TEST(ArrowFormationTest, ThirtyNineRingsHold4409Positions) {
  const std::vector<std::int32_t> rings = make_ring_capacities();
  // Has to stop the test on a wrong size, because the slice below reads seven entries.
  ASSERT_EQ(rings.size(), 39u);
  EXPECT_EQ((std::vector<std::int32_t>(rings.begin(), rings.begin() + 7)),
            (std::vector<std::int32_t>{1, 5, 11, 17, 23, 29, 35}));
  EXPECT_EQ(rings.back(), 227);
  EXPECT_EQ(std::accumulate(rings.begin(), rings.end(), 0), k_ring_positions);
}

TEST(ArrowFormationTest, RingPlaceAndPositionOfAnIndex) {
  const std::vector<std::int32_t> rings = make_ring_capacities();
  // The angle uses 3.14: place p of a ring of n sits at p * 360 / n * 3.14 / 180 radians.
  auto angle = [](int place, int count) { return 360.0f / static_cast<float>(count) * static_cast<float>(place) * 3.14f / 180.0f; };
  auto at = [&](float radius, int place, int count) {
    return engine::Vec3{radius * std::cos(angle(place, count)), radius * std::sin(angle(place, count)), 0.0f};
  };
  struct Case {
    int index;
    int ring;
    int place;
    float box;  // width and height of the contact box for that ring
    engine::Vec3 position;
  };
  // Rows sit at the first, a middle and the last place of a ring, where an off-by-one shows: index
  // 5 closes ring 2 and index 6 opens ring 3. The radius is (ring - 1) spacings and the box side 2
  // * ring - 1 spacings, so index 17 on ring 4 lies at 1.5 with a box of 3.5.
  const Case cases[] = {
      {0, 1, 0, 1 * k_s, {0.0f, 0.0f, 0.0f}},
      {1, 2, 0, 3 * k_s, {k_s, 0.0f, 0.0f}},
      {3, 2, 2, 3 * k_s, at(k_s, 2, 5)},
      {5, 2, 4, 3 * k_s, at(k_s, 4, 5)},
      {6, 3, 0, 5 * k_s, {2 * k_s, 0.0f, 0.0f}},
      {16, 3, 10, 5 * k_s, at(2 * k_s, 10, 11)},
      {17, 4, 0, 7 * k_s, {3 * k_s, 0.0f, 0.0f}},
      {25, 4, 8, 7 * k_s, at(3 * k_s, 8, 17)},
      {33, 4, 16, 7 * k_s, at(3 * k_s, 16, 17)},
      {4182, 39, 0, 77 * k_s, {38 * k_s, 0.0f, 0.0f}},
      {4300, 39, 118, 77 * k_s, at(38 * k_s, 118, 227)},
      {4408, 39, 226, 77 * k_s, at(38 * k_s, 226, 227)},
  };
  for (const Case& c : cases) {
    const std::string what = "index " + std::to_string(c.index);
    EXPECT_EQ(ring_of(rings, c.index), c.ring) << what;
    EXPECT_EQ(place_in_ring(rings, c.index, c.ring), c.place) << what;
    EXPECT_FLOAT_EQ(ring_box_side(c.ring, k_s), c.box) << what;
    expect_near(ring_position(rings, c.index, k_s), c.position, what);
  }
  // 3.14, not pi: the last place of ring 2 is at 5.024 rad, a little short of 288 degrees (5.0265).
  expect_near(ring_position(rings, 5, 1.0f), {std::cos(5.024f), std::sin(5.024f), 0.0f}, "3.14");
}

TEST(ArrowFormationTest, InnerPositionsAndCapacitiesByRing) {
  const std::vector<std::int32_t> rings = make_ring_capacities();
  struct Case {
    int ring;
    int capacity;
    int inside;
  };
  // The last column sums the smaller rings: for ring 4 it is 1 + 5 + 11 = 17, which happens to
  // equal that ring's own capacity.
  const Case cases[] = {{1, 1, 0}, {2, 5, 1}, {3, 11, 6}, {4, 17, 17}, {5, 23, 34}, {39, 227, 4182}};
  for (const Case& c : cases) {
    EXPECT_EQ(ring_capacity(rings, c.ring), c.capacity) << c.ring;
    EXPECT_EQ(positions_inside(rings, c.ring), c.inside) << c.ring;
  }
}

// Valid indices end at 4408, so the position count itself is the first index without a place.
TEST(ArrowFormationTest, IndexBeyondTheLastRingStaysOnIt) {
  const std::vector<std::int32_t> rings = make_ring_capacities();
  EXPECT_EQ(ring_of(rings, k_ring_positions), 39);
  EXPECT_EQ(ring_of(rings, 100000), 39);
}

TEST(ArrowFormationTest, WallRowLengthsByStage) {
  struct Case {
    int stage;
    int at_check;
    int after_podium;
  };
  // A negative stage counts as stage 0, and stages above 2 keep the lengths of stage 2.
  const Case cases[] = {{-1, 21, 21}, {0, 21, 21}, {1, 61, 41}, {2, 101, 81}, {7, 101, 81}};
  for (const Case& c : cases) {
    EXPECT_EQ(wall_row_length_at_check(c.stage), c.at_check) << c.stage;
    EXPECT_EQ(wall_row_length_after_podium(c.stage), c.after_podium) << c.stage;
  }
}

// A row of length L has L + 1 slots. The order divided by L + 1 gives the layer, and the remainder
// gives the slot: odd slot k lies at +(k + 1) / 2, even slot k at -k / 2. Order 29 with L = 21 is
// layer 1, slot 7, so x = 4.
TEST(ArrowFormationTest, WallSlotsRunOutwardAndLayersAlternate) {
  struct Case {
    int order;
    int row;
    int children;
    engine::Vec3 position;  // in units of the spacing
  };
  const Case cases[] = {
      // 30 arrows in rows of 21: two layers, both at height 0.
      {0, 21, 30, {0, 0, 0}},
      {1, 21, 30, {1, 0, 0}},
      {2, 21, 30, {-1, 0, 0}},
      {3, 21, 30, {2, 0, 0}},
      {20, 21, 30, {-10, 0, 0}},
      {21, 21, 30, {11, 0, 0}},
      {22, 21, 30, {0, 0, 0}},
      {29, 21, 30, {4, 0, 0}},
      // 100 arrows in rows of 21: four extra layers at 0, -1, +1, -2.
      {44, 21, 100, {0, -1, 0}},
      {66, 21, 100, {0, 1, 0}},
      {88, 21, 100, {0, -2, 0}},
      // 140 in rows of 21: five extra layers (the most); the last eight wrap onto layer 0.
      {110, 21, 140, {0, 2, 0}},
      {132, 21, 140, {0, 0, 0}},
      {139, 21, 140, {4, 0, 0}},
      // Rows of 41 and 81 hold 42 and 82.
      {41, 41, 100, {21, 0, 0}},
      {42, 41, 100, {0, 0, 0}},
      {84, 41, 100, {0, -1, 0}},
      {81, 81, 200, {41, 0, 0}},
      {82, 81, 200, {0, 0, 0}},
      {164, 81, 200, {0, -1, 0}},
      // 60 in rows of 41: one extra layer; the 85th arrow wraps.
      {84, 41, 60, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    const std::string what = "order " + std::to_string(c.order) + " row " + std::to_string(c.row);
    // The layer number wraps at layers + 1. In the last row order 84 gives layer 84 / 42 = 2, and
    // with one extra layer that becomes layer 0.
    const int layers = wall_extra_layers(c.children, c.row);
    expect_near(wall_position(c.order, c.row, layers, k_s), c.position * k_s, what);
  }
  EXPECT_EQ(wall_extra_layers(20, 21), 0);
  EXPECT_EQ(wall_extra_layers(30, 21), 1);
  // The cap of five extra layers bounds the wall's height, whatever the arrow count.
  EXPECT_EQ(wall_extra_layers(4409, 21), 5);
}

// With t = |x| / band, limited to 1, width is 1 - 0.4t and height 1 + 0.4t: x = 2 in a band of 4
// gives t = 0.5 and 0.8 by 1.2. A band of 0 leaves both at 1, and depth is the last argument
// unchanged.
TEST(ArrowFormationTest, SquashNarrowsAndGrowsUpToTheBandEdge) {
  struct Case {
    float x;
    float band;
    engine::Vec3 scale;
  };
  const Case cases[] = {
      {0.0f, 2.0f, {1.0f, 1.0f, 3.0f}},     {1.0f, 2.0f, {0.8f, 1.2f, 3.0f}},  {-1.0f, 2.0f, {0.8f, 1.2f, 3.0f}},
      {2.0f, 2.0f, {0.6f, 1.4f, 3.0f}},     {5.0f, 2.0f, {0.6f, 1.4f, 3.0f}},  {2.0f, 4.0f, {0.8f, 1.2f, 3.0f}},
      {1.0f, 0.0f, {1.0f, 1.0f, 3.0f}},
  };
  for (const Case& c : cases)
    expect_near(core_squash_scale(c.x, c.band, 0.6f, 0.4f, 3.0f), c.scale,
                "x " + std::to_string(c.x) + " band " + std::to_string(c.band));
}

}  // namespace
}  // namespace ZandrelSkyvane
