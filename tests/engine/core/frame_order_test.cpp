/*
 * Pins the order in which one frame runs its phases, and how many fixed steps a run of frames
 * takes. In the first test one component registers several kinds of work from start, each piece
 * logs a line when it runs, and the whole log is compared after each of two frames. The second
 * test counts fixed updates for several time scales and frame lengths.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/tween_system.hpp"
#include "engine/core/world.hpp"
#include "engine/view/renderer.hpp"
#include "engine/view/view_system.hpp"

namespace engine {
namespace {

// One of everything the frame runs, each writing to a shared log.
struct Everything : Component {
  explicit Everything(std::vector<std::string>& log) : log_(log) {}
  void start() override {
    log_.push_back("start");
    start_routine(at(next_frame(), "routine frame"));
    start_routine(at(end_of_frame(), "routine end of frame"));
    start_routine(at(next_fixed_step(), "routine fixed"));
    invoke(0.0f, [this] { log_.push_back("delayed call"); });
    world().tweens().move_local(game_object(), Vec3(1.0f), 0.0f).on_complete([this] { log_.push_back("tween"); });
  }
  void fixed_update() override { log_.push_back("fixed update"); }
  void update() override { log_.push_back("update"); }
  void late_update() override { log_.push_back("late update"); }
  // The text is taken by value because the coroutine outlives the call: a reference to the
  // caller's temporary would dangle once the wait suspends.
  Routine at(Wait wait, std::string what) {
    co_await wait;
    log_.push_back(what);
  }
  std::vector<std::string>& log_;
};

TEST(FrameOrder, RunsEveryPhaseInItsPlace) {
  std::vector<std::string> log;
  World world;
  world.set_fixed_delta_time(1.0f / 60.0f);
  const FrameHook hook = world.on_frame_start(FramePhase::drivers, [&] { log.push_back("frame start"); });
  world.create_object("o").add_component<Everything>(log);

  world.step(1);
  // No fixed update yet: like every callback it waits for start.
  EXPECT_EQ(log, (std::vector<std::string>{"frame start", "start", "update", "tween", "delayed call",
                                           "late update", "routine end of frame"}));
  log.clear();
  // The frame and fixed-step waits begun in the first frame's start come due here, each right
  // after its own phase.
  world.step(1);
  EXPECT_EQ(log, (std::vector<std::string>{"frame start", "fixed update", "routine fixed", "update", "routine frame",
                                           "late update"}));
}

TEST(FrameOrder, FixedStepsFollowGameTime) {
  struct Counter : Component {
    int steps = 0;
    void fixed_update() override { ++steps; }
  };
  struct Case {
    float time_scale;
    double delta;
    int frames;
    int steps;
  };
  // Expected steps are scaled game time over a fixed step of 0.02: 60 frames of 1/60 make one
  // second, so 50 steps; scale 2 turns 50 into 100.
  for (const Case c : {Case{1.0f, 0.02, 50, 50}, Case{1.0f, 1.0 / 60.0, 60, 50}, Case{0.0f, 0.02, 50, 0},
                       Case{2.0f, 0.02, 50, 100}}) {
    World world;
    world.set_time_scale(c.time_scale);
    Counter& counter = world.create_object("o").add_component<Counter>();
    world.step(c.frames, c.delta);
    EXPECT_EQ(counter.steps, c.steps) << "scale " << c.time_scale << " delta " << c.delta;
  }
}

}  // namespace
}  // namespace engine
