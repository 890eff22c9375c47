/*
 * Runs coroutines on a component inside a stepped World and reads the order and time of their
 * resumption from a log. Waiter supplies the routines, and each entry carries the frame or fixed
 * step count at which it was written. The tests start routines, step the world and then compare
 * the log or the scheduler's running count. They cover real and game time, the phases of a frame,
 * and what ends a routine: its object being deactivated or destroyed, or an explicit stop. Delayed
 * calls are checked against the same clock.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/routine_scheduler.hpp"
#include "engine/core/world.hpp"

namespace engine {
namespace {

struct Waiter : Component {
  std::vector<std::string> log;
  Routine wait_real(double seconds) {
    log.push_back("begin");
    co_await wait_real_seconds(seconds);
    log.push_back("real " + std::to_string(time().frame_count));
  }
  Routine wait_game(double seconds) {
    co_await wait_seconds(seconds);
    log.push_back("game " + std::to_string(time().frame_count));
  }
  Routine phases() {
    co_await next_frame();
    log.push_back("frame " + std::to_string(time().frame_count));
    co_await end_of_frame();
    log.push_back("end " + std::to_string(time().frame_count));
    co_await next_fixed_step();
    log.push_back("fixed " + std::to_string(time().fixed_step_count));
  }
  // Has no end of its own, so the log grows by one tick per frame for as long as something keeps
  // the routine alive. The tests use its size as a frame counter.
  Routine forever() {
    for (;;) {
      co_await next_frame();
      log.push_back("tick");
    }
  }
};

struct TimeCase {
  float time_scale;
  const char* expect_real;  // 0.5 s of real time at 1/60 s frames: frame 30 whatever the scale
  // An empty string means that the wait must not end within the run, as at time scale 0.
  const char* expect_game;  // 0.5 s of game time
};

// GoogleTest finds this by argument-dependent lookup and prints the scale in place of the raw
// bytes of the struct.
void PrintTo(const TimeCase& c, std::ostream* os) { *os << "time scale " << c.time_scale; }

class RoutineTimeScale : public testing::TestWithParam<TimeCase> {};

TEST_P(RoutineTimeScale, RealWaitsIgnoreTheTimeScaleAndGameWaitsFollowIt) {
  World world;
  world.set_time_scale(GetParam().time_scale);
  Waiter& w = world.create_object("w").add_component<Waiter>();
  w.start_routine(w.wait_real(0.5));
  w.start_routine(w.wait_game(0.5));
  // 60 frames are one real second. At scale 2 a frame is worth 1/30 s of game time, so 0.5 s of it
  // is over at frame 15.
  world.step(60);
  std::vector<std::string> expected{"begin", GetParam().expect_real};
  if (*GetParam().expect_game) expected.push_back(GetParam().expect_game);
  // Both waits can end in the same frame, as at scale 1. Sorting both lists keeps the test from
  // depending on which one resumes first.
  std::sort(w.log.begin(), w.log.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(w.log, expected);
}

// The scale is cut to an integer because test names can't hold a dot. Two scales with the same
// whole part would clash.
INSTANTIATE_TEST_SUITE_P(Scales, RoutineTimeScale,
                         testing::Values(TimeCase{1.0f, "real 30", "game 30"}, TimeCase{0.0f, "real 30", ""},
                                         TimeCase{2.0f, "real 30", "game 15"}),
                         [](const auto& param_info) { return "scale" + std::to_string(static_cast<int>(param_info.param.time_scale)); });

TEST(Routine, EachAwaitableResumesInItsPhase) {
  World world;
  // With the fixed step as long as a frame, fixed steps and frames advance together, which makes
  // the expected count predictable.
  world.set_fixed_delta_time(1.0f / 60.0f);
  Waiter& w = world.create_object("w").add_component<Waiter>();
  w.start_routine(w.phases());
  world.step(3);
  EXPECT_EQ(w.log, (std::vector<std::string>{"frame 1", "end 1", "fixed 2"}));
}

TEST(Routine, StopsWhenItsObjectIsDeactivatedOrDestroyed) {
  World world;
  GameObject& object = world.create_object("w");
  Waiter& w = object.add_component<Waiter>();
  w.start_routine(w.forever());
  world.step(2);
  // Two ticks are logged by now. The log must still hold two after the object has been off for two
  // frames and on again for two more.
  object.set_active(false);
  world.step(2);
  object.set_active(true);
  world.step(2);
  EXPECT_EQ(w.log.size(), 2u) << "a deactivated object's routines do not come back";

  w.start_routine(w.forever());
  world.destroy_immediate(object);
  world.step(2);
  EXPECT_EQ(world.routines().running_count(), 0u);
}

TEST(Routine, DisablingTheComponentKeepsItsRoutinesRunning) {
  World world;
  Waiter& w = world.create_object("w").add_component<Waiter>();
  w.start_routine(w.forever());
  // This switches off the component, not its object, and only the latter ends routines.
  w.set_enabled(false);
  world.step(3);
  EXPECT_EQ(w.log.size(), 3u);
}

TEST(Routine, StopRoutineEndsOnlyThatOne) {
  World world;
  Waiter& w = world.create_object("w").add_component<Waiter>();
  RoutineId first = w.start_routine(w.forever());
  w.start_routine(w.forever());
  world.step(1);
  w.stop_routine(first);
  world.step(1);
  // Two ticks from the first frame and one from the routine that is left make three.
  EXPECT_EQ(w.log.size(), 3u);
  EXPECT_EQ(world.routines().running_count(), 1u);
}

TEST(DelayedCall, RunsOnGameTimeAndDiesWithItsOwner) {
  World world;
  int calls = 0;
  GameObject& object = world.create_object("o");
  Waiter& w = object.add_component<Waiter>();
  w.invoke(0.5f, [&] { ++calls; });
  // 0.5 s is 30 frames of 1/60 s, so the call must still be pending after 29.
  world.step(29);
  EXPECT_EQ(calls, 0);
  world.step(1);
  EXPECT_EQ(calls, 1);

  w.invoke(0.1f, [&] { ++calls; });
  world.destroy(object);
  // The second call would be due after about 6 frames, so 30 leave ample time for it to show up if
  // it had outlived its owner.
  world.step(30);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace engine
