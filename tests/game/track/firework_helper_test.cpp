/*
 * Runs a firework frame by frame and checks when its bursts come, where they land and how they are
 * turned. Nothing reports a burst directly, so the fixture infers each one from a change of
 * position and records the state at that moment. Local bursts are measured against the parent,
 * world bursts against the world origin. The random waits are bounded by 3 and 10 seconds, and the
 * run lengths are chosen from those limits.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/particles/particle_system.hpp"
#include "game/build/finish_builder.hpp"
#include "game/track/firework_helper.hpp"

namespace ZandrelSkyvane {
namespace {

constexpr double k_frame = 1.0 / 60.0;

class FireworkTest : public ::testing::Test {
 protected:
  // A copy of the state right after a burst, since the next burst overwrites the transform.
  struct Burst {
    double real_time;
    engine::Vec3 local_position;
    engine::Vec3 world_position;
    engine::Vec3 euler;
    engine::Quat local_rotation;
    bool emitting;
  };

  // Steps frame by frame and notes every frame in which the firework moved: each burst moves it.
  std::vector<Burst> run(engine::GameObject& firework, double seconds) {
    // The firework must carry a particle system, as the pointer isn't checked.
    auto& effect = *firework.get_component<engine::ParticleSystem>();
    std::vector<Burst> bursts;
    engine::Vec3 last = firework.transform().position();
    const int frames = static_cast<int>(seconds / k_frame);
    for (int i = 0; i < frames; ++i) {
      world_.step(1, k_frame);
      const engine::Transform& t = firework.transform();
      // An exact comparison is enough: between bursts nothing writes the position, so any
      // difference is a burst.
      if (t.position() != last)
        bursts.push_back({world_.time().real_time, t.local_position(), t.position(), t.local_euler_angles(),
                          t.local_rotation(), effect.is_emitting()});
      last = t.position();
    }
    return bursts;
  }

  engine::World world_{7};
};

TEST_F(FireworkTest, BurstsRepeatAfterThreeToTenSecondsOfRealTimeEvenWithTheGamePaused) {
  // Stops scaled time, so a wait counted in game time would never end and the list would stay
  // empty.
  world_.set_time_scale(0.0f);
  engine::GameObject& firework = build_fireworks(world_, FireworkDef{.active = true});
  const std::vector<Burst> bursts = run(firework, 120.0);
  // The limits follow from the waits: 120 / 10 = 12 bursts at the slowest and 120 / 3 = 40 at the
  // fastest.
  ASSERT_GE(bursts.size(), 12u);
  ASSERT_LE(bursts.size(), 40u);
  double previous = 0.0;
  for (const Burst& b : bursts) {
    // A burst is seen only at a frame's end, so each measured gap may be off by a little; two
    // frames are allowed on either side.
    EXPECT_GE(b.real_time - previous, 3.0 - 2 * k_frame);
    EXPECT_LE(b.real_time - previous, 10.0 + 2 * k_frame);
    previous = b.real_time;
  }
}

TEST_F(FireworkTest, ALocalBurstLandsInItsBoxAroundTheParentWithAWholeDegreeTurn) {
  engine::GameObject& anchor = world_.create_object("Fireworks");
  // Far from the origin, so a burst placed in world space by mistake would fall outside the box.
  anchor.transform().set_local_position({10.0f, 20.0f, 30.0f});
  engine::GameObject& firework = build_fireworks(world_, FireworkDef{.local = true, .active = true}, &anchor.transform());
  const std::vector<Burst> bursts = run(firework, 60.0);
  ASSERT_FALSE(bursts.empty());
  for (const Burst& b : bursts) {
    EXPECT_LE(std::abs(b.local_position.x), 1.58f);
    EXPECT_LE(std::abs(b.local_position.y), 5.4f);
    EXPECT_GE(b.local_position.z, -1.0f);
    EXPECT_LE(b.local_position.z, 3.0f);
    // Angles read back from a rotation carry rounding errors, so they are rounded and the two
    // rotations compared, not the numbers.
    const engine::Quat whole = engine::quat_from_euler(glm::round(b.euler));
    EXPECT_NEAR(glm::degrees(glm::angle(glm::inverse(whole) * b.local_rotation)), 0.0f, 0.1f) << "whole degrees";
    EXPECT_TRUE(b.emitting);
  }
  EXPECT_NE(bursts.front().local_position, bursts.back().local_position);
}

TEST_F(FireworkTest, TheFirstLocalBurstTakesTheSeededDrawsInOrder) {
  engine::Random draws = world_.random();  // nothing else draws before the first burst plays
  engine::GameObject& firework = build_fireworks(world_, FireworkDef{.local = true, .active = true});
  // Just over the longest wait of 10 seconds, so the first burst is certain to be in it.
  const std::vector<Burst> bursts = run(firework, 11.0);
  ASSERT_FALSE(bursts.empty());
  // The order is the contract: the wait, then x, y, z, then three whole-degree angles. Swapping
  // two draws would change the expected values.
  const float wait = draws.range(3.0f, 10.0f);
  const float x = draws.range(-1.58f, 1.58f);
  const float y = draws.range(-5.4f, 5.4f);
  const float z = draws.range(-1.0f, 3.0f);
  const int a = draws.range(0, 360);
  const int b = draws.range(0, 360);
  const int c = draws.range(0, 360);
  // Allows the burst to show up between half a frame and two and a half frames after the drawn
  // wait.
  EXPECT_NEAR(bursts.front().real_time, wait + 1.5 * k_frame, k_frame);  // counted from the first frame
  EXPECT_EQ(bursts.front().local_position, engine::Vec3(x, y, z));
  const engine::Quat turn = engine::quat_from_euler(
      {static_cast<float>(a), static_cast<float>(b), static_cast<float>(c)});
  EXPECT_NEAR(std::abs(glm::dot(bursts.front().local_rotation, turn)), 1.0f, 1e-5f);
}

TEST_F(FireworkTest, AWorldBurstSitsOnTheZeroPlaneWhateverItsParent) {
  engine::GameObject& anchor = world_.create_object("Fireworks");
  anchor.transform().set_local_position({100.0f, 50.0f, 7.0f});
  // The offset and the 45 degree turn make local and world axes differ, so only a placement in
  // world space can give z = 0.
  anchor.transform().set_local_euler_angles({0.0f, 45.0f, 0.0f});
  engine::GameObject& firework = build_fireworks(world_, FireworkDef{.local = false, .active = true}, &anchor.transform());
  const engine::Quat rotation = firework.transform().rotation();
  const std::vector<Burst> bursts = run(firework, 60.0);
  ASSERT_FALSE(bursts.empty());
  for (const Burst& b : bursts) {
    EXPECT_NEAR(b.world_position.z, 0.0f, 1e-3f);
    EXPECT_LE(std::abs(b.world_position.x), 1.58f + 1e-3f);
    EXPECT_LE(std::abs(b.world_position.y), 5.4f + 1e-3f);
    EXPECT_TRUE(b.emitting);
  }
  // A world burst moves the firework but leaves its rotation alone, unlike a local one.
  EXPECT_NEAR(glm::angle(glm::inverse(rotation) * firework.transform().rotation()), 0.0f, 1e-5f);
}

TEST_F(FireworkTest, AnInactiveFireworkWaitsUntilSwitchedOn) {
  engine::GameObject& firework = build_fireworks(world_, FireworkDef{});
  EXPECT_FALSE(firework.active_self());
  // Three times the longest wait, so silence here can't be chance.
  EXPECT_TRUE(run(firework, 30.0).empty());
  firework.set_active(true);
  EXPECT_FALSE(run(firework, 11.0).empty());
}

}  // namespace
}  // namespace ZandrelSkyvane
