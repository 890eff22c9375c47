/*
 * Checks AnimationCurve against values worked out by hand. The first test covers smooth and linear
 * interpolation, clamping and unsorted input through a table of cases; the others cover adding
 * keys one at a time and evaluation that steps instead of blending.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/animation_curve.hpp"

namespace engine {
namespace {

constexpr float k_tolerance = 1e-5f;
constexpr Tangent L = Tangent::Linear;
constexpr Tangent S = Tangent::Smooth;

struct CurveCase {
  const char* what;
  std::vector<Keyframe> keys;
  float t;
  float expected;
};

TEST(AnimationCurve, EvaluatesKeysTangentsAndClampedEnds) {
  const std::vector<Keyframe> tent = {{0, 0, L}, {1, 10, L}, {3, 0, L}};
  // Inner key's smooth tangent is the neighbours' slope, (4 - 0) / 2 = 2; end keys are flat.
  const std::vector<Keyframe> rising = {{0, 0, S}, {1, 1, S}, {2, 4, S}};
  // Smooth segments follow a cubic Hermite curve. Between two flat ends that is 3u² - 2u³, so u =
  // 0.25 gives 0.1875 - 0.03125 = 0.15625; the non-unit segment has the same u, (3 - 2) / 4, and
  // scales it by 8 to 1.25. An inner slope of 2 at the end of the first rising segment pulls its
  // middle from 0.5 down to 0.25.
  const CurveCase cases[] = {
      {"no keys", {}, 0.5f, 0.0f},
      {"single key before", {{2, 7}}, -5.0f, 7.0f},
      {"single key after", {{2, 7}}, 9.0f, 7.0f},
      {"linear first segment", tent, 0.5f, 5.0f},
      {"linear on a key", tent, 1.0f, 10.0f},
      {"linear second segment", tent, 2.0f, 5.0f},
      {"clamped before the first key", tent, -1.0f, 0.0f},
      {"clamped after the last key", tent, 4.0f, 0.0f},
      {"unsorted keys are sorted", {{3, 0, L}, {0, 0, L}, {1, 10, L}}, 2.0f, 5.0f},
      {"two smooth keys ease in and out", {{0, 0}, {1, 1}}, 0.25f, 0.15625f},
      {"two smooth keys meet at the middle", {{0, 0}, {1, 1}}, 0.5f, 0.5f},
      {"smooth, flat start into inner slope", rising, 0.5f, 0.25f},
      {"smooth, inner slope into flat end", rising, 1.5f, 2.75f},
      {"linear key beside a smooth one", {{0, 0, L}, {1, 1, S}, {2, 4, S}}, 0.5f, 0.375f},
      {"non-unit segment length", {{2, 0, S}, {6, 8, S}}, 3.0f, 1.25f},
  };
  for (const CurveCase& c : cases) {
    const AnimationCurve curve(c.keys);
    EXPECT_NEAR(curve.evaluate(c.t), c.expected, k_tolerance) << c.what;
  }
}

TEST(AnimationCurve, AddKeyKeepsTimeOrder) {
  AnimationCurve curve;
  curve.add_key({2, 20, L});
  curve.add_key({0, 0, L});
  // Added last but belongs in the middle. At 1.5 the curve is then halfway from 5 to 20, which is
  // 12.5.
  curve.add_key({1, 5, L});
  EXPECT_EQ(curve.start_time(), 0.0f);
  EXPECT_EQ(curve.end_time(), 2.0f);
  EXPECT_NEAR(curve.evaluate(1.5f), 12.5f, k_tolerance);
}

TEST(AnimationCurve, StepHoldsTheLastKeyReached) {
  const AnimationCurve curve({{0, 1}, {1, 0}, {2, 1}});
  const struct {
    float t;
    float expected;
  } cases[] = {{-1, 1}, {0, 1}, {0.99f, 1}, {1, 0}, {1.5f, 0}, {2, 1}, {5, 1}};
  // Compared exactly, since a step returns a key's own value: 0.99 still gives the first key's 1,
  // and time 1 already gives 0.
  for (const auto& c : cases) EXPECT_EQ(curve.evaluate_step(c.t), c.expected) << "t = " << c.t;
  EXPECT_EQ(AnimationCurve().evaluate_step(1.0f), 0.0f);
}

}  // namespace
}  // namespace engine
