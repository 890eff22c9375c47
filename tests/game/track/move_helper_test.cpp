/*
 * Checks timed flights along a list of points by stepping a world at a fixed frame time and
 * reading the object's transform back. A flight begins at the end of the first frame stepped after
 * the call, so the frame counts allow one frame before any distance is covered.
 */
#include "game/track/move_helper.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/tween_system.hpp"
#include "engine/core/world.hpp"

namespace ZandrelSkyvane {
namespace {

using engine::Vec3;

constexpr double k_frame = 1.0 / 60.0;

TEST(MoveHelper, JumpsToTheOriginThenFliesThePointsAtSpeedFromTheEndOfTheFrame) {
  engine::World world;
  engine::GameObject& object = world.create_object("flyer");
  auto& helper = object.add_component<MoveHelper>();
  object.transform().set_position({3, 3, 3});
  std::vector<Vec3> list{Vec3(0, 0, 10), Vec3(10, 0, 10)};
  helper.move(list, 5.0f);
  EXPECT_EQ(object.transform().position(), Vec3(0.0f));
  list.clear();  // the flight has its own copy
  world.step(1, k_frame);
  EXPECT_EQ(object.transform().position(), Vec3(0.0f)) << "the flight starts only at the end of the frame";
  world.step(60, k_frame);
  EXPECT_NEAR(object.transform().position().z, 5.0f, 1e-3f);
  // Facing along the path: ahead is +z.
  EXPECT_NEAR(object.transform().forward().z, 1.0f, 1e-3f);
  // The path is 10 units from the origin to the first point and 10 more to the second. At speed 5,
  // 60 + 180 frames cover 20 units, so the flight has just ended and no tween is left.
  world.step(180, k_frame);
  EXPECT_NEAR(glm::distance(object.transform().position(), Vec3(10, 0, 10)), 0.0f, 1e-3f);
  EXPECT_EQ(world.tweens().active_count(), 0u);
}

TEST(MoveHelper, ANewFlightReplacesOneUnderWay) {
  engine::World world;
  engine::GameObject& object = world.create_object("flyer");
  auto& helper = object.add_component<MoveHelper>();
  helper.move({Vec3(0, 0, 100)}, 5.0f);
  world.step(30, k_frame);
  helper.move({Vec3(100, 0, 0)}, 5.0f);
  // One frame to start and 60 frames at 5 units a second give x = 5. z is back at 0 because the
  // second call jumps to the origin first.
  world.step(61, k_frame);
  EXPECT_EQ(world.tweens().active_count(), 1u);
  EXPECT_NEAR(object.transform().position().x, 5.0f, 1e-3f);
  EXPECT_NEAR(object.transform().position().z, 0.0f, 1e-3f);
}

TEST(MoveHelper, CameraRotateToLookAtTurnsItsObject) {
  engine::World world;
  engine::GameObject& object = world.create_object("flyer");
  auto& helper = object.add_component<MoveHelper>();
  // Sets the frame time the turn depends on: 0.1 * 10 = 1, a full turn in one call.
  world.step(1, 0.1);
  helper.CameraRotateToLookAt({-4, 0, 0}, 10.0f);
  EXPECT_NEAR(object.transform().forward().x, -1.0f, 1e-5f);
}

}  // namespace
}  // namespace ZandrelSkyvane
