/*
 * Checks the box, sphere and bounds helpers against values worked out by hand. Shapes are built
 * from a transform matrix plus local sizes, then compared by centre, extents and axes or passed to
 * overlaps. Many overlap cases come in pairs just inside and just outside contact, so a small
 * error in one axis or radius flips a result. Touching counts as overlapping throughout.
 */
#include "engine/core/geometry.hpp"

#include <cmath>

#include <glm/gtx/string_cast.hpp>
#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr float k_tolerance = 1e-5f;
const float k_sqrt2 = std::sqrt(2.0f);

::testing::AssertionResult near(Vec3 actual, Vec3 expected) {
  if (glm::all(glm::lessThanEqual(glm::abs(actual - expected), Vec3(k_tolerance)))) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << glm::to_string(actual) << " != " << glm::to_string(expected);
}

// Puts the centre in the matrix and leaves the local centre at zero, so scale and rotation turn
// the box about its own middle. The size is the full edge length, not half of it.
Obb box_at(Vec3 center, Vec3 size, Vec3 euler = Vec3(0.0f), Vec3 scale = Vec3(1.0f)) {
  return obb_from_box(trs_matrix(center, quat_from_euler(euler), scale), Vec3(0.0f), size);
}

TEST(GeometryObb, FromBoxAppliesRotationScaleAndLocalCenter) {
  const Quat rotation = quat_from_euler({0, 90, 0});
  const Mat4 world = trs_matrix({10, 0, 0}, rotation, {2, 1, 0.5f});
  // The local centre (1, 2, 0) scales to (2, 2, 0), turns to (0, 2, -2) and moves by 10 along x.
  // The size (1, 2, 4) scales to (2, 2, 2), so each half extent is 1.
  const Obb box = obb_from_box(world, {1, 2, 0}, {1, 2, 4});
  // Local +x (scaled by 2) ends up along world -z.
  EXPECT_TRUE(near(box.center, {10, 2, -2}));
  EXPECT_TRUE(near(box.half_extents, {1, 1, 1}));
  EXPECT_TRUE(near(box.axis[0], {0, 0, -1}));
  EXPECT_TRUE(near(box.axis[1], {0, 1, 0}));
  EXPECT_TRUE(near(box.axis[2], {1, 0, 0}));
}

TEST(GeometryObb, MirroringScaleKeepsExtentsPositive) {
  // The sign of the scale goes into the axis and not into the extent: size 1 times -2 gives a half
  // extent of 1 and an axis along -x. The centre still follows the mirrored side, from 1 to -2.
  const Obb box = obb_from_box(trs_matrix({0, 0, 0}, Quat(1, 0, 0, 0), {-2, 1, -3}), {1, 0, 0}, {1, 1, 1});
  EXPECT_TRUE(near(box.center, {-2, 0, 0}));
  EXPECT_TRUE(near(box.half_extents, {1, 0.5f, 1.5f}));
  EXPECT_TRUE(near(box.axis[0], {-1, 0, 0}));
}

TEST(GeometryObb, ZeroScaleStillGivesUnitOrthogonalAxes) {
  // One, two and three flattened directions: normalizing a zero column would give no usable axis,
  // so the missing ones must be filled in at right angles to the rest.
  const Vec3 scales[] = {{1, 0, 1}, {0, 0, 2}, {0, 0, 0}};
  for (const Vec3& scale : scales) {
    SCOPED_TRACE(glm::to_string(scale));
    const Obb box = box_at({0, 0, 0}, {1, 1, 1}, {30, 45, 0}, scale);
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(glm::length(box.axis[i]), 1.0f, k_tolerance);
      EXPECT_NEAR(glm::dot(box.axis[i], box.axis[(i + 1) % 3]), 0.0f, k_tolerance);
    }
    // The flattened direction must still be able to separate: a box just off it stays apart.
    const int flat = scale.x == 0.0f ? 0 : (scale.y == 0.0f ? 1 : 2);
    // The probe sits 0.2 away along the flat axis and reaches at most 0.05 times the root of 3,
    // about 0.087, so that axis must separate the two.
    EXPECT_FALSE(overlaps(box, box_at(0.2f * box.axis[flat], {0.1f, 0.1f, 0.1f})));
  }
}

TEST(GeometryBounds, EncloseRotatedBoxAndSphere) {
  // A half extent of 1 turned by 45 degrees reaches cos 45 + sin 45, the root of 2, along both x
  // and z, while y keeps its 1.
  const Aabb box = bounds(box_at({1, 0, 0}, {2, 2, 2}, {0, 45, 0}));
  EXPECT_TRUE(near(box.min, {1 - k_sqrt2, -1, -k_sqrt2}));
  EXPECT_TRUE(near(box.max, {1 + k_sqrt2, 1, k_sqrt2}));
  const Aabb ball = bounds(Sphere{{1, 2, 3}, 0.5f});
  EXPECT_TRUE(near(ball.min, {0.5f, 1.5f, 2.5f}));
  EXPECT_TRUE(near(ball.max, {1.5f, 2.5f, 3.5f}));
}

struct ObbCase {
  const char* name;
  Obb a;
  Obb b;
  bool expected;
};

TEST(GeometryOverlap, BoxesUseAllSeparatingAxes) {
  // Each box turned by 45 degrees reaches the root of 2 towards the other, so their edges meet at
  // twice that distance. The gap is added in one case and taken away in the other.
  const float edge_gap = 0.05f;
  // For the slanted face, at distance 1 from the origin, the cube reaches back 0.707 from its
  // centre. At 1.25 the centre is 1.768 out, leaving 1.061, so apart; at 1.2 it is 1.697 out,
  // leaving 0.990, so overlapping.
  const ObbCase cases[] = {
      {"identical axes, faces touching", box_at({0, 0, 0}, {2, 2, 2}), box_at({2, 0, 0}, {2, 2, 2}), true},
      {"identical axes, just apart", box_at({0, 0, 0}, {2, 2, 2}), box_at({2.01f, 0, 0}, {2, 2, 2}), false},
      {"same 45 degree yaw, faces touching", box_at({0, 0, 0}, {2, 2, 2}, {0, 45, 0}),
       box_at({k_sqrt2, 0, -k_sqrt2}, {2, 2, 2}, {0, 45, 0}), true},
      // The diamond's slanted face passes between the boxes; their AABBs overlap.
      {"yawed box, cube off its slanted face", box_at({0, 0, 0}, {2, 2, 2}, {0, 45, 0}),
       box_at({1.25f, 0, 1.25f}, {1, 1, 1}), false},
      {"yawed box, cube into its slanted face", box_at({0, 0, 0}, {2, 2, 2}, {0, 45, 0}),
       box_at({1.2f, 0, 1.2f}, {1, 1, 1}), true},
      // Crossed edges: only the cross product of the two edge directions separates these.
      {"crossed edges apart", box_at({0, 0, 0}, {2, 2, 2}, {0, 0, 45}),
       box_at({0, 2 * k_sqrt2 + edge_gap, 0}, {2, 2, 2}, {45, 0, 0}), false},
      {"crossed edges interpenetrating", box_at({0, 0, 0}, {2, 2, 2}, {0, 0, 45}),
       box_at({0, 2 * k_sqrt2 - edge_gap, 0}, {2, 2, 2}, {45, 0, 0}), true},
      {"scaled box reaches", box_at({0, 0, 0}, {1, 1, 1}, {0, 0, 0}, {3, 1, 1}),
       box_at({1.9f, 0, 0}, {1, 1, 1}), true},
      {"unscaled box does not reach", box_at({0, 0, 0}, {1, 1, 1}), box_at({1.9f, 0, 0}, {1, 1, 1}), false},
      {"small box inside large", box_at({0, 0, 0}, {10, 10, 10}, {10, 20, 30}),
       box_at({1, 1, 1}, {0.1f, 0.1f, 0.1f}, {50, 0, 0}), true},
      // Each centre inside only the other box, or inside neither while the boxes still cross.
      {"thin gate around a long turned box", box_at({0, 0, 0}, {4, 3, 0.5f}),
       box_at({1.2f, 0.5f, 3}, {3, 3, 9}, {0, 10, 0}), true},
      {"thin gate beside a long turned box", box_at({0, 0, 0}, {4, 3, 0.5f}),
       box_at({4.5f, 0.5f, 3}, {3, 3, 9}, {0, 10, 0}), false},
      {"two long boxes crossing away from both centres", box_at({0, 0, 0}, {9, 1, 1}),
       box_at({4, 0, 4}, {1, 1, 9}), true},
  };
  for (const ObbCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(overlaps(c.a, c.b), c.expected);
    // The answer must not depend on which box comes first, so every case also runs swapped.
    EXPECT_EQ(overlaps(c.b, c.a), c.expected);
  }
}

TEST(GeometryOverlap, SlantedFaceCaseIsAFalsePositiveForBounds) {
  const Obb diamond = box_at({0, 0, 0}, {2, 2, 2}, {0, 45, 0});
  const Obb cube = box_at({1.25f, 0, 1.25f}, {1, 1, 1});
  // The diamond's bounds reach 1.414 along x and z and the cube's begin at 0.75, so bounds alone
  // report a hit that the exact test rejects.
  EXPECT_TRUE(overlaps(bounds(diamond), bounds(cube)));
  EXPECT_FALSE(overlaps(diamond, cube));
}

struct SphereBoxCase {
  const char* name;
  Sphere sphere;
  Obb box;
  bool expected;
};

TEST(GeometryOverlap, SphereAgainstBoxUsesTheClosestPoint) {
  const Obb cube = box_at({0, 0, 0}, {2, 2, 2});
  // The cube's corner is at (1, 1, 1): an offset of 0.3 per axis is 0.52 away, beyond the radius
  // of 0.5, while 0.25 is 0.43 away. The yawed corner is at 1.414, so a centre at 1.5 needs a
  // radius of about 0.086, between 0.08 and 0.09.
  const SphereBoxCase cases[] = {
      // Both corner cases overlap the box's bounds; only the distance to the corner decides.
      {"near the corner, apart", {{1.3f, 1.3f, 1.3f}, 0.5f}, cube, false},
      {"near the corner, overlapping", {{1.25f, 1.25f, 1.25f}, 0.5f}, cube, true},
      {"face touching", {{2, 0, 0}, 1.0f}, cube, true},
      {"centre inside", {{0.5f, 0, 0}, 0.01f}, cube, true},
      {"beyond the yawed corner", {{1.5f, 0, 0}, 0.08f}, box_at({0, 0, 0}, {2, 2, 2}, {0, 45, 0}), false},
      {"at the yawed corner", {{1.5f, 0, 0}, 0.09f}, box_at({0, 0, 0}, {2, 2, 2}, {0, 45, 0}), true},
  };
  for (const SphereBoxCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(overlaps(c.sphere, c.box), c.expected);
  }
}

TEST(GeometryOverlap, SpheresAndAabbsCountTouchingAsOverlap) {
  EXPECT_TRUE(overlaps(Sphere{{0, 0, 0}, 1}, Sphere{{3, 0, 0}, 2}));
  EXPECT_FALSE(overlaps(Sphere{{0, 0, 0}, 1}, Sphere{{3.01f, 0, 0}, 2}));
  EXPECT_TRUE(overlaps(Aabb{{0, 0, 0}, {1, 1, 1}}, Aabb{{1, 1, 1}, {2, 2, 2}}));
  // Overlapping on two axes is not enough.
  EXPECT_FALSE(overlaps(Aabb{{0, 0, 0}, {1, 1, 1}}, Aabb{{0.5f, 0.5f, 1.01f}, {2, 2, 2}}));
}

TEST(GeometrySphere, FromUsesTheLargestAbsoluteScale) {
  // The radius takes the factor 3 from the -3, giving 1.5. The centre uses its own axis instead: 1
  // along z scales to 2, turns to +x and lands at 3.
  const Sphere s = sphere_from(trs_matrix({1, 0, 0}, quat_from_euler({0, 90, 0}), {1, -3, 2}), {0, 0, 1}, 0.5f);
  EXPECT_TRUE(near(s.center, {3, 0, 0}));
  EXPECT_NEAR(s.radius, 1.5f, k_tolerance);
}

}  // namespace
}  // namespace engine
