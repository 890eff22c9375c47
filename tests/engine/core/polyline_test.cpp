/*
 * Checks that a polyline finds points by distance and by fraction of its length. Lookups outside
 * the line clamp to its ends, and repeated points, single points and empty lines must not upset
 * the search. A long uneven track then compares many lookups with a known answer.
 */
#include "engine/core/polyline.hpp"

#include <vector>

#include <glm/gtx/string_cast.hpp>
#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr float k_tolerance = 1e-4f;

::testing::AssertionResult near(Vec3 actual, Vec3 expected) {
  if (glm::all(glm::lessThanEqual(glm::abs(actual - expected), Vec3(k_tolerance)))) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << glm::to_string(actual) << " != " << glm::to_string(expected);
}

// 3 along x, a repeated point, then 4 along y: length 7.
Polyline bent_line() { return Polyline({{0, 0, 0}, {3, 0, 0}, {3, 0, 0}, {3, 4, 0}}); }

struct LookupCase {
  float at;
  Vec3 expected;
};

TEST(PolylineLookup, PointAtDistanceClampsAndSkipsZeroLengthSegments) {
  const Polyline line = bent_line();
  EXPECT_FLOAT_EQ(line.length(), 7.0f);
  // Distance 5 uses up the 3 along x, passes the zero-length segment and goes 2 up y, giving (3,
  // 2, 0).
  const LookupCase cases[] = {
      {-1, {0, 0, 0}}, {0, {0, 0, 0}}, {1.5f, {1.5f, 0, 0}}, {3, {3, 0, 0}},
      {5, {3, 2, 0}},  {7, {3, 4, 0}}, {100, {3, 4, 0}},
  };
  for (const LookupCase& c : cases) {
    SCOPED_TRACE(c.at);
    EXPECT_TRUE(near(line.point_at_distance(c.at), c.expected));
  }
}

TEST(PolylineLookup, PointAtFractionIsByArcLengthAndClamps) {
  const Polyline line = bent_line();
  // Half of length 7 is 3.5, so the point is 0.5 past the corner. Counting points instead of
  // length would give another place.
  const LookupCase cases[] = {
      {-0.2f, {0, 0, 0}}, {3.0f / 7.0f, {3, 0, 0}}, {0.5f, {3, 0.5f, 0}}, {1, {3, 4, 0}}, {1.5f, {3, 4, 0}},
  };
  for (const LookupCase& c : cases) {
    SCOPED_TRACE(c.at);
    EXPECT_TRUE(near(line.point_at_fraction(c.at), c.expected));
  }
}

TEST(PolylineLookup, FindsTheRightSegmentOnALongUnevenTrack) {
  // Collinear points with uneven spacing: the point at distance d is (d, 0, 0) exactly when the
  // search lands in the right segment.
  std::vector<Vec3> points;
  float x = 0.0f;
  for (int i = 0; i < 300; ++i) {
    points.emplace_back(x, 0.0f, 0.0f);
    // Gaps cycle through 0.25, 0.75, 1.25, 1.75 and 2.25, so the segment cannot be guessed from
    // distance over average spacing.
    x += 0.25f + static_cast<float>(i % 5) * 0.5f;
  }
  const Polyline track(points);
  EXPECT_FLOAT_EQ(track.length(), points.back().x);
  // The step of 0.37 is longer than the smallest gap, so a lookup sometimes has to move past a
  // whole segment.
  for (float d = 0.0f; d <= track.length(); d += 0.37f) {
    SCOPED_TRACE(d);
    EXPECT_NEAR(track.point_at_distance(d).x, d, 1e-3f);
  }
  // Lookups start from the previous answer: short steps back and long jumps both ways too.
  for (const float d : {40.0f, 38.5f, 41.0f, 300.0f, 2.0f, 0.0f, track.length(), 150.2f, 149.9f}) {
    SCOPED_TRACE(d);
    EXPECT_NEAR(track.point_at_distance(d).x, d, 1e-3f);
  }
}

TEST(PolylineLookup, EmptyAndSinglePointLinesHaveZeroLength) {
  const Polyline none;
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(none.length(), 0.0f);
  // With no points there is nothing to clamp to, and the answer is the origin.
  EXPECT_TRUE(near(none.point_at_distance(1), {0, 0, 0}));

  const Polyline single({{1, 2, 3}});
  EXPECT_FALSE(single.empty());
  EXPECT_EQ(single.length(), 0.0f);
  EXPECT_TRUE(near(single.point_at_distance(5), {1, 2, 3}));
  EXPECT_TRUE(near(single.point_at_fraction(0.5f), {1, 2, 3}));
  EXPECT_EQ(single.points().size(), 1u);
}

}  // namespace
}  // namespace engine
