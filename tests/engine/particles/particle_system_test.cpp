/*
 * Runs particle systems inside a stepped World and checks how many particles live, where they are
 * and how they look. Settings go in when the component is added, world.step advances emission and
 * motion, and the results are read from particles(). Particles made in a step still have age 0
 * when it ends, so an age of n frames needs n + 1 steps. Most tests begin with burst_of, which
 * yields a known number of particles at time zero, and change only the settings they care about.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/particles/particle_system.hpp"

namespace engine {
namespace {

// One eighth is exact in binary, so ages and cycle times add up without rounding and land
// precisely on limits such as 1.0.
constexpr double k_frame = 0.125;
constexpr float k_tolerance = 1e-4f;

// A single burst at time zero and nothing else: the rate is 0, the cycle does not repeat, and
// equal range ends give all particles the same lifetime.
ParticleSettings burst_of(int count, float lifetime) {
  ParticleSettings s;
  s.duration = 1.0f;
  s.looping = false;
  s.start_lifetime = {lifetime, lifetime};
  s.rate_over_time = 0.0f;
  s.bursts = {{0.0f, count}};
  return s;
}

TEST(ParticleSystem, BurstAtZeroGivesItsCountAndTheyDieAfterTheirLifetime) {
  World world;
  GameObject& emitter = world.create_object("emitter");
  ParticleSystem& fx = emitter.add_component<ParticleSystem>(burst_of(12, 1.0f));
  world.step(1, k_frame);
  EXPECT_EQ(fx.particles().size(), 12u);
  world.step(7, k_frame);  // age 0.875
  EXPECT_EQ(fx.particles().size(), 12u);
  EXPECT_TRUE(fx.is_playing());
  // A particle dies on reaching its lifetime, not after passing it: age 1 against a lifetime of 1
  // already removes it. The cycle has ended too, so the system stops playing.
  world.step(1, k_frame);  // age 1
  EXPECT_TRUE(fx.particles().empty());
  EXPECT_FALSE(fx.is_playing());
}

TEST(ParticleSystem, RateEmitsItsCountOverOneSecond) {
  const struct {
    float rate;
    double frame;
    std::size_t expected;
  } cases[] = {{10, 1.0 / 60.0, 10}, {30, 1.0 / 60.0, 30}, {7.5f, 0.1, 7}, {10, 0.1, 10}, {1000, 0.02, 1000}};
  for (const auto& c : cases) {
    World world;
    ParticleSettings s;
    s.rate_over_time = c.rate;
    // Ten seconds of life and a raised cap keep death and the particle limit out of the count.
    s.start_lifetime = {10, 10};
    s.max_particles = 5000;
    ParticleSystem& fx = world.create_object("emitter").add_component<ParticleSystem>(s);
    // Rounds to the number of frames in one second. For 7.5 per second that is 10 frames of 0.75
    // particles each, 7.5 in total, of which 7 are whole. Fractions must carry over between
    // frames, or 10 per second at 60 frames would emit nothing.
    world.step(static_cast<int>(std::lround(1.0 / c.frame)), c.frame);
    EXPECT_EQ(fx.particles().size(), c.expected) << c.rate << " per second in frames of " << c.frame;
  }
}

TEST(ParticleSystem, StopEndsEmissionAndLetsParticlesLiveOut) {
  World world;
  ParticleSettings s;
  s.rate_over_time = 16.0f;
  s.start_lifetime = {0.5f, 0.5f};
  ParticleSystem& fx = world.create_object("emitter").add_component<ParticleSystem>(s);
  world.step(4, k_frame);
  const std::size_t alive = fx.particles().size();
  ASSERT_GT(alive, 0u);

  fx.stop();
  // Playing covers living particles as well as emission, so it outlasts stop().
  EXPECT_TRUE(fx.is_playing()) << "particles still alive";
  world.step(1, k_frame);
  EXPECT_LT(fx.particles().size(), alive);
  world.step(4, k_frame);
  EXPECT_TRUE(fx.particles().empty());
  EXPECT_FALSE(fx.is_playing());

  fx.play();
  world.step(1, k_frame);
  // 16 per second times 0.125 s is 2. The count shows that play() does not make up for the time
  // spent stopped.
  EXPECT_EQ(fx.particles().size(), 2u);
}

TEST(ParticleSystem, ClearRemovesParticlesButKeepsEmitting) {
  World world;
  ParticleSystem& fx = world.create_object("emitter").add_component<ParticleSystem>(burst_of(5, 3.0f));
  world.step(1, k_frame);
  fx.clear();
  EXPECT_TRUE(fx.particles().empty());
  // The one-second cycle is only a frame old, so the system goes on although no particle is left.
  EXPECT_TRUE(fx.is_playing());
  EXPECT_TRUE(fx.is_emitting());
}

TEST(ParticleSystem, NonLoopingCycleEndsEmissionLoopingRepeatsBursts) {
  for (const bool looping : {false, true}) {
    World world;
    ParticleSettings s = burst_of(3, 10.0f);
    s.looping = looping;
    s.duration = 0.5f;
    s.bursts.push_back({0.25f, 2});
    ParticleSystem& fx = world.create_object("emitter").add_component<ParticleSystem>(s);
    world.step(16, k_frame);  // four cycles
    // Each cycle gives 3 + 2 = 5 particles and the ten-second lifetime keeps them all. Sixteen
    // frames cover 2 s, four cycles of 0.5 s, so looping gives 20. The burst due at exactly 2 s
    // belongs to the next frame and is not counted.
    EXPECT_EQ(fx.particles().size(), looping ? 4u * 5u : 5u) << (looping ? "looping" : "once");
    EXPECT_EQ(fx.is_emitting(), looping);
  }
}

TEST(ParticleSystem, MaxParticlesCapsEmission) {
  World world;
  ParticleSettings s = burst_of(50, 5.0f);
  s.max_particles = 20;
  ParticleSystem& fx = world.create_object("emitter").add_component<ParticleSystem>(s);
  world.step(2, k_frame);
  EXPECT_EQ(fx.particles().size(), 20u);
}

TEST(ParticleSystem, WithoutPlayOnAwakeNothingHappensUntilPlay) {
  World world;
  ParticleSettings s = burst_of(4, 1.0f);
  s.play_on_awake = false;
  ParticleSystem& fx = world.create_object("emitter").add_component<ParticleSystem>(s);
  // These frames must not use up the burst at time zero, which is still due once play() is called.
  world.step(3, k_frame);
  EXPECT_FALSE(fx.is_playing());
  EXPECT_TRUE(fx.particles().empty());
  fx.play();
  world.step(1, k_frame);
  EXPECT_EQ(fx.particles().size(), 4u);
}

TEST(ParticleSystem, SimulationSpaceDecidesWhetherParticlesFollowTheEmitter) {
  for (const SimulationSpace space : {SimulationSpace::World, SimulationSpace::Local}) {
    World world;
    GameObject& emitter = world.create_object("emitter");
    emitter.transform().set_position({5, 0, 0});
    ParticleSettings s = burst_of(1, 5.0f);
    s.space = space;
    s.start_speed = {0, 0};
    s.gravity = {0, -8, 0};
    ParticleSystem& fx = emitter.add_component<ParticleSystem>(s);
    world.step(1, k_frame);
    // Moves the emitter after the burst. A world-space particle stays at x = 5, while a local one
    // goes along to x = 0.
    emitter.transform().set_position({0, 0, 0});
    world.step(4, k_frame);  // 0.5 s of fall: v = -4, y = -(1 + 2 + 3 + 4) * 8 / 64
    ASSERT_EQ(fx.particles().size(), 1u);
    const Particle& p = fx.particles()[0];
    const float x = space == SimulationSpace::World ? 5.0f : 0.0f;
    // Velocity is advanced before position: it gains -1 per frame, so the steps are -0.125, -0.25,
    // -0.375 and -0.5, together -1.25. Moving first would give -0.75.
    EXPECT_NEAR(glm::distance(p.position, Vec3(x, -1.25f, 0)), 0.0f, k_tolerance);
    EXPECT_NEAR(p.velocity.y, -4.0f, k_tolerance);
  }
}

TEST(ParticleSystem, ConeDirectionsStayWithinItsAngleOfTheEmitterForward) {
  World world;
  GameObject& emitter = world.create_object("emitter");
  emitter.transform().set_euler_angles({0, 90, 0});  // forward is +x
  ParticleSettings s = burst_of(200, 5.0f);
  s.space = SimulationSpace::World;
  s.angle = 30.0f;
  s.start_speed = {2, 3};
  ParticleSystem& fx = emitter.add_component<ParticleSystem>(s);
  world.step(1, k_frame);
  // The cosine falls as the angle grows, so staying within 30 degrees means a cosine of at least
  // about 0.866. Dividing the velocity by its length below makes the dot product that cosine.
  const float min_cos = std::cos(glm::radians(30.0f)) - k_tolerance;
  for (const Particle& p : fx.particles()) {
    const float speed = glm::length(p.velocity);
    EXPECT_GE(speed, 2.0f - k_tolerance);
    EXPECT_LE(speed, 3.0f + k_tolerance);
    EXPECT_GE(glm::dot(p.velocity / speed, k_right), min_cos);
  }
}

TEST(ParticleSystem, SizeAndColourLerpOverLifetime) {
  World world;
  ParticleSettings s = burst_of(1, 1.0f);
  s.start_size = {2, 2};
  s.size_over_life_start = 1.0f;
  s.size_over_life_end = 0.0f;
  s.start_colour = {Vec4(1, 0.5f, 1, 1), Vec4(1, 0.5f, 1, 1)};
  s.colour_over_life_end = Vec4(1, 1, 0, 0);
  ParticleSystem& fx = world.create_object("emitter").add_component<ParticleSystem>(s);
  world.step(5, k_frame);  // age 0.5
  const Particle& p = fx.particles().at(0);
  // Halfway through life the size factor is 0.5, and it multiplies the start size of 2.
  EXPECT_NEAR(p.size, 1.0f, k_tolerance);
  // Blue and alpha are halved on the way to 0 while green keeps its 0.5, so the colour over life
  // multiplies the start colour and does not replace it.
  EXPECT_NEAR(glm::distance(p.colour, Vec4(1, 0.5f, 0.5f, 0.5f)), 0.0f, k_tolerance);
}

// Simulates half a second with wide ranges for lifetime, speed, size and colour, so that a
// difference in the random draws shows in the result. The seed goes to the World, the only input
// that varies. The particles are returned by value because the world ends with this function.
std::vector<Particle> run_seeded(std::uint32_t seed) {
  World world(seed);
  ParticleSettings s;
  s.start_lifetime = {0.5f, 2.0f};
  s.start_speed = {1.0f, 4.0f};
  s.start_size = {0.1f, 0.3f};
  s.start_colour = {Vec4(1, 0, 0, 1), Vec4(0, 0, 1, 1)};
  s.shape = EmitterShape::Sphere;
  s.radius = 0.5f;
  s.gravity = {0, -9.81f, 0};
  s.rate_over_time = 40.0f;
  s.bursts = {{0.0f, 25}};
  ParticleSystem& fx = world.create_object("emitter").add_component<ParticleSystem>(s);
  world.step(30, 1.0 / 60.0);
  return fx.particles();
}

// Compares exactly and in order, without a tolerance, because a repeated seed has to reproduce
// every bit of the simulation.
bool same(const std::vector<Particle>& a, const std::vector<Particle>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].position != b[i].position || a[i].velocity != b[i].velocity || a[i].age != b[i].age ||
        a[i].lifetime != b[i].lifetime || a[i].size != b[i].size || a[i].colour != b[i].colour)
      return false;
  return true;
}

TEST(ParticleSystem, SeededRunsAreIdentical) {
  const std::vector<Particle> first = run_seeded(7);
  ASSERT_FALSE(first.empty());
  EXPECT_TRUE(same(first, run_seeded(7)));
  // Guards against a seed that is ignored, which the check above would not notice.
  EXPECT_FALSE(same(first, run_seeded(8)));
}

}  // namespace
}  // namespace engine
