#pragma once
// CPU-simulated particles for the renderer. Random draws come from the world's generator, so a
// seeded world gives the same particles on every run.
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/view/view_component.hpp"

namespace engine {

struct FloatRange {
  float min = 1.0f;
  float max = 1.0f;
};

struct ColourRange {
  Vec4 min{1.0f};
  Vec4 max{1.0f};
};

struct ParticleBurst {
  float time = 0.0f;  // seconds into the emission cycle
  int count = 10;
};

enum class EmitterShape {
  Cone,    // directions within `angle` degrees of the emitter's forward, from a disc of `radius`
  Sphere,  // any direction, from the sphere of `radius`
};

enum class SimulationSpace {
  Local,  // particles move with the emitter; positions are in its local space
  World,  // particles stay where they were emitted; positions are world positions
};

struct ParticleSettings {
  float duration = 5.0f;  // one emission cycle
  bool looping = true;
  FloatRange start_lifetime{5.0f, 5.0f};
  FloatRange start_speed{5.0f, 5.0f};
  FloatRange start_size{1.0f, 1.0f};
  ColourRange start_colour{};
  // Over each particle's life its size and colour are the start values times a lerp between these.
  float size_over_life_start = 1.0f;
  float size_over_life_end = 1.0f;
  Vec4 colour_over_life_start{1.0f};
  Vec4 colour_over_life_end{1.0f};
  Vec3 gravity{0.0f};  // world acceleration, units per second squared
  float rate_over_time = 10.0f;  // particles per second
  std::vector<ParticleBurst> bursts{};
  EmitterShape shape = EmitterShape::Cone;
  float angle = 25.0f;
  float radius = 0.0f;
  SimulationSpace space = SimulationSpace::Local;
  std::size_t max_particles = 1000;
  bool play_on_awake = true;
};

struct Particle {
  Vec3 position{0.0f};  // in the simulation space
  Vec3 velocity{0.0f};
  float age = 0.0f;
  float lifetime = 1.0f;
  float start_size = 1.0f;
  float size = 1.0f;
  Vec4 start_colour{1.0f};
  Vec4 colour{1.0f};
};

class ParticleSystem : public ViewComponent<ParticleSystem, &ViewRegistry::particles> {
 public:
  ParticleSystem() = default;
  explicit ParticleSystem(ParticleSettings settings) : settings_(std::move(settings)) {}

  ParticleSettings& settings() { return settings_; }
  const ParticleSettings& settings() const { return settings_; }

  // Starts a new emission cycle unless one is running; live particles stay.
  void play();
  // Ends emission; live particles live out their lifetime.
  void stop();
  void clear() { particles_.clear(); }
  bool is_emitting() const { return emitting_; }
  bool is_playing() const { return emitting_ || !particles_.empty(); }
  float cycle_time() const { return cycle_time_; }
  const std::vector<Particle>& particles() const { return particles_; }

  // Restarts on every activation when play_on_awake is set.
  void on_enable() override;
  void update() override;

 private:
  void restart_bursts();
  void simulate(float dt);
  void emit_over(float dt);
  void fire_bursts(float up_to);
  void emit(int count);

  ParticleSettings settings_;
  std::vector<Particle> particles_;
  float cycle_time_ = 0.0f;
  double emit_budget_ = 0.0;
  std::size_t next_burst_ = 0;  // index into bursts sorted by time
  std::vector<std::size_t> burst_order_;
  bool emitting_ = false;
};

}  // namespace engine
