/*
 * Simulates particles on the CPU and spawns new ones from a steady rate and from timed bursts.
 * Each update first ages and moves the live particles, then emits, so a new particle spends its
 * first frame at its spawn point with age zero. Emission runs in cycles: cycle_time_, the
 * fractional emit_budget_ and the place in burst_order_ advance together in emit_over(), and both
 * the rate and the bursts end up in emit(), which enforces the particle cap.
 */
#include "engine/particles/particle_system.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"

namespace engine {

namespace {

constexpr float k_two_pi = 6.28318530718f;
constexpr float k_max_cone_angle = 180.0f;
// Emission counts are float sums of rate × delta: 60 frames of 1/60 s at 10 per second must make 10.
constexpr double k_emit_epsilon = 1e-4;

// Uniform over the cap of directions within acos(min_z) of +z.
Vec3 direction_in_cap(Random& random, float min_z) {
  // Bands of equal height on a sphere have equal area, so an even z gives even coverage; an even
  // angle would crowd the pole.
  const float z = random.range(min_z, 1.0f);
  const float phi = random.range(0.0f, k_two_pi);
  const float s = std::sqrt(std::max(0.0f, 1.0f - z * z));
  return {s * std::cos(phi), s * std::sin(phi), z};
}

}  // namespace

void ParticleSystem::play() {
  if (emitting_) return;
  emitting_ = true;
  cycle_time_ = 0.0f;
  emit_budget_ = 0.0;
  restart_bursts();
}

void ParticleSystem::stop() { emitting_ = false; }

void ParticleSystem::on_enable() {
  ViewComponent::on_enable();
  if (!settings_.play_on_awake) return;
  clear();
  // play() does nothing while emitting, so the flag is dropped first to force a new cycle.
  emitting_ = false;
  play();
}

void ParticleSystem::update() {
  const float dt = time().delta_time;
  simulate(dt);
  if (emitting_) emit_over(dt);
}

void ParticleSystem::restart_bursts() {
  const auto& bursts = settings_.bursts;
  // Sorts indices and leaves the settings list alone: bursts at 2, 0 and 1 s give the order 1, 2,
  // 0. The stable sort keeps bursts with equal times in list order.
  burst_order_.resize(bursts.size());
  std::iota(burst_order_.begin(), burst_order_.end(), std::size_t{0});
  std::stable_sort(burst_order_.begin(), burst_order_.end(),
                   [&](std::size_t a, std::size_t b) { return bursts[a].time < bursts[b].time; });
  next_burst_ = 0;
}

void ParticleSystem::simulate(float dt) {
  Vec3 gravity = settings_.gravity;
  // Local particles live in the emitter's space, so world gravity is turned into that space each
  // step.
  if (settings_.space == SimulationSpace::Local) gravity = glm::inverse(transform().rotation()) * gravity;
  std::erase_if(particles_, [&](Particle& p) {
    p.age += dt;
    // Leaving here also keeps a zero lifetime away from the division below, and f stays under 1.
    if (p.age >= p.lifetime) return true;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    const float f = p.age / p.lifetime;
    p.size = p.start_size * std::lerp(settings_.size_over_life_start, settings_.size_over_life_end, f);
    p.colour = p.start_colour * glm::mix(settings_.colour_over_life_start, settings_.colour_over_life_end, f);
    return false;
  });
}

void ParticleSystem::emit_over(float dt) {
  const float duration = std::max(settings_.duration, 0.0f);
  float remaining = dt;
  for (;;) {
    // Stops at the cycle's end: with duration 1, cycle time 0.9 and dt 0.3, this pass takes 0.1
    // and the next takes 0.2 in a new cycle. If the duration was cut below the cycle time, the
    // step is 0 and the cycle ends.
    const float step = std::clamp(duration - cycle_time_, 0.0f, remaining);
    cycle_time_ += step;
    remaining -= step;
    emit_budget_ += static_cast<double>(std::max(settings_.rate_over_time, 0.0f)) * step;
    const double whole = std::floor(emit_budget_ + k_emit_epsilon);
    // The epsilon can round up: a budget of 0.99995 emits 1 and would leave -0.00005, so it is
    // held at 0.
    emit_budget_ = std::max(0.0, emit_budget_ - whole);
    emit(static_cast<int>(whole));
    fire_bursts(cycle_time_);
    if (cycle_time_ < duration) return;
    // A zero duration must stop even when looping, because its steps would never use up the
    // remaining time.
    if (!settings_.looping || duration <= 0.0f) {
      emitting_ = false;
      return;
    }
    cycle_time_ = 0.0f;
    restart_bursts();
    if (remaining <= 0.0f) return;
  }
}

void ParticleSystem::fire_bursts(float up_to) {
  const auto& bursts = settings_.bursts;
  while (next_burst_ < burst_order_.size()) {
    const std::size_t index = burst_order_[next_burst_];
    // The list may have been edited since the cycle began.
    if (index >= bursts.size() || bursts[index].time > up_to) return;
    ++next_burst_;
    emit(bursts[index].count);
  }
}

void ParticleSystem::emit(int count) {
  Random& random = world().random();
  const bool world_space = settings_.space == SimulationSpace::World;
  const Transform& tf = transform();
  // Particles over the cap are dropped, not owed to a later frame, and make no random draws. The
  // order of the draws below decides what a seeded world produces.
  for (int i = 0; i < count && particles_.size() < settings_.max_particles; ++i) {
    Particle p;
    p.lifetime = random.range(settings_.start_lifetime.min, settings_.start_lifetime.max);
    const float speed = random.range(settings_.start_speed.min, settings_.start_speed.max);
    p.start_size = random.range(settings_.start_size.min, settings_.start_size.max);
    p.start_colour = glm::mix(settings_.start_colour.min, settings_.start_colour.max, random.value());

    Vec3 direction;
    Vec3 position;
    if (settings_.shape == EmitterShape::Cone) {
      const float angle = std::clamp(settings_.angle, 0.0f, k_max_cone_angle);
      direction = direction_in_cap(random, std::cos(glm::radians(angle)));
      // The square root spreads points evenly over the disc: a draw of 0.25 gives half the radius,
      // which encloses a quarter of the area.
      const float r = settings_.radius * std::sqrt(random.value());
      const float psi = random.range(0.0f, k_two_pi);
      position = {r * std::cos(psi), r * std::sin(psi), 0.0f};
    } else {
      direction = direction_in_cap(random, -1.0f);
      position = direction * settings_.radius;
    }
    if (world_space) {
      position = tf.transform_point(position);
      direction = tf.transform_direction(direction);
    }
    p.position = position;
    p.velocity = direction * speed;
    p.size = p.start_size * settings_.size_over_life_start;
    p.colour = p.start_colour * settings_.colour_over_life_start;
    particles_.push_back(p);
  }
}

}  // namespace engine
