/*
 * Feeds pointer events to an Input between world steps and checks what it reports afterwards.
 * Events wait until the next step, which latches them into down, held and up flags, a position and
 * an event list that then stay fixed for the frame. The screen size is the exception, as it
 * changes without a step.
 */
#include "engine/input/input.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/world.hpp"

namespace engine {
namespace {

struct Flags {
  bool down;
  bool held;
  bool up;
  // Lets a whole set of flags be compared in one expectation.
  friend bool operator==(const Flags&, const Flags&) = default;
};

Flags flags(const Input& input) { return {input.went_down(), input.held(), input.went_up()}; }

TEST(Input, LatchesEachFrameWhatCameBetweenFrames) {
  struct Case {
    std::string name;
    // Called before the first step; the second step runs with no input, which shows that down and
    // up last one frame while held persists.
    std::function<void(Input&)> feed;
    Flags frame;
    Flags next;  // the frame after, with nothing fed
  };
  const std::vector<Case> cases = {
      {"nothing", [](Input&) {}, {false, false, false}, {false, false, false}},
      {"press", [](Input& in) { in.pointer_down(1, 2); }, {true, true, false}, {false, true, false}},
      {"press and release", [](Input& in) { in.pointer_down(1, 2); in.pointer_up(3, 4); },
       {true, false, true}, {false, false, false}},
      {"second finger ignored", [](Input& in) { in.pointer_down(1, 2); in.pointer_down(5, 6); },
       {true, true, false}, {false, true, false}},
      {"release without press ignored", [](Input& in) { in.pointer_up(1, 2); }, {false, false, false},
       {false, false, false}},
  };
  for (const Case& c : cases) {
    World world;
    Input input(world);
    c.feed(input);
    world.step(1);
    EXPECT_EQ(flags(input), c.frame) << c.name;
    world.step(1);
    EXPECT_EQ(flags(input), c.next) << c.name;
  }
}

TEST(Input, ReleaseAndPressAgainBetweenFramesShowsBothAndStaysHeld) {
  World world;
  Input input(world);
  input.pointer_down(10, 10);
  world.step(1);
  input.pointer_up(10, 10);
  input.pointer_down(50, 60);
  world.step(1);
  // The release belongs to the first press and the new press follows it in the same gap, so up and
  // down are both set and held stays true.
  EXPECT_EQ(flags(input), (Flags{true, true, true}));
  EXPECT_EQ(input.press_position(), Vec2(50, 60));
}

TEST(Input, PositionAndEventsStayFixedWithinAFrame) {
  World world;
  Input input(world);
  input.pointer_down(10, 20);
  input.pointer_move(11, 21);
  input.pointer_move(12, 22);
  input.pointer_up(13, 23);
  world.step(1);
  input.pointer_move(99, 99);  // arrives during the frame: next frame's
  EXPECT_EQ(input.position(), Vec2(13, 23));
  EXPECT_EQ(input.press_position(), Vec2(10, 20));
  // Four calls give three events: down, one move carrying the later position (12, 22), and up.
  ASSERT_EQ(input.events().size(), 3u) << "consecutive moves merge";
  EXPECT_EQ(input.events()[1].kind, PointerEvent::Kind::move);
  EXPECT_EQ(input.events()[1].position, Vec2(12, 22));
  EXPECT_EQ(input.events()[2].kind, PointerEvent::Kind::up);
  world.step(1);
  // The late move counts even though the pointer was already released.
  EXPECT_EQ(input.position(), Vec2(99, 99));
}

TEST(Input, ScreenSizeDefaultsToPortraitReferenceAndTakesEffectAtOnce) {
  World world;
  Input input(world);
  EXPECT_EQ(input.screen_size(), Vec2(1080, 1920));
  input.set_screen_size(1920, 1080);
  EXPECT_EQ(input.screen_size(), Vec2(1920, 1080));
}

}  // namespace
}  // namespace engine
