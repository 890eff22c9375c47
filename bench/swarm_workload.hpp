#pragma once
// The "swarm frame" workload: a swarm of arrows flying a sine track past trigger gates, built
// from engine objects and components the way the game builds its swarm, each arrow's model
// child carrying a mesh renderer.
#include <cstdint>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/core/polyline.hpp"
#include "engine/core/world.hpp"

namespace engine {

class GameObject;
class Transform;

// The core carrying the arrows, above the swarm's root, and the distance between its rings.
inline constexpr Vec3 k_core_position{0.0f, 1.5f, 0.0f};
inline constexpr float k_ring_spacing = 0.25f;

// Ring k holds 1, 5, then 6(k - 1) - 1 arrows.
int ring_capacity(int ring);
int rings_for(int arrows);
// Local position of the arrow at `index` in ring order, rings `spacing` apart.
Vec3 ring_position(int index, float spacing);

class SwarmWorkload {
 public:
  SwarmWorkload(World& world, int arrows);

  // Moves the swarm and swaps its newest arrow, then runs one engine frame of 1/60 s.
  void frame();
  void make_arrows(int count);
  void destroy_arrows();

  int frames() const { return frame_; }
  int core_trigger_enters() const;
  Transform& core() const;
  Transform& root() const;
  const Polyline& track() const { return track_; }

 private:
  World& world_;
  Polyline track_;
  Template build_arrow_;
  Ref<GameObject> root_;
  Ref<GameObject> core_;
  float travelled_ = 0.0f;
  int frame_ = 0;
};

}  // namespace engine
