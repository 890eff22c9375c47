/*
 * Drives a repeatable engine load: a swarm of arrows in concentric rings, carried along a sine
 * track past a row of trigger gates. The constructor places the gates, builds a root with a core
 * beneath it, and hangs the arrows on the core through make_arrows. After that, frame moves root
 * and core, replaces the last arrow and steps the world once. Positions follow from the frame
 * count and the distance travelled, with nothing random, so equal arrow counts give equal scenes.
 */
#include "bench/swarm_workload.hpp"

#include <cmath>
#include <numbers>

#include "engine/core/box_collider.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/view/box_mesh.hpp"
#include "engine/view/mesh_renderer.hpp"
#include "engine/view/view_system.hpp"

namespace engine {
namespace {

// Gate j stands on point 4 + 5j, so the last of the 60 gates takes point 299, the last one here.
// More gates or fewer points would index past the track.
constexpr int k_track_points = 300;
constexpr int k_gates = 60;
constexpr float k_speed = 10.0f;
constexpr float k_look_ahead = 2.0f;
constexpr double k_frame_delta = 1.0 / 60.0;
const Vec3 k_gate_size{4.0f, 3.0f, 0.5f};
const Vec3 k_core_scale{1.0f, 1.0f, 3.0f};

struct TriggerCounter : Component {
  int enters = 0;
  void on_trigger_enter(Collider&) override { ++enters; }
};

struct Arrow : Component {};

// As the game's arrows: the picture sits on the "model" child.
Template arrow_template(MeshId mesh, MaterialId material) {
  // The ids are captured by value, so the arrows made from one template share one mesh and one
  // material.
  return [mesh, material](World& world) -> GameObject& {
    GameObject& arrow = world.create_object("arrow");
    arrow.add_component<Arrow>();
    world.create_object("model", &arrow.transform()).add_component<MeshRenderer>(mesh, material);
    return arrow;
  };
}

std::vector<Vec3> sine_track() {
  std::vector<Vec3> points;
  for (int i = 0; i < k_track_points; ++i)
    points.emplace_back(8.0f * std::sin(0.05f * static_cast<float>(i)), 0.0f, static_cast<float>(i));
  return points;
}

}  // namespace

int ring_capacity(int ring) { return ring == 1 ? 1 : ring == 2 ? 5 : 6 * (ring - 1) - 1; }

// Adds whole rings until they hold enough: 100 arrows need 7, since six rings hold 86 and seven
// hold 121. Zero arrows give zero rings.
int rings_for(int arrows) {
  int ring = 0;
  for (int held = 0; held < arrows; held += ring_capacity(ring)) ++ring;
  return ring;
}

// Skips full rings to find the one holding the index, then spreads that ring's places evenly round
// the circle. Index 6 with spacing 0.25 is the first place of ring 3, at (0.5, 0, 0).
Vec3 ring_position(int index, float spacing) {
  int ring = 1;
  int first = 0;
  while (index >= first + ring_capacity(ring)) first += ring_capacity(ring++);
  const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(index - first) /
                      static_cast<float>(ring_capacity(ring));
  const float r = spacing * static_cast<float>(ring - 1);
  return {r * std::cos(angle), r * std::sin(angle), 0.0f};
}

SwarmWorkload::SwarmWorkload(World& world, int arrows)
    : world_(world),
      track_(sine_track()),
      build_arrow_(arrow_template(world.view().assets().meshes.add(box_mesh()), world.view().assets().materials.add({}))) {
  world_.set_fixed_delta_time(static_cast<float>(k_frame_delta));  // one fixed step per frame
  const auto& points = track_.points();
  for (int j = 0; j < k_gates; ++j) {
    GameObject& gate = world_.create_object("gate");
    // Even gates sit at the core's own height of 1.5; the odd ones alternate between 6 and 10.
    float lift = 1.5f;
    if (j % 4 == 1) lift += 4.5f;
    if (j % 4 == 3) lift += 8.5f;
    gate.transform().set_position(points[static_cast<std::size_t>(4 + 5 * j)] + Vec3(0.0f, lift, 0.0f));
    auto& box = gate.add_component<BoxCollider>();
    box.set_size(k_gate_size);
    box.set_trigger(true);
  }

  GameObject& root = world_.create_object("swarm");
  GameObject& core = world_.create_object("core", &root.transform());
  core.transform().set_local_position(k_core_position);
  core.transform().set_local_scale(k_core_scale);
  // The outer ring's diameter plus one spacing: 7 rings at 0.25 reach a radius of 1.5, which makes
  // a side of 3.25.
  const float side = k_ring_spacing * static_cast<float>(2 * rings_for(arrows) - 1);
  auto& box = core.add_component<BoxCollider>();
  box.set_size({side, side, 3.0f});
  box.set_trigger(true);
  core.add_component<TriggerCounter>();
  root_ = root;
  core_ = core;
  make_arrows(arrows);
}

// Numbering starts at index 0 on each call, so the core should be empty beforehand or the new
// arrows land on the places of the old.
void SwarmWorkload::make_arrows(int count) {
  for (int i = 0; i < count; ++i) {
    GameObject& arrow = world_.instantiate(build_arrow_, &core());
    arrow.transform().set_local_position(ring_position(i, k_ring_spacing));
  }
}

// Needs the immediate form of destroy: the loop ends only when child_count has fallen to zero.
void SwarmWorkload::destroy_arrows() {
  while (core().child_count() > 0) world_.destroy_immediate(core().child(core().child_count() - 1).game_object());
}

void SwarmWorkload::frame() {
  // Both this distance and the look-ahead wrap at the track's end, so the run can go on for any
  // number of frames.
  travelled_ = std::fmod(travelled_ + k_speed * static_cast<float>(k_frame_delta), track_.length());
  Transform& swarm = root();
  swarm.set_position(track_.point_at_distance(travelled_));
  swarm.look_at(track_.point_at_distance(std::fmod(travelled_ + k_look_ahead, track_.length())));
  core().set_local_position({2.0f * std::sin(0.05f * static_cast<float>(frame_)), k_core_position.y, 0.0f});

  if (core().child_count() > 0) {
    Transform& newest = core().child(core().child_count() - 1);
    // Copied out before the arrow is given up, so that its replacement takes the same place and
    // the ring pattern holds.
    const Vec3 place = newest.local_position();
    world_.destroy(newest.game_object());
    world_.instantiate(build_arrow_, &core()).transform().set_local_position(place);
  }
  world_.run_frame(k_frame_delta);
  ++frame_;
}

int SwarmWorkload::core_trigger_enters() const { return core_->get_component<TriggerCounter>()->enters; }
Transform& SwarmWorkload::core() const { return core_->transform(); }
Transform& SwarmWorkload::root() const { return root_->transform(); }

}  // namespace engine
