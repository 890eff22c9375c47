/*
 * Fixes the rotation conventions the engine relies on: which way Euler angles turn the basis
 * vectors, which angles a quaternion reads back as, how a look direction becomes a rotation, and
 * the order inside a transform matrix. Rotations are compared as rotations, ignoring the
 * quaternion's sign, and angles modulo a full turn. Tables hold hand-picked cases, and a sweep
 * over many angle triples checks that reading back and rebuilding agree.
 */
#include "engine/core/math.hpp"

#include <cmath>
#include <string>

#include <glm/gtx/string_cast.hpp>
#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr float k_tolerance = 1e-4f;
// 1 - cos(half angle): about 0.16 degrees.
constexpr float k_rotation_tolerance = 1e-6f;

::testing::AssertionResult near(Vec3 actual, Vec3 expected, float tolerance = k_tolerance) {
  if (glm::all(glm::lessThanEqual(glm::abs(actual - expected), Vec3(tolerance)))) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << glm::to_string(actual) << " != " << glm::to_string(expected);
}

// q and -q are the same rotation.
::testing::AssertionResult same_rotation(Quat actual, Quat expected) {
  // The dot product of two unit quaternions is the cosine of half the angle between them, and its
  // absolute value treats both signs alike.
  if (std::abs(glm::dot(actual, expected)) >= 1.0f - k_rotation_tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << glm::to_string(actual) << " != " << glm::to_string(expected);
}

// Angles compare modulo 360 so that 359.99999 vs 0 does not fail the round-trip tables.
::testing::AssertionResult near_angles(Vec3 actual, Vec3 expected, float tolerance = 1e-2f) {
  for (int i = 0; i < 3; ++i) {
    // The remainder lies between -180 and 180, so 359.99 against 0 gives -0.01 instead of almost a
    // full turn.
    const float diff = std::remainder(actual[i] - expected[i], 360.0f);
    if (std::abs(diff) > tolerance) {
      return ::testing::AssertionFailure() << glm::to_string(actual) << " != " << glm::to_string(expected);
    }
  }
  return ::testing::AssertionSuccess();
}

struct AxesCase {
  Vec3 euler;
  Vec3 forward;
  Vec3 up;
  Vec3 right;
};

TEST(MathEuler, AnglesTurnTheBasisVectorsTheEngineWay) {
  // Trace of (90, 90, 0): the pitch takes up from +y to +z, then the yaw takes +z to +x, which
  // gives the expected (1, 0, 0). Forward goes to -y under the pitch and the yaw leaves it there.
  const AxesCase cases[] = {
      {{0, 0, 0}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0}},
      {{0, 90, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1}},
      {{0, 180, 0}, {0, 0, -1}, {0, 1, 0}, {-1, 0, 0}},
      {{90, 0, 0}, {0, -1, 0}, {0, 0, 1}, {1, 0, 0}},
      {{-90, 0, 0}, {0, 1, 0}, {0, 0, -1}, {1, 0, 0}},
      {{0, 0, 90}, {0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
      // The pairs below differ for any other composition order than z, then x, then y.
      {{90, 90, 0}, {0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
      {{0, 90, 90}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
      {{90, 0, 90}, {0, -1, 0}, {-1, 0, 0}, {0, 0, 1}},
  };
  for (const AxesCase& c : cases) {
    SCOPED_TRACE(glm::to_string(c.euler));
    const Quat q = quat_from_euler(c.euler);
    EXPECT_TRUE(near(rotate(q, k_forward), c.forward));
    EXPECT_TRUE(near(rotate(q, k_up), c.up));
    EXPECT_TRUE(near(rotate(q, k_right), c.right));
  }
}

struct ReadBackCase {
  Vec3 input;
  Vec3 expected;
};

TEST(MathEuler, ReadBackGivesTheCanonicalAnglesInRange) {
  // Negative angles gain a full turn, so -30 reads as 330. A pitch of 100 becomes 180 - 100 = 80
  // with yaw and roll both turned by 180. At pitch 90, y 30 and z 40 leave 30 - 40 = -10, read as
  // 350; at 270 they add up to 70.
  const ReadBackCase cases[] = {
      {{0, 0, 0}, {0, 0, 0}},
      {{30, 45, 60}, {30, 45, 60}},
      {{10, 200, 350}, {10, 200, 350}},
      {{300, 15, 120}, {300, 15, 120}},
      {{89, 10, 20}, {89, 10, 20}},
      {{-30, -45, -60}, {330, 315, 300}},
      {{0, 720 + 45, -360}, {0, 45, 0}},
      // Pitch beyond 90 has an equivalent triple with the pitch folded back.
      {{100, 0, 0}, {80, 180, 180}},
      // Gimbal lock: z folds into y (x = 90 gives y - z, x = 270 gives y + z).
      {{90, 30, 40}, {90, 350, 0}},
      {{-90, 30, 40}, {270, 70, 0}},
      {{90, 0, 0}, {90, 0, 0}},
  };
  for (const ReadBackCase& c : cases) {
    SCOPED_TRACE(glm::to_string(c.input));
    const Quat q = quat_from_euler(c.input);
    const Vec3 back = euler_from_quat(q);
    EXPECT_TRUE(near_angles(back, c.expected));
    // The angles may differ from the input, so the rotation they rebuild is checked as well; a
    // wrong pair of table values could not hide behind the first check.
    EXPECT_TRUE(same_rotation(quat_from_euler(back), q));
  }
}

TEST(MathEuler, ReadBackStaysInRangeAndRebuildsTheSameRotation) {
  // The steps give 30 * 27 * 26 = 21060 triples, from one turn below zero to two turns above it.
  for (float x = -360.0f; x <= 720.0f; x += 37.0f) {
    for (float y = -360.0f; y <= 720.0f; y += 41.0f) {
      for (float z = -360.0f; z <= 720.0f; z += 43.0f) {
        const Vec3 input(x, y, z);
        const Quat q = quat_from_euler(input);
        const Vec3 back = euler_from_quat(q);
        SCOPED_TRACE(glm::to_string(input) + " -> " + glm::to_string(back));
        for (int i = 0; i < 3; ++i) {
          EXPECT_GE(back[i], 0.0f);
          // Strictly below 360: in float, adding 360 to a tiny negative angle rounds to exactly
          // 360, which must be folded to 0.
          EXPECT_LT(back[i], 360.0f);
        }
        EXPECT_TRUE(same_rotation(quat_from_euler(back), q));
      }
    }
  }
}

TEST(MathEuler, TinyNegativeAnglesReadBackAsExactlyZero) {
  // Floats just below 360 are about 0.00003 apart, so -0.000001 + 360 is 360 itself. The last
  // entry is the identity with its sign flipped, which must also read as zero angles.
  const Quat cases[] = {
      quat_from_euler({-1e-6f, 0, 0}),
      quat_from_euler({0, -1e-5f, 0}),
      quat_from_euler({0, 0, -1e-6f}),
      Quat(1.0f, -1e-8f, -1e-8f, -1e-8f),
      Quat(-1.0f, 0.0f, 0.0f, 0.0f),
  };
  for (const Quat& q : cases) {
    SCOPED_TRACE(glm::to_string(q));
    const Vec3 back = euler_from_quat(q);
    // Exact comparison on purpose: the modulo check used elsewhere would accept 360 as well as 0.
    EXPECT_EQ(back.x, 0.0f);
    EXPECT_EQ(back.y, 0.0f);
    EXPECT_EQ(back.z, 0.0f);
  }
}

struct LookCase {
  Vec3 forward;
  Vec3 euler;
};

TEST(MathLookRotation, MatchesTheEulerRotationWithThatForward) {
  // Forward need not be unit length. For (1, -1, 0) the heading is +x, a yaw of 90, and the equal
  // drop is a pitch of 45, since positive pitch looks down.
  const LookCase cases[] = {
      {{0, 0, 1}, {0, 0, 0}},
      {{0, 0, 5}, {0, 0, 0}},
      {{1, 0, 0}, {0, 90, 0}},
      {{0, 0, -1}, {0, 180, 0}},
      {{-1, 0, 0}, {0, 270, 0}},
      {{1, -1, 0}, {45, 90, 0}},
      {{0, 1, 1}, {-45, 0, 0}},
      // Straight along world up: no yaw, a pure pitch.
      {{0, -1, 0}, {90, 0, 0}},
      {{0, 1, 0}, {-90, 0, 0}},
  };
  for (const LookCase& c : cases) {
    SCOPED_TRACE(glm::to_string(c.forward));
    const Quat q = look_rotation(c.forward);
    EXPECT_TRUE(same_rotation(q, quat_from_euler(c.euler)));
    EXPECT_TRUE(near(rotate(q, k_forward), glm::normalize(c.forward)));
  }
}

TEST(MathLookRotation, RoundTripsRotationsBuiltFromEuler) {
  const Vec3 cases[] = {{30, 45, 60}, {0, 0, 0}, {330, 200, 10}, {80, 300, 270}, {10, 120, 180}};
  for (const Vec3& euler : cases) {
    SCOPED_TRACE(glm::to_string(euler));
    const Quat q = quat_from_euler(euler);
    // Forward alone does not fix the roll, so the rotated up vector is passed too; without it the
    // cases with a non-zero z would not come back.
    EXPECT_TRUE(same_rotation(look_rotation(rotate(q, k_forward), rotate(q, k_up)), q));
  }
}

TEST(MathLookRotation, UpTiltsTowardTheGivenUp) {
  const Quat q = look_rotation({0, 0, 1}, glm::normalize(Vec3(1, 1, 0)));
  EXPECT_TRUE(near(rotate(q, k_forward), {0, 0, 1}));
  EXPECT_TRUE(near(rotate(q, k_up), glm::normalize(Vec3(1, 1, 0))));
  // A roll of +90 takes up to -x, so leaning up halfway toward +x is a roll of -45.
  EXPECT_TRUE(same_rotation(q, quat_from_euler({0, 0, -45})));
}

TEST(MathLookRotation, ZeroForwardIsIdentity) {
  // A zero vector has no direction and cannot be normalized, so the agreed result is no rotation.
  EXPECT_TRUE(same_rotation(look_rotation(Vec3(0.0f)), Quat(1, 0, 0, 0)));
}

TEST(MathLookRotation, ForwardParallelToUpStillGivesAProperRotation) {
  // Forward and up are parallel or opposite here, so their cross product is zero and gives no
  // right vector. The roll is then a free choice, which is why only unit length and the forward
  // direction are checked.
  const Vec3 cases[][2] = {{{1, 0, 0}, {1, 0, 0}}, {{0, 0, -2}, {0, 0, 1}}, {{0, 3, 0}, {0, 1, 0}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(glm::to_string(c[0]));
    const Quat q = look_rotation(c[0], c[1]);
    EXPECT_NEAR(glm::length(q), 1.0f, k_tolerance);
    EXPECT_TRUE(near(rotate(q, k_forward), glm::normalize(c[0])));
  }
}

TEST(MathTrs, AppliesScaleThenRotationThenTranslation) {
  const Vec3 position(1, 2, 3);
  const Quat rotation = quat_from_euler({0, 90, 0});
  const Mat4 m = trs_matrix(position, rotation, {2, 3, -1});
  // The point scales to (2, 3, -1), turns to (-1, 3, -2) and moves to (0, 5, 1). Uneven scale and
  // a yaw together expose a swapped order.
  EXPECT_TRUE(near(Vec3(m * Vec4(1, 1, 1, 1)), position + rotate(rotation, {2, 3, -1})));
  // With w = 0 the translation drops out: +z is mirrored to -z by the scale, and the yaw then
  // takes it to -x.
  EXPECT_TRUE(near(Vec3(m * Vec4(0, 0, 1, 0)), {-1, 0, 0}));
}

}  // namespace
}  // namespace engine
