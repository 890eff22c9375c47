/*
 * Builds by code a small scene with an S-bend road, a mover, a brick wall, a trigger sphere, a
 * sorting rig and two buttons. The scene builder sets up the stage, creates a TempController and
 * stores in its fields what the add_ helpers return: the map, the mover, the wall's bodies and the
 * sphere. The sorting rig stands apart and is not handed to the controller. Both buttons act
 * through a reference to that controller, so it has to exist before they are made.
 */
#include <array>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/rigidbody.hpp"
#include "engine/core/sphere_collider.hpp"
#include "engine/core/world.hpp"
#include "game/look/look.hpp"
#include "game/look/road_look.hpp"
#include "game/look/sphere_footprint.hpp"
#include "game/scene/test_scenes.hpp"
#include "game/track/map_helper.hpp"
#include "game/track/move_helper.hpp"
#include "game/track/path_defind.hpp"
#include "game/track/road_helper.hpp"
#include "game/track/temp_controller.hpp"
#include "game/track/test_scene_parts.hpp"
#include "game/track/test_sorting.hpp"

namespace ZandrelSkyvane {
namespace {

using Segment = std::array<engine::Vec3, 3>;  // start, center, end

// An S-bend from the origin, where MoveHelper starts every flight.
constexpr std::array<Segment, 3> k_track{{
    {engine::Vec3(0, 0, 0), engine::Vec3(0, 0, 8), engine::Vec3(4, 0, 14)},
    {engine::Vec3(4, 0, 14), engine::Vec3(8, 0, 20), engine::Vec3(4, 0, 26)},
    {engine::Vec3(4, 0, 26), engine::Vec3(0, 0, 32), engine::Vec3(0, 0, 40)},
}};
constexpr float k_speed = 8.0f;
// The mover flies on the track's line, this far above the road's top.
constexpr float k_road_drop = 1.0f;

// In the inside of the bend, over the sky: it falls away instead of through the road.
constexpr engine::Vec3 k_wall_center{-0.4f, -k_road_drop, 20.0f};
// Columns and rows set the wall's size: four bricks across and three up on a pitch of 1.2 make it
// 4.8 wide and 3.6 tall.
constexpr int k_wall_columns = 4;
constexpr int k_wall_rows = 3;
constexpr float k_brick = 1.2f;
constexpr std::array<engine::Vec4, 2> k_brick_colours{engine::Vec4(0.95f, 0.45f, 0.3f, 1.0f),
                                                      engine::Vec4(1.0f, 0.7f, 0.3f, 1.0f)};

constexpr engine::Vec3 k_sphere_position{2.6f, -k_road_drop, 11.5f};

constexpr engine::Vec3 k_sorting_position{-2.2f, -k_road_drop, 5.0f};
constexpr float k_cube = 0.7f;
constexpr engine::Vec4 k_green{0.3f, 0.8f, 0.4f, 1.0f};
constexpr engine::Vec4 k_cube_colour{0.45f, 0.55f, 0.95f, 1.0f};

constexpr float k_mover_scale = 2.2f;
constexpr const char* k_mover_model = "arrow_red";

// Starts behind and above the track, which runs from z = 0 to z = 40, and looks down along it
// toward z = 15.
constexpr engine::Vec3 k_camera_position{-2.0f, 8.0f, -9.0f};
constexpr engine::Vec3 k_camera_target{3.0f, -1.0f, 15.0f};

MapHelper& add_map(engine::World& world) {
  engine::GameObject& root = world.create_object("map");
  auto& map = root.add_component<MapHelper>();
  map.speed = k_speed;
  auto& path = root.add_component<PathDefind>();
  // The two components refer to each other, so both are added before either link is set.
  path.helper = map;
  map.path = path;
  engine::GameObject& piece = world.create_object("Road (0)", &root.transform());
  auto& road = piece.add_component<RoadHelper>();
  // One holder per segment, its three children in the order start, center, end. The end of each
  // segment repeats the start of the next, for example (4, 0, 14), and a change to one without the
  // other breaks the road there.
  for (std::size_t i = 0; i < k_track.size(); ++i) {
    engine::GameObject& holder = world.create_object("Segment (" + std::to_string(i) + ")", &piece.transform());
    for (const engine::Vec3& point : k_track[i])
      world.create_object("point", &holder.transform()).transform().set_local_position(point);
    // Appended in track order, so the list runs from the first segment to the last.
    road.helper.emplace_back(holder.transform());
  }
  // The road must be listed, with its points in place, before the path below is sampled.
  map.path_list.emplace_back(road);
  // Sampled here for the ribbon; the PathDefind samples again when it wakes.
  path.get_path();
  engine::GameObject& ribbon = world.create_object("road", &root.transform());
  // The samples stay on the flight line; it is this offset of the ribbon's own object that puts
  // the road one unit lower.
  ribbon.transform().set_local_position({0.0f, -k_road_drop, 0.0f});
  add_road_look(ribbon, path.path);
  return map;
}

// Returns the bodies row by row from the bottom, so the brick at a given row and column has index
// row * 4 + column.
std::vector<engine::Ref<engine::Rigidbody>> add_wall(engine::World& world) {
  engine::GameObject& wall = world.create_object("wall");
  wall.transform().set_position(k_wall_center);
  std::vector<engine::Ref<engine::Rigidbody>> bricks;
  for (int row = 0; row < k_wall_rows; ++row)
    for (int column = 0; column < k_wall_columns; ++column) {
      engine::GameObject& brick = world.create_object("brick", &wall.transform());
      // Centres the row on the wall's origin: the four columns land at x = -1.8, -0.6, 0.6 and
      // 1.8.
      const float x = (static_cast<float>(column) - static_cast<float>(k_wall_columns - 1) / 2.0f) * k_brick;
      // The half step puts the brick centres at heights 0.6, 1.8 and 3.0, so the lowest row rests
      // on the wall's origin instead of being cut by it.
      brick.transform().set_local_position({x, (static_cast<float>(row) + 0.5f) * k_brick, 0.0f});
      // A scale of 1.152 on a pitch of 1.2 makes each brick slightly smaller than its cell.
      brick.transform().set_local_scale(engine::Vec3(k_brick * 0.96f));
      // The parity of row + column gives a checkerboard, so bricks next to each other differ in
      // colour.
      add_model(brick, "box", LookMaterial::solid, k_brick_colours[static_cast<std::size_t>(row + column) % 2]);
      auto& body = brick.add_component<engine::Rigidbody>();
      // With gravity on, the bricks would begin to drop as soon as the scene runs.
      body.use_gravity = false;
      bricks.emplace_back(body);
    }
  return bricks;
}

engine::SphereCollider& add_sphere(engine::World& world) {
  engine::GameObject& object = world.create_object("sphere");
  object.transform().set_position(k_sphere_position);
  auto& sphere = object.add_component<engine::SphereCollider>();
  // As a trigger it reports contacts without pushing anything back.
  sphere.set_trigger(true);
  add_sphere_footprint(object, sphere);
  return sphere;
}

void add_sorting(engine::World& world) {
  engine::GameObject& sorting = world.create_object("sorting");
  sorting.transform().set_position(k_sorting_position);
  auto& test = sorting.add_component<TestSorting>();
  engine::GameObject& green = world.create_object("green", &sorting.transform());
  // Raised by half its edge, 0.35, so the cube stands on the rig's origin.
  green.transform().set_local_position({0.0f, k_cube / 2.0f, 0.0f});
  green.transform().set_local_scale(engine::Vec3(k_cube));
  add_model(green, "box", LookMaterial::solid, k_green);
  test.green = green.transform();
  // Made last, so TestSorting has a place to move it from.
  engine::GameObject& cubes = world.create_object("cubes", &sorting.transform());
  for (int i = 0; i < 2; ++i) {
    engine::GameObject& cube = world.create_object("cube", &cubes.transform());
    // Stacks the two cubes beside the green one: both at x = 0.91, at heights 0.35 and 1.05,
    // exactly one edge apart.
    cube.transform().set_local_position({1.3f * k_cube, (static_cast<float>(i) + 0.5f) * k_cube, 0.0f});
    cube.transform().set_local_scale(engine::Vec3(k_cube));
    add_model(cube, "box", LookMaterial::solid, k_cube_colour);
  }
  test.cubes = cubes.transform();
}

// The model hangs on a child so that its scale of 2.2 stays off the object that MoveHelper moves.
MoveHelper& add_mover(engine::World& world) {
  engine::GameObject& mover = world.create_object("mover");
  engine::GameObject& body = world.create_object("arrow", &mover.transform());
  body.transform().set_local_scale(engine::Vec3(k_mover_scale));
  add_model(body, k_mover_model);
  return mover.add_component<MoveHelper>();
}

}  // namespace

void build_temp_scene(engine::World& world) {
  test_scene::add_stage(world, k_camera_position, k_camera_target);
  engine::GameObject& controller = world.create_object("TempController");
  auto& temp = controller.add_component<TempController>();
  temp.map_helper = add_map(world);
  temp.move = add_mover(world);
  temp.wall = add_wall(world);
  temp.sphere = add_sphere(world);
  add_sorting(world);

  // Captured by value because the callbacks outlive this function; each tests the reference before
  // using it.
  const engine::Ref<TempController> target = temp;
  engine::Transform& canvas = test_scene::add_canvas(world);
  test_scene::add_button(world, canvas, "test_fire", "Fire", 0, 2, [target] {
    if (target) target->test_fire();
  });
  test_scene::add_button(world, canvas, "restart", "Restart", 1, 2, [target] {
    if (target) target->restart();
  });
}

}  // namespace ZandrelSkyvane
