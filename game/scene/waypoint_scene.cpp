/*
 * Builds a ring road with eight numbered markers, a walker that follows them and an arrow that
 * flies wavy laps overhead. Road, markers and flight all take their points from on_ring with the
 * same radius, so they stay above one another when it changes. The waypoints are made before the
 * walker, which is given them at once. The flight starts while the scene is built, and the button
 * starts it again with a newly computed loop.
 */
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/view/text_mesh.hpp"
#include "game/look/look.hpp"
#include "game/look/road_look.hpp"
#include "game/look/shadow_follow_helper.hpp"
#include "game/scene/test_scenes.hpp"
#include "game/track/face_target_helper.hpp"
#include "game/track/move_helper.hpp"
#include "game/track/test_scene_parts.hpp"
#include "game/track/zandrel_path_defind.hpp"
#include "game/track/zandrel_path_move.hpp"

namespace ZandrelSkyvane {
namespace {

constexpr int k_waypoints = 8;
constexpr float k_ring_radius = 5.5f;
// A ring of one road: points of the ribbon around it.
constexpr int k_ribbon_points = 64;
constexpr float k_ribbon_half_width = 1.4f;
constexpr float k_ribbon_kerb = 0.25f;
constexpr float k_ribbon_depth = 0.4f;

constexpr float k_marker_scale = 0.32f;
constexpr float k_marker_label_height = 1.2f;
constexpr float k_marker_label_size = 0.8f;

constexpr float k_walk_speed = 3.0f;  // units per second
constexpr float k_walker_shadow = 1.4f;

// The flight: laps of a wavy loop above the ring, from the ring's centre.
constexpr int k_flight_laps = 3;
// With three waves per lap, 24 points leave eight for each wave; fewer would make the curve
// visibly angular.
constexpr int k_flight_points_per_lap = 24;
constexpr float k_flight_radius = k_ring_radius;
constexpr float k_flight_height = 3.5f;
constexpr float k_flight_wave = 1.0f;
constexpr int k_flight_waves_per_lap = 3;
constexpr float k_flight_speed = 6.0f;
constexpr float k_flyer_scale = 2.2f;
constexpr const char* k_flyer_model = "arrow_elemental";

constexpr engine::Vec3 k_camera_position{0.0f, 17.0f, -14.0f};
constexpr engine::Vec3 k_camera_target{0.0f, 0.0f, -1.5f};

// Zero turns is on +z and a quarter turn on +x, so radius 5.5 gives about (0, 0, 5.5) and (5.5, 0,
// 0). Values above 1 go round again, which the flight uses for its later laps.
engine::Vec3 on_ring(float turns, float radius) {
  const float angle = turns * 2.0f * std::numbers::pi_v<float>;
  return {radius * std::sin(angle), 0.0f, radius * std::cos(angle)};
}

// The ramp the podium row climbs, so neighbouring waypoints read apart.
engine::Vec4 rainbow(float share) {
  // Stops at 0.8 of the colour circle so that a share near 1 does not come back to the starting
  // red. The last of eight markers has share 0.875 and hue 0.7.
  const float hue = share * 0.8f;
  // Each channel swings between 0.1 and 1.0, peaking where the hue equals its offset. Hue 0 gives
  // red 1.0 and green and blue 0.325.
  auto channel = [hue](float offset) {
    return 0.55f + 0.45f * std::cos(2.0f * std::numbers::pi_v<float> * (hue - offset));
  };
  return {channel(0.0f), channel(1.0f / 3.0f), channel(2.0f / 3.0f), 1.0f};
}

void add_ring_road(engine::World& world) {
  std::vector<engine::Vec3> ring;
  // The bound is inclusive: 65 points, the last falling on the first again, close the ring.
  for (int i = 0; i <= k_ribbon_points; ++i)
    ring.push_back(on_ring(static_cast<float>(i) / k_ribbon_points, k_ring_radius));
  RibbonShape shape;
  shape.half_width = k_ribbon_half_width;
  shape.kerb_width = k_ribbon_kerb;
  shape.thickness = k_ribbon_depth;
  shape.lead_in = 0.0f;
  add_road_look(world.create_object("Ring road"), ring, shape);
}

ZandrelPathDefind& add_waypoints(engine::World& world) {
  engine::GameObject& ring = world.create_object("Waypoints");
  auto& waypoints = ring.add_component<ZandrelPathDefind>();
  for (int i = 0; i < k_waypoints; ++i) {
    // Runs from 0 to 7/8; a share of 1 would put a marker on top of the first.
    const float share = static_cast<float>(i) / k_waypoints;
    engine::GameObject& point = world.create_object("Waypoint (" + std::to_string(i) + ")", &ring.transform());
    point.transform().set_position(on_ring(share, k_ring_radius));
    // Facing the centre, as the podiums face the swarm.
    point.transform().look_at(engine::Vec3(0.0f));
    point.transform().set_local_scale(engine::Vec3(k_marker_scale));
    add_model(point, "podium", LookMaterial::solid, rainbow(share));
    // A child of the ring and not of the marker, whose scale of 0.32 and rotation would otherwise
    // carry over to the text.
    engine::GameObject& label = world.create_object("label", &ring.transform());
    label.transform().set_position(on_ring(share, k_ring_radius) + engine::Vec3(0.0f, k_marker_label_height, 0.0f));
    // Text reads from behind its +z, like the gate labels seen by the swarm.
    label.transform().look_at(label.transform().position() + (k_camera_target - k_camera_position));
    add_label(label, k_marker_label_size).set_text(std::to_string(i));
    // The order in this list is the order around the ring, so index i matches the number on the
    // label.
    waypoints.pathPoints.emplace_back(point.transform());
  }
  return waypoints;
}

void add_walker(engine::World& world, ZandrelPathDefind& waypoints) {
  engine::GameObject& walker = world.create_object("Walker");
  auto& path_move = walker.add_component<ZandrelPathMove>();
  path_move.repeat_type = ZandrelRepeatType::SimpleRepeat;
  path_move.move_type = ZandrelMoveType::MoveTowards;
  path_move.move_speed = k_walk_speed;
  // Called after the settings above, so they are already in place when the walker gets its path.
  path_move.init_path_move(waypoints);
  walker.add_component<FaceTargetHelper>().walker = path_move;
  // The figure faces -z; the walker turns its +z to the waypoint ahead.
  engine::GameObject& figure = world.create_object("figure", &walker.transform());
  figure.transform().set_local_euler_angles({0.0f, 180.0f, 0.0f});
  add_model(figure, "enemy_soldier");
  add_shadow(walker, k_walker_shadow);
}

// Gives 72 points for three laps. Counting from 1 puts the first point 1/24 of a turn along the
// ring, and the last, at three full turns, back on +z.
std::vector<engine::Vec3> flight_loop() {
  std::vector<engine::Vec3> points;
  const int count = k_flight_laps * k_flight_points_per_lap;
  for (int i = 1; i <= count; ++i) {
    const float turns = static_cast<float>(i) / k_flight_points_per_lap;
    // One full sine every eight points: height 3.5 swings between 2.5 and 4.5, with the first
    // crest at i = 2.
    const float wave = std::sin(turns * k_flight_waves_per_lap * 2.0f * std::numbers::pi_v<float>);
    points.push_back(on_ring(turns, k_flight_radius) + engine::Vec3(0.0f, k_flight_height + k_flight_wave * wave, 0.0f));
  }
  return points;
}

MoveHelper& add_flyer(engine::World& world) {
  engine::GameObject& flyer = world.create_object("Flyer");
  engine::GameObject& body = world.create_object("arrow", &flyer.transform());
  body.transform().set_local_scale(engine::Vec3(k_flyer_scale));
  add_model(body, k_flyer_model);
  auto& helper = flyer.add_component<MoveHelper>();
  helper.move(flight_loop(), k_flight_speed);
  // On the ground under the flight, so its height reads.
  engine::GameObject& ground = world.create_object("Flyer shadow");
  // Kept outside the flyer's hierarchy, since a child would rise and dip with the flight; the
  // helper gets the flyer's transform as its target instead.
  add_shadow(ground, 0.0f).add_component<ShadowFollowHelper>().target = flyer.transform();
  return helper;
}

}  // namespace

void build_waypoint_scene(engine::World& world) {
  test_scene::add_stage(world, k_camera_position, k_camera_target);
  add_ring_road(world);
  add_walker(world, add_waypoints(world));
  // The button keeps its own copy of this reference and does nothing once the flyer is gone.
  const engine::Ref<MoveHelper> flyer = add_flyer(world);
  engine::Transform& canvas = test_scene::add_canvas(world);
  test_scene::add_button(world, canvas, "fly", "Fly again", 0, 1, [flyer] {
    if (flyer) flyer->move(flight_loop(), k_flight_speed);
  });
}

}  // namespace ZandrelSkyvane
