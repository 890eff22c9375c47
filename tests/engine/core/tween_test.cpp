/*
 * Drives tweens through a World in fixed frames and checks the values they write, when they finish
 * and how often they call back. A test creates a tween from world.tweens(), steps the world, then
 * reads the object's transform or a captured value. The returned Tween is a handle that can pause,
 * resume or kill the tween and tell whether it is still active. The later tests end tweens from
 * outside and from within completion callbacks, while the system is in the middle of a pass.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/tween.hpp"
#include "engine/core/tween_system.hpp"
#include "engine/core/world.hpp"

namespace engine {
namespace {

// At 0.01 s per frame, 100 frames make one second, so in a 1 s tween the frame count is the
// progress in percent.
constexpr double k_frame = 0.01;
constexpr float k_tolerance = 1e-4f;

::testing::AssertionResult near(Vec3 actual, Vec3 expected, float tolerance = k_tolerance) {
  if (glm::all(glm::lessThanEqual(glm::abs(actual - expected), Vec3(tolerance))))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                       << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

TEST(Tween, PathAtSpeedMovesAtConstantSpeedAndArrivesAfterLengthOverSpeed) {
  World world;
  GameObject& arrow = world.create_object("arrow");
  const Vec3 start(1.0f, 1.0f, 1.0f);
  arrow.transform().set_position(start);
  // Two legs of 5 (a 3-4-5 diagonal, then straight up z): 10 units at 5 per second.
  const std::vector<Vec3> points = {start + Vec3(3, 4, 0), start + Vec3(3, 4, 5)};
  int completions = 0;
  Tween tween = world.tweens()
                    .path_at_speed(arrow, points, 5.0f)
                    .set_ease(Ease::Linear)
                    .on_complete([&] { ++completions; });

  struct Checkpoint {
    int frame;
    Vec3 offset;
  };
  // At 5 units per second, frame 50 is 2.5 units in, half of the first leg. Frame 150 is 7.5 units
  // in, which is 2.5 up the second leg.
  const Checkpoint checkpoints[] = {{50, {1.5f, 2.0f, 0.0f}}, {100, {3.0f, 4.0f, 0.0f}}, {150, {3.0f, 4.0f, 2.5f}}};
  int frame = 0;
  for (const Checkpoint& c : checkpoints) {
    // Checkpoint frames count from the start, while step takes the number of frames to add.
    world.step(c.frame - frame, k_frame);
    frame = c.frame;
    EXPECT_TRUE(near(arrow.transform().position(), start + c.offset)) << "after frame " << c.frame;
  }

  world.step(198 - frame, k_frame);
  EXPECT_TRUE(tween.is_active()) << "not there after 1.98 s";
  EXPECT_EQ(completions, 0);
  world.step(2, k_frame);
  EXPECT_FALSE(tween.is_active()) << "there at 2.0 s";
  EXPECT_EQ(completions, 1);
  // Compared exactly: a finished tween must land on its last point, not just close to it.
  EXPECT_EQ(arrow.transform().position(), points.back());
}

TEST(Tween, PathLookAheadFacesAlongEachLegAndKeepsTheLastHeading) {
  World world;
  GameObject& arrow = world.create_object("arrow");
  GameObject& plain = world.create_object("plain");
  // 10 along +x, then 10 climbing along (0, 0.6, 0.8).
  const std::vector<Vec3> points = {{10, 0, 0}, {10, 6, 8}};
  // Only the arrow gets a look-ahead. The plain object follows the same path as a control whose
  // rotation must not change.
  world.tweens().path(arrow, points, 2.0f, {.look_ahead = 0.01f}).set_ease(Ease::Linear);
  world.tweens().path(plain, points, 2.0f).set_ease(Ease::Linear);

  struct Case {
    int frames;
    Vec3 position;
    Vec3 forward;
  };
  // The frame counts add up to 50, 150 and 210. The path is 20 long and takes 2 s, so 1.5 s is 15
  // units, 5 of them on the second leg: (10, 3, 4).
  const Case cases[] = {
      {50, {5, 0, 0}, {1, 0, 0}},
      {100, {10, 3, 4}, {0, 0.6f, 0.8f}},
      {60, {10, 6, 8}, {0, 0.6f, 0.8f}},  // finished: the last heading stays
  };
  for (const Case& c : cases) {
    world.step(c.frames, k_frame);
    EXPECT_TRUE(near(arrow.transform().position(), c.position));
    EXPECT_TRUE(near(arrow.transform().forward(), c.forward));
    EXPECT_TRUE(near(plain.transform().forward(), k_forward)) << "no look-ahead leaves the rotation alone";
  }
}

TEST(Tween, EaseShapesProgress) {
  struct Case {
    const char* name;
    bool set_linear;
    int frames;  // of 1/100 s in a 1 s tween
    float expected;
  };
  // Out-quad is 1 - (1 - t)^2. Half time gives 1 - 0.25 = 0.75 and quarter time gives 1 - 0.5625 =
  // 0.4375.
  const Case cases[] = {
      {"out-quad by default, half time", false, 50, 0.75f},
      {"out-quad by default, quarter time", false, 25, 0.4375f},
      {"linear, half time", true, 50, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    GameObject& owner = world.create_object("owner");
    // Starts outside the tween's range of 0 to 1, so a setter that is never called can't pass.
    float value = -1.0f;
    Tween tween = world.tweens().value(owner, 0.0f, 1.0f, 1.0f, [&](float v) { value = v; });
    if (c.set_linear) tween.set_ease(Ease::Linear);
    world.step(c.frames, k_frame);
    EXPECT_NEAR(value, c.expected, k_tolerance);
  }
}

TEST(Tween, LocalMoveIsLocalAndWorldMoveIsWorld) {
  struct Case {
    const char* name;
    bool world_space;
  };
  for (const Case c : {Case{"local", false}, Case{"world", true}}) {
    SCOPED_TRACE(c.name);
    World world;
    GameObject& parent = world.create_object("parent");
    // The offset, turn and scale make local and world coordinates differ. The child's local (1, 0,
    // 0) is (10, 0, -2) in the world, so the same end point gives two different movements.
    parent.transform().set_local_pose({10, 0, 0}, quat_from_euler({0, 90, 0}), Vec3(2.0f));
    GameObject& child = world.create_object("child", &parent.transform());
    child.transform().set_local_position({1, 0, 0});
    const Vec3 end(0, 0, 5);
    // Reads the position in the space that the tween works in, both for the start and for the
    // checks.
    auto read = [&] { return c.world_space ? child.transform().position() : child.transform().local_position(); };
    const Vec3 start = read();
    Tween tween = c.world_space ? world.tweens().move(child, end, 1.0f) : world.tweens().move_local(child, end, 1.0f);
    tween.set_ease(Ease::Linear);

    world.step(50, k_frame);
    EXPECT_TRUE(near(read(), (start + end) * 0.5f));
    // One frame more than the 50 that are left, so rounding in the summed frame times can't leave
    // the tween just short of its end.
    world.step(51, k_frame);
    EXPECT_FALSE(tween.is_active());
    EXPECT_TRUE(near(read(), end));
  }
}

TEST(Tween, OneAxisMoveLeavesTheOtherAxesAlone) {
  using AxisMove = Tween (TweenSystem::*)(GameObject&, float, float);
  // Indexed by axis, in the same order as the components of Vec3, so one loop body can test all
  // three functions.
  const AxisMove moves[] = {&TweenSystem::move_local_x, &TweenSystem::move_local_y, &TweenSystem::move_local_z};
  for (int axis = 0; axis < 3; ++axis) {
    SCOPED_TRACE("axis " + std::to_string(axis));
    World world;
    GameObject& object = world.create_object("object");
    const Vec3 start(1, 2, 3);
    object.transform().set_local_position(start);
    (world.tweens().*moves[axis])(object, 9.0f, 1.0f);

    world.step(50, k_frame);
    // Something else moves the other axes mid-way; the tween must not undo that.
    Vec3 nudged = start + Vec3(10.0f);
    // The animated axis keeps the value that the tween has reached; the other two jump by 10. For
    // x, the object must end at (9, 12, 13).
    nudged[axis] = object.transform().local_position()[axis];
    object.transform().set_local_position(nudged);
    world.step(51, k_frame);
    Vec3 expected = nudged;
    expected[axis] = 9.0f;
    // Exact, because the untouched axes must keep their very values and the animated one must
    // finish on 9.
    EXPECT_EQ(object.transform().local_position(), expected);
  }
}

TEST(Tween, RotateLocalTakesTheShortWay) {
  struct Case {
    float from_yaw;
    float to_yaw;
    float half_way_yaw;
  };
  // From 350 to 10 the short way is 20 degrees forward through 0. From 0 to 270 it is 90 back, so
  // half way is -45, which is 315.
  const Case cases[] = {{350, 10, 0}, {0, 270, 315}, {90, 0, 45}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from_yaw) + " to " + std::to_string(c.to_yaw));
    World world;
    GameObject& object = world.create_object("object");
    object.transform().set_local_euler_angles({0, c.from_yaw, 0});
    world.tweens().rotate_local(object, {0, c.to_yaw, 0}, 1.0f).set_ease(Ease::Linear);
    // Comparing headings instead of angles makes yaws that differ by a full turn equal.
    auto heading = [](float yaw) { return rotate(quat_from_euler({0, yaw, 0}), k_forward); };

    world.step(50, k_frame);
    EXPECT_TRUE(near(object.transform().forward(), heading(c.half_way_yaw)));
    world.step(51, k_frame);
    EXPECT_TRUE(near(object.transform().forward(), heading(c.to_yaw)));
  }
}

TEST(Tween, PauseStopsProgressAndPlayResumes) {
  World world;
  GameObject& object = world.create_object("object");
  Tween tween = world.tweens().move_local_x(object, 10.0f, 1.0f).set_ease(Ease::Linear);
  world.step(25, k_frame);
  tween.pause();
  EXPECT_TRUE(tween.is_active());
  EXPECT_FALSE(tween.is_playing());
  world.step(50, k_frame);
  // 25 frames cover a quarter of the 10 units. The 50 paused frames must add nothing, and the 25
  // after play bring it to 5 rather than to the end.
  EXPECT_NEAR(object.transform().local_position().x, 2.5f, k_tolerance);
  tween.play();
  EXPECT_TRUE(tween.is_playing());
  world.step(25, k_frame);
  EXPECT_NEAR(object.transform().local_position().x, 5.0f, k_tolerance);
}

TEST(Tween, KeepsRunningWhileTheTargetIsInactive) {
  World world;
  GameObject& object = world.create_object("object");
  Tween tween = world.tweens().move_local_x(object, 10.0f, 0.5f);
  // Deactivation comes after the tween is made, and the object stays inactive to the end, when it
  // must still have reached x 10.
  object.set_active(false);
  world.step(51, k_frame);
  EXPECT_FALSE(tween.is_active());
  EXPECT_EQ(object.transform().local_position().x, 10.0f);
}

TEST(Tween, ZeroDurationCompletesOnTheFirstUpdate) {
  World world;
  GameObject& owner = world.create_object("owner");
  std::vector<float> values;
  int completions = 0;
  world.tweens().value(owner, 0.0f, 3.0f, 0.0f, [&](float v) { values.push_back(v); }).on_complete([&] {
    ++completions;
  });
  world.step(1, 0.0);  // even a frame in which no game time passes
  // A single entry means that the setter got the end value once and was never called with the
  // start value.
  EXPECT_EQ(values, std::vector<float>{3.0f});
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(world.tweens().active_count(), 0u);
}

// Shared by the tests for killing one tween and killing all, which both stop a linear move from 0
// to 10 after a quarter of its time. That is where 2.5 comes from.
struct KillCase {
  const char* name;
  bool complete;
  float expected_x;
  int expected_completions;
};
const KillCase k_kill_cases[] = {
    {"kill leaves the value where it is", false, 2.5f, 0},
    {"kill with complete jumps to the end and calls back", true, 10.0f, 1},
};

TEST(Tween, KillStopsTheTweenAndCompletesOnlyWhenAsked) {
  for (const KillCase& c : k_kill_cases) {
    SCOPED_TRACE(c.name);
    World world;
    GameObject& object = world.create_object("object");
    int completions = 0;
    Tween tween =
        world.tweens().move_local_x(object, 10.0f, 1.0f).set_ease(Ease::Linear).on_complete([&] { ++completions; });
    world.step(25, k_frame);
    tween.kill(c.complete);
    EXPECT_FALSE(tween.is_active());
    // Runs well past the original end, so a tween that was still alive would move the object or
    // call back late.
    world.step(100, k_frame);
    EXPECT_NEAR(object.transform().local_position().x, c.expected_x, k_tolerance);
    EXPECT_EQ(completions, c.expected_completions);
    // The tween is gone, but its handle is still held. Asking for completion again must not raise
    // the count.
    tween.kill(true);
    EXPECT_EQ(completions, c.expected_completions) << "a dead tween's handle does nothing";
  }
}

TEST(Tween, KillAllStopsEveryTweenAndCompletesOnlyWhenAsked) {
  for (const KillCase& c : k_kill_cases) {
    SCOPED_TRACE(c.name);
    World world;
    GameObject& a = world.create_object("a");
    GameObject& b = world.create_object("b");
    std::vector<std::string> completed;
    world.tweens().move_local_x(a, 10.0f, 1.0f).set_ease(Ease::Linear).on_complete([&] { completed.push_back("a"); });
    world.tweens().move_local_x(b, 10.0f, 1.0f).set_ease(Ease::Linear).on_complete([&] { completed.push_back("b"); });
    world.step(25, k_frame);
    world.tweens().kill_all(c.complete);
    EXPECT_EQ(world.tweens().active_count(), 0u);
    world.step(100, k_frame);
    EXPECT_NEAR(a.transform().local_position().x, c.expected_x, k_tolerance);
    EXPECT_NEAR(b.transform().local_position().x, c.expected_x, k_tolerance);
    // Completion is expected in the order in which the tweens were made.
    const std::vector<std::string> expected =
        c.complete ? std::vector<std::string>{"a", "b"} : std::vector<std::string>{};
    EXPECT_EQ(completed, expected);
  }
}

TEST(Tween, KillTweensOfStopsOnlyThatObjectsTweens) {
  World world;
  GameObject& a = world.create_object("a");
  GameObject& b = world.create_object("b");
  Tween a_move = world.tweens().move_local_x(a, 10.0f, 1.0f);
  // A different kind of tween on the same object, to show that the kill goes by target and not by
  // what is animated.
  Tween a_turn = world.tweens().rotate_local(a, {0, 90, 0}, 1.0f);
  Tween b_move = world.tweens().move_local_x(b, 10.0f, 1.0f);
  world.tweens().kill_tweens_of(a);
  EXPECT_FALSE(a_move.is_active());
  EXPECT_FALSE(a_turn.is_active());
  EXPECT_TRUE(b_move.is_active());
  EXPECT_EQ(world.tweens().active_count(), 1u);
}

TEST(Tween, DestroyedTargetDropsItsTweenWithoutCallback) {
  struct Case {
    const char* name;
    // Takes both objects, so that one loop can also cover destroying the parent, which has to take
    // the child's tween with it.
    std::function<void(World&, GameObject& parent, GameObject& child)> destroy;
  };
  const Case cases[] = {
      {"destroy, even before the end of the frame", [](World& w, GameObject&, GameObject& c) { w.destroy(c); }},
      {"destroy_immediate", [](World& w, GameObject&, GameObject& c) { w.destroy_immediate(c); }},
      {"destroy of the parent", [](World& w, GameObject& p, GameObject&) { w.destroy(p); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    GameObject& parent = world.create_object("parent");
    GameObject& child = world.create_object("child", &parent.transform());
    int completions = 0;
    // Zero duration: had it not been dropped, it would complete in the very next pass.
    Tween tween = world.tweens().move_local_x(child, 10.0f, 0.0f).on_complete([&] { ++completions; });
    c.destroy(world, parent, child);
    // Checked before any step: the handle must already be dead when the destroy call returns, not
    // just after the next frame.
    EXPECT_FALSE(tween.is_active());
    world.step(3, k_frame);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(world.tweens().active_count(), 0u);
  }
}

TEST(Tween, CallbackCanChainATweenThatStartsOnTheNextPass) {
  World world;
  GameObject& object = world.create_object("object");
  // Declared outside the callback, which fills it in when the first tween completes, so that the
  // test can ask about the chained one.
  Tween back;
  world.tweens().move_local_x(object, 1.0f, 0.1f).set_ease(Ease::Linear).on_complete([&] {
    back = world.tweens().move_local_x(object, 0.0f, 0.1f).set_ease(Ease::Linear);
  });
  // The first tween ends in the second frame, and its callback adds the way back during that same
  // pass. Had the new tween been advanced in it too, x would already be below 1.
  world.step(2, 0.05);
  EXPECT_EQ(object.transform().local_position().x, 1.0f) << "the new tween has not advanced yet";
  EXPECT_TRUE(back.is_active());
  world.step(1, 0.05);
  // One frame of 0.05 s is half of the way back from 1 to 0.
  EXPECT_NEAR(object.transform().local_position().x, 0.5f, k_tolerance);
  world.step(1, 0.05);
  EXPECT_EQ(object.transform().local_position().x, 0.0f);
  EXPECT_FALSE(back.is_active());
}

TEST(Tween, CallbackKillingAllFinishesTheRestOfThePassOnce) {
  struct Case {
    bool complete;
    std::vector<std::string> completed;
    float later_value;
  };
  // Both tweens have zero duration and are due in the same pass. With false, the second is dropped
  // before its setter runs and the value stays 0. With true, it is finished by kill_all, so its
  // setter gets 1 and its callback runs.
  const Case cases[] = {{false, {"first"}, 0.0f}, {true, {"first", "second"}, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.complete ? "kill_all(true)" : "kill_all(false)");
    World world;
    GameObject& owner = world.create_object("owner");
    std::vector<std::string> completed;
    // Declared before it is assigned because the callback captures it by reference. The callback
    // runs during step, when the handle is already set.
    Tween first;
    first = world.tweens().value(owner, 0.0f, 1.0f, 0.0f, [](float) {}).on_complete([&] {
      completed.push_back("first");
      first.kill(true);  // itself: already finished, so no second call
      world.tweens().kill_all(c.complete);
    });
    float later_value = 0.0f;
    world.tweens().value(owner, 0.0f, 1.0f, 0.0f, [&](float v) { later_value = v; }).on_complete([&] {
      completed.push_back("second");
    });
    // The second frame would show a callback that runs twice or a tween that survived the first
    // pass.
    world.step(2, k_frame);
    EXPECT_EQ(completed, c.completed);
    EXPECT_EQ(later_value, c.later_value);
    EXPECT_EQ(world.tweens().active_count(), 0u);
  }
}

TEST(Tween, CallbackDestroyingTheTargetDropsItsOtherTweensOnly) {
  World world;
  GameObject& doomed = world.create_object("doomed");
  GameObject& other = world.create_object("other");
  std::vector<std::string> completed;
  // Of the three tweens due in this pass, the first destroys its own target from its callback. The
  // second has the same target and must vanish without a callback, while the third, on another
  // object, must still complete in the same pass.
  world.tweens().move_local_x(doomed, 1.0f, 0.0f).on_complete([&] {
    completed.push_back("doomed first");
    world.destroy_immediate(doomed);
  });
  world.tweens().move_local_y(doomed, 1.0f, 0.0f).on_complete([&] { completed.push_back("doomed second"); });
  world.tweens().move_local_x(other, 1.0f, 0.0f).on_complete([&] { completed.push_back("other"); });
  world.step(1, k_frame);
  EXPECT_EQ(completed, (std::vector<std::string>{"doomed first", "other"}));
  EXPECT_EQ(other.transform().local_position().x, 1.0f);
  EXPECT_EQ(world.tweens().active_count(), 0u);
}

TEST(Tween, DefaultHandleIsInert) {
  const Tween tween;
  // The handle is const and refers to no tween, yet the calls can be chained and must do nothing.
  tween.set_ease(Ease::Linear).on_complete([] {}).pause().play().kill(true);
  EXPECT_FALSE(tween.is_active());
  EXPECT_FALSE(tween.is_playing());
}

TEST(Tween, PathAtSpeedRejectsASpeedThatIsNotPositive) {
  World world;
  GameObject& arrow = world.create_object("arrow");
  const std::vector<Vec3> points = {{1, 0, 0}};
  // NaN is neither above nor below zero, so a test for speed <= 0 alone would let it through. In
  // all three cases the returned handle must be inactive and no tween may be left in the system.
  for (float speed : {0.0f, -1.0f, NAN}) {
    EXPECT_FALSE(world.tweens().path_at_speed(arrow, points, speed).is_active()) << speed;
  }
  EXPECT_EQ(world.tweens().active_count(), 0u);
}

}  // namespace
}  // namespace engine
