#include "game/swarm/arrow_papa_move_helper.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/swarm/swarm_test_world.hpp"
#include "tests/support/run_control.hpp"

namespace ZandrelSkyvane {
namespace {

constexpr float k_eps = 1e-4f;
// Half of the 1080-pixel screen: a drag of this many pixels moves the core 4 units.
constexpr float k_half_screen = 540.0f;
constexpr float k_y = 900.0f;

class ArrowPapaMoveHelperTest : public SwarmTestWorld {
 protected:
  ArrowPapaMoveHelperTest() { fly(world_); }

  void press(float x) {
    input_.pointer_down(x, k_y);
    world_.step(1);
  }
  void drag_to(float x) {
    input_.pointer_move(x, k_y);
    world_.step(1);
  }
  void release(float x) {
    input_.pointer_up(x, k_y);
    world_.step(1);
  }
  float core_x() { return core().local_position().x; }
  void expect_scale(float x, float y) {
    EXPECT_NEAR(core().local_scale().x, x, k_eps);
    EXPECT_NEAR(core().local_scale().y, y, k_eps);
    EXPECT_NEAR(core().local_scale().z, 3.0f, k_eps);
  }
};

TEST_F(ArrowPapaMoveHelperTest, DragMovesTheCoreFourUnitsPerHalfScreenAndSquashesIt) {
  press(500.0f);
  EXPECT_EQ(core_x(), 0.0f);  // the press only records where the drag begins
  drag_to(500.0f + k_half_screen / 4);
  EXPECT_NEAR(core_x(), 1.0f, k_eps);
  EXPECT_NEAR(core().local_position().y, 1.5f, k_eps);
  EXPECT_NEAR(core().local_position().z, 0.0f, k_eps);
  expect_scale(0.8f, 1.2f);  // halfway to the band edge of 2
  drag_to(500.0f - k_half_screen / 8);
  EXPECT_NEAR(core_x(), -0.5f, k_eps);
  expect_scale(0.9f, 1.1f);
  drag_to(500.0f - k_half_screen / 8);  // held still: nothing moves
  EXPECT_NEAR(core_x(), -0.5f, k_eps);
}

TEST_F(ArrowPapaMoveHelperTest, LongDragsStopAtTwoUnitsEitherSide) {
  struct Case {
    float full_count;  // after halving
    float to_pixels;
    float x;
    engine::Vec2 scale;
  };
  const Case cases[] = {
      {2.0f, 5000.0f, 2.0f, {0.6f, 1.4f}},
      {2.0f, -5000.0f, -2.0f, {0.6f, 1.4f}},
      {4.0f, 5000.0f, 2.0f, {0.8f, 1.2f}},  // a wider squash band than the steering band
      {1.0f, 5000.0f, 2.0f, {0.6f, 1.4f}},  // the squash stops growing at the band edge
      {1.0f, 540.0f + 202.5f, 1.5f, {0.6f, 1.4f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("to " + std::to_string(c.to_pixels) + " band " + std::to_string(c.full_count));
    papa_->full_count = c.full_count;
    core().set_local_position({0.0f, 1.5f, 0.0f});
    press(540.0f);
    drag_to(c.to_pixels);
    EXPECT_NEAR(core_x(), c.x, k_eps);
    expect_scale(c.scale.x, c.scale.y);
    release(c.to_pixels);
  }
}

TEST_F(ArrowPapaMoveHelperTest, ADragHeldWhenTheRunBeginsSteersByAllItHasComeSinceItsPress) {
  stop_flying(world_);
  press(300.0f);  // START, or a press in the moment before the run begins
  drag_to(400.0f);
  EXPECT_EQ(core_x(), 0.0f);
  fly(world_);
  drag_to(435.0f);
  EXPECT_NEAR(core_x(), 1.0f, k_eps);
  drag_to(435.0f - k_half_screen / 4);
  EXPECT_NEAR(core_x(), 0.0f, k_eps);
}

TEST_F(ArrowPapaMoveHelperTest, ADragHeldPastTheEndOfARunIsForgottenOnRelease) {
  press(100.0f);
  drag_to(100.0f + k_half_screen / 4);
  stop_flying(world_);  // the run ends under the finger
  release(1000.0f);
  core().set_local_position({0.0f, 1.5f, 0.0f});
  press(300.0f);
  fly(world_);
  drag_to(300.0f + k_half_screen / 4);
  EXPECT_NEAR(core_x(), 1.0f, k_eps) << "from this drag's press, not from where the last one lifted";
}

TEST_F(ArrowPapaMoveHelperTest, ReleaseForgetsWhereTheDragWas) {
  press(100.0f);
  drag_to(100.0f + k_half_screen / 4);
  release(100.0f + k_half_screen / 4);
  // A new press far away starts a new drag from where it lands, not from the old finger.
  press(1000.0f);
  EXPECT_NEAR(core_x(), 1.0f, k_eps);
  drag_to(1000.0f - k_half_screen / 4);
  EXPECT_NEAR(core_x(), 0.0f, k_eps);
  expect_scale(1.0f, 1.0f);
}

TEST_F(ArrowPapaMoveHelperTest, NoSteeringOutsideARunOrAfterTheCheckPoint) {
  struct Case {
    std::string name;
    bool gaming;
    bool checked;
  };
  const Case cases[] = {{"no run", false, false}, {"after the check point", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    lay_out(3);
    if (c.gaming)
      fly(world_);
    else
      stop_flying(world_);
    if (c.checked) papa_->rearrange_arrow(0);
    press(200.0f);
    drag_to(900.0f);
    drag_to(50.0f);
    release(50.0f);
    EXPECT_EQ(core().local_position(), engine::Vec3(0.0f, 1.5f, 0.0f));
    EXPECT_EQ(core().local_scale(), engine::Vec3(1.0f, 1.0f, 3.0f));
  }
}

TEST_F(ArrowPapaMoveHelperTest, HalfScreenWidthIsTakenOnceAtCreation) {
  input_.set_screen_size(540, 960);  // the helper keeps its 540
  press(0.5f);
  drag_to(0.5f + k_half_screen / 4);
  EXPECT_NEAR(core_x(), 1.0f, k_eps);
}

}  // namespace
}  // namespace ZandrelSkyvane
