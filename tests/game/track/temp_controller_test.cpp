/*
 * Checks a controller that restarts a flight along the sampled track and sets off a test blast on
 * a wall of bodies, and a small component that reorders siblings. The controller looks up the
 * scene's PathDefind when it is created, so make_map has to run before it in tests that need a
 * track. restart then samples again and hands the points to the mover at the map's speed, while
 * test_fire takes effect partly in the next frame. Error lines are gathered by the fixture.
 */
#include "game/track/temp_controller.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "game/track/road_helper.hpp"
#include "game/track/test_sorting.hpp"

namespace ZandrelSkyvane {
namespace {

using engine::Vec3;

// Sixty frames make one second, so speeds in units a second can be read straight from the frame
// counts.
constexpr double k_frame = 1.0 / 60.0;

class TempControllerTest : public ::testing::Test {
 protected:
  TempControllerTest() {
    engine::set_log_sink([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Error) errors_.emplace_back(line);
    });
  }
  // Clears the sink that captured this while errors_ still exists.
  ~TempControllerTest() override { engine::set_log_sink(nullptr); }

  // One straight segment from (0, 0, 0) to (0, 0, 10) at speed 5; the points stay movable.
  MapHelper& make_map() {
    // The tree is wired in both directions, map to path and path to map, inside instantiate, so
    // the first sampling finds its helper and the road already set.
    engine::GameObject& root = world_.instantiate([](engine::World& w) -> engine::GameObject& {
      engine::GameObject& map_object = w.create_object("map");
      auto& map = map_object.add_component<MapHelper>();
      map.speed = 5.0f;
      engine::GameObject& piece = w.create_object("road", &map_object.transform());
      auto& road = piece.add_component<RoadHelper>();
      engine::GameObject& holder = w.create_object("segment", &piece.transform());
      for (const float z : {0.0f, 5.0f, 10.0f})
        w.create_object("p", &holder.transform()).transform().set_position({0, 0, z});
      road.helper.emplace_back(holder.transform());
      map.path_list.emplace_back(road);
      auto& path = map_object.add_component<PathDefind>();
      path.helper = map;
      map.path = path;
      return map_object;
    });
    return *root.get_component<MapHelper>();
  }

  engine::World world_;
  std::vector<std::string> errors_;
};

TEST_F(TempControllerTest, TakesTheScenesFirstPathDefindOverTheOneItWasGiven) {
  make_map();
  engine::GameObject& stray = world_.create_object("stray");
  engine::GameObject& controller = world_.instantiate([&](engine::World& w) -> engine::GameObject& {
    engine::GameObject& object = w.create_object("temp");
    // The stray path is assigned while the controller is still being built, so the lookup on
    // creation replaces it. The map's PathDefind is found first because it was made first.
    object.add_component<TempController>().path_def = stray.add_component<PathDefind>();
    return object;
  });
  EXPECT_EQ(controller.get_component<TempController>()->path_def.get(),
            world_.find("map")->get_component<PathDefind>());
}

TEST_F(TempControllerTest, TestFireDropsTheWallAndGrowsTheSphereByOneOnce) {
  auto& temp = world_.create_object("temp").add_component<TempController>();
  std::vector<engine::Rigidbody*> bricks;
  for (int i = 0; i < 2; ++i) {
    auto& body = world_.create_object("brick").add_component<engine::Rigidbody>();
    // Gravity is off so that the wall hangs still; the ten frames before the fire prove that only
    // test_fire lets it fall.
    body.use_gravity = false;
    temp.wall.emplace_back(body);
    bricks.push_back(&body);
  }
  auto& sphere = world_.create_object("sphere").add_component<engine::SphereCollider>();
  sphere.set_radius(0.5f);
  temp.sphere = sphere;
  world_.step(10, k_frame);
  EXPECT_EQ(bricks[0]->transform().position(), Vec3(0.0f));

  temp.test_fire();
  world_.step(10, k_frame);
  // 0.5 + 1 = 1.5 after ten frames: one fire gives one growth, not one for each frame that
  // follows.
  EXPECT_FLOAT_EQ(sphere.radius(), 1.5f);
  for (const engine::Rigidbody* brick : bricks) {
    EXPECT_TRUE(brick->use_gravity);
    EXPECT_LT(brick->transform().position().y, 0.0f);
  }
  // Both fires come before the next step, so they merge into a single growth from 1.5 to 2.5, and
  // the further two frames add nothing.
  temp.test_fire();
  temp.test_fire();
  world_.step(3, k_frame);
  EXPECT_FLOAT_EQ(sphere.radius(), 2.5f) << "one growth a frame, however many fires";
}

TEST_F(TempControllerTest, RestartSamplesTheTrackAnewAndFliesTheMoverAlongItAtTheMapsSpeed) {
  MapHelper& map = make_map();
  // Created after the map, because path_def is filled by a lookup in the scene and not set by the
  // test.
  auto& temp = world_.create_object("temp").add_component<TempController>();
  temp.map_helper = map;
  engine::GameObject& flyer = world_.create_object("flyer");
  temp.move = flyer.add_component<MoveHelper>();
  // Moved after the first sampling: restart must see the new end.
  world_.find("map/road/segment")->transform().child(2).set_position({0, 0, 20});
  temp.restart();
  // The end was moved from z = 10 to z = 20 without a call to get_path, so the new value can only
  // come from restart sampling again.
  EXPECT_EQ(temp.path_def->path.back(), Vec3(0, 0, 20));
  // One frame to start the flight, then 60 frames at the map's speed of 5 give z = 5. The points
  // all lie on the z axis, so distance flown equals z.
  world_.step(61, k_frame);
  EXPECT_NEAR(flyer.transform().position().z, 5.0f, 1e-3f);
}

TEST_F(TempControllerTest, RestartWithoutItsPartsReportsAndDoesNothing) {
  auto& temp = world_.create_object("temp").add_component<TempController>();
  temp.restart();
  // The scene holds none of the three parts, yet a single message covers them.
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_EQ(errors_[0], "TempController: restart needs a PathDefind in the scene, a map_helper and a move");
}

TEST(TestSorting, PutsCubesFirstAmongItsSiblingsBeforeTheFirstFrame) {
  engine::World world;
  engine::GameObject& parent = world.create_object("sorting");
  // Added before its siblings exist and before green and cubes are set, so the reordering cannot
  // happen on creation; it waits for the first step.
  auto& sorting = parent.add_component<::TestSorting>();
  engine::GameObject& green = world.create_object("green", &parent.transform());
  world.create_object("other", &parent.transform());
  engine::GameObject& cubes = world.create_object("cubes", &parent.transform());
  sorting.green = green.transform();
  sorting.cubes = cubes.transform();
  EXPECT_EQ(cubes.transform().sibling_index(), 2);
  world.step(1, k_frame);
  // Cubes goes from index 2 to 0, which pushes green from 0 to 1.
  EXPECT_EQ(cubes.transform().sibling_index(), 0);
  EXPECT_EQ(green.transform().sibling_index(), 1);
}

}  // namespace
}  // namespace ZandrelSkyvane
