/*
 * Runs Animator inside a real World, advancing it frame by frame, and checks the poses it writes
 * and the events it sends. Clips are built in each test, added as states and started with play();
 * the fixture's small object tree receives the poses, while a listener on the same object as the
 * animator records event names in order. Tests can also hook that listener to switch state, pause
 * or destroy things from inside an event. Event lists accumulate across frames, so expectations
 * name everything heard so far.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/canvas_group.hpp"

namespace engine {
namespace {

constexpr double k_frame = 0.125;  // exact in binary, so clip times land on keys
constexpr double k_longest_frame = 0.25;
constexpr double k_stretched_real_frame = 0.25;
constexpr float k_tolerance = 1e-4f;
constexpr Tangent L = Tangent::Linear;

// States take clips as shared pointers to const, so one clip can serve several animators, and none
// of them can change it.
std::shared_ptr<const AnimationClip> share(AnimationClip clip) {
  return std::make_shared<const AnimationClip>(std::move(clip));
}

// Records the animation events it hears into a list that outlives it.
class Listener : public Component {
 public:
  Listener(std::vector<std::string>& heard, std::vector<std::string> names) : heard_(heard), names_(std::move(names)) {}
  // Optional hook that runs inside the event, after the name is recorded; tests use it to disturb
  // the animator halfway through a frame.
  std::function<void(const std::string&)> on_message;

  void awake() override {
    for (const std::string& name : names_)
      expose(name, [this, name] {
        // Recorded before the hook runs, since the hook may destroy this component's object, and
        // nothing here touches members afterwards.
        heard_.push_back(name);
        if (on_message) on_message(name);
      });
  }

 private:
  std::vector<std::string>& heard_;
  std::vector<std::string> names_;
};

class AnimatorTest : public ::testing::Test {
 protected:
  // Advances the world by one frame of `seconds` game time, past the engine's per-frame cap if need be.
  void frame_of(double seconds) {
    // Short frames go straight through. A longer one takes a 0.25 s real frame and stretches it
    // with the time scale: for 1.0 s the scale is 1.0 / 0.25 = 4.
    if (seconds <= k_longest_frame) {
      world.step(1, seconds);
      return;
    }
    world.set_time_scale(static_cast<float>(seconds / k_stretched_real_frame));
    world.step(1, k_stretched_real_frame);
    // Put back to normal, or frames stepped later would be stretched as well.
    world.set_time_scale(1.0f);
  }

  // Order matters in this block: each member below is built from earlier ones, the objects from
  // the world and the listener from heard and hero.
  World world;
  std::vector<std::string> heard;
  GameObject& hero = world.create_object("hero");
  GameObject& body = world.create_object("Body", &hero.transform());
  GameObject& arm = world.create_object("Arm", &body.transform());
  Animator& animator = hero.add_component<Animator>();
  // Holds every event name the clips below use. A new name in a clip has to be added here too, or
  // the listener exposes no handler for it.
  Listener& listener = hero.add_component<Listener>(
      heard, std::vector<std::string>{"a", "b", "c", "start", "mid", "end", "to_b", "b_start", "late", "boom"});
};

TEST_F(AnimatorTest, MovesAChildAlongItsTrackAndHoldsTheLastPose) {
  animator.add_state(share({.name = "Reach",
                            .length = 1.0f,
                            .tracks = {AnimationTrack::vector("Body/Arm", AnimatedProperty::LocalPosition,
                                                              {{0, {0, 0, 0}, L}, {1, {10, 0, -4}, L}})}}));
  ASSERT_TRUE(animator.play("Reach"));
  // Four frames of 0.125 s reach 0.5 s, half of the clip, so the arm is halfway to (10, 0, -4).
  world.step(4, k_frame);
  EXPECT_NEAR(glm::distance(arm.transform().local_position(), Vec3(5, 0, -2)), 0.0f, k_tolerance);
  EXPECT_TRUE(animator.is_playing());
  EXPECT_FLOAT_EQ(animator.normalized_time(), 0.5f);

  // Six more frames would bring the time to 1.25 s, past the 1 s length. The clip stops on its
  // last key, so the pose can be compared exactly.
  world.step(6, k_frame);
  EXPECT_EQ(arm.transform().local_position(), Vec3(10, 0, -4));
  EXPECT_FALSE(animator.is_playing());
  EXPECT_EQ(animator.current_state(), "Reach");
  EXPECT_FLOAT_EQ(animator.normalized_time(), 1.0f);

  // Stopped: the pose is no longer written, so others may move the arm.
  arm.transform().set_local_position({1, 1, 1});
  world.step(2, k_frame);
  EXPECT_EQ(arm.transform().local_position(), Vec3(1, 1, 1));
}

TEST_F(AnimatorTest, SamplesEveryPropertyKind) {
  GameObject& panel = world.create_object("Panel", &hero.transform());
  GameObject& badge = world.create_object("Badge", &hero.transform());
  CanvasGroup& group = panel.add_component<CanvasGroup>();
  body.transform().set_local_position({3, 7, 9});
  // Created without keys and then given a y curve alone. At 0.5 s y becomes 1, while x and z must
  // keep the 3 and 9 set above.
  AnimationTrack only_y = AnimationTrack::scalar("Body", AnimatedProperty::LocalPosition, {});
  only_y.y = AnimationCurve({{0, 0, L}, {1, 2, L}});
  animator.add_state(share({
      .name = "All",
      .length = 1.0f,
      .tracks =
          {
              AnimationTrack::vector("", AnimatedProperty::LocalRotation, {{0, {0, 0, 0}, L}, {1, {0, 90, 0}, L}}),
              AnimationTrack::vector("Body/Arm", AnimatedProperty::LocalScale, {{0, {1, 1, 1}, L}, {1, {3, 1, 5}, L}}),
              AnimationTrack::scalar("Panel", AnimatedProperty::Alpha, {{{0, 1, L}, {1, 0, L}}}),
              AnimationTrack::scalar("Badge", AnimatedProperty::Active, {{{0, 1}, {0.75f, 0}}}),
              only_y,
          },
  }));
  animator.play("All");
  world.step(4, k_frame);

  // A quaternion and its negation are the same rotation, so the absolute dot product is compared
  // with 1 instead of the components.
  EXPECT_NEAR(glm::abs(glm::dot(hero.transform().local_rotation(), quat_from_euler({0, 45, 0}))), 1.0f, k_tolerance);
  EXPECT_NEAR(glm::distance(arm.transform().local_scale(), Vec3(2, 1, 3)), 0.0f, k_tolerance);
  EXPECT_NEAR(group.alpha(), 0.5f, k_tolerance);
  EXPECT_TRUE(badge.active_self());
  EXPECT_NEAR(glm::distance(body.transform().local_position(), Vec3(3, 1, 9)), 0.0f, k_tolerance)
      << "a track with only a y curve leaves x and z alone";

  // Two more frames land exactly on 0.75 s, the key that turns the badge off. At 0.5 s it was
  // still fully on, as this flag is stepped and not blended.
  world.step(2, k_frame);
  EXPECT_FALSE(badge.active_self()) << "the active flag steps off at its key";
}

// The expected list is cumulative, because heard is not cleared between the frames of a case.
struct EventStep {
  double seconds;  // game time of one frame
  std::vector<std::string> heard_so_far;
};

struct EventCase {
  const char* what;
  AnimationClip clip;
  std::vector<EventStep> steps;
};

TEST_F(AnimatorTest, EventsFireOncePerPassInTimeOrder) {
  // Times add up over a case's frames. The looping clip with two events is at 0.25, 0.75, 1.25 and
  // 2.25 s, so the last frame crosses "mid" at 1.5 and "start" at 2. The 0.4 s loop fires "a" at
  // 0.1, 0.5 and 0.9 within its single 1 s frame.
  const EventCase cases[] = {
      {"once, when its time is reached",
       {.length = 1, .events = {{0.3f, "a"}}},
       {{0.25, {}}, {0.125, {"a"}}, {1.0, {"a"}}}},
      {"one frame past three, declared out of order",
       {.length = 1, .events = {{0.7f, "c"}, {0.2f, "a"}, {0.5f, "b"}}},
       {{1.0, {"a", "b", "c"}}}},
      {"same time keeps declaration order", {.length = 1, .events = {{0.5f, "b"}, {0.5f, "a"}}}, {{1.0, {"b", "a"}}}},
      {"at 0, on the first update", {.length = 1, .events = {{0, "start"}}}, {{0.125, {"start"}}, {0.125, {"start"}}}},
      {"at the very end of a clip that stops",
       {.length = 1, .events = {{1, "end"}}},
       {{0.5, {}}, {0.5, {"end"}}, {1.0, {"end"}}}},
      {"a looping clip, once per loop",
       {.length = 1, .loop = true, .events = {{0, "start"}, {0.5f, "mid"}}},
       {{0.25, {"start"}},
        {0.5, {"start", "mid"}},
        {0.5, {"start", "mid", "start"}},
        {1.0, {"start", "mid", "start", "mid", "start"}}}},
      {"a looping clip, several loops in one frame",
       {.length = 0.4f, .loop = true, .events = {{0.1f, "a"}}},
       {{1.0, {"a", "a", "a"}}}},
  };
  for (const EventCase& c : cases) {
    heard.clear();
    // Each case reuses the state name "S", so the expectations also rely on a newly added clip
    // replacing the earlier one of that name. The name is passed separately because these clips
    // have none.
    animator.add_state("S", share(c.clip));
    animator.play("S");
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      frame_of(c.steps[i].seconds);
      EXPECT_EQ(heard, c.steps[i].heard_so_far) << c.what << ", after frame " << i + 1;
    }
  }
}

TEST_F(AnimatorTest, PlayRestartsTheCurrentStateFromZero) {
  animator.add_state(share({.name = "Pulse", .length = 1, .events = {{0.25f, "a"}}}));
  animator.play("Pulse");
  frame_of(0.5);
  // Called at 0.5 s, while the clip is still running. The time goes back to 0, so the event at
  // 0.25 s is passed and heard a second time.
  animator.play("Pulse");
  EXPECT_EQ(animator.state_time(), 0.0f);
  frame_of(0.5);
  EXPECT_EQ(heard, (std::vector<std::string>{"a", "a"}));

  // From 0.5 s this passes the end of the clip, so the next play() starts from a stopped state.
  frame_of(1.0);
  ASSERT_FALSE(animator.is_playing());
  animator.play("Pulse");
  EXPECT_TRUE(animator.is_playing()) << "a finished state plays again";
  frame_of(0.5);
  EXPECT_EQ(heard.size(), 3u);
}

// "late" shares its time with "to_b" and is still dropped, because the switch takes effect as soon
// as the handler returns.
TEST_F(AnimatorTest, PlayFromAnEventSwitchesStateAndDropsTheRestOfTheOldClip) {
  animator.add_state(share({.name = "A", .length = 1, .events = {{0.2f, "to_b"}, {0.2f, "late"}, {0.5f, "c"}}}));
  animator.add_state(share({.name = "B", .length = 1, .events = {{0, "b_start"}}}));
  listener.on_message = [&](const std::string& name) {
    if (name == "to_b") animator.play("B");
  };
  animator.play("A");
  frame_of(1.0);
  EXPECT_EQ(heard, (std::vector<std::string>{"to_b"}));
  EXPECT_EQ(animator.current_state(), "B");
  // The 0.8 s left of the frame after the switch is not carried into B. It starts at 0, and its
  // event at 0 waits for the next update.
  EXPECT_EQ(animator.state_time(), 0.0f);
  frame_of(0.125);
  EXPECT_EQ(heard, (std::vector<std::string>{"to_b", "b_start"}));
}

// The frame runs past both events, but "late" must stay silent once its object has been destroyed.
// By the end of the frame the object can no longer be found by name.
TEST_F(AnimatorTest, DestroyingTheObjectFromAnEventStopsTheRest) {
  animator.add_state(share({.name = "A", .length = 1, .events = {{0.2f, "boom"}, {0.4f, "late"}}}));
  listener.on_message = [&](const std::string& name) {
    if (name == "boom") world.destroy(hero);
  };
  animator.play("A");
  frame_of(1.0);
  EXPECT_EQ(heard, (std::vector<std::string>{"boom"}));
  EXPECT_EQ(world.find("hero"), nullptr);
}

// Harder than destroying the object: the animator is gone at once, while its own update is still
// delivering events. The update may not touch its members after the handler returns, neither for
// the next event nor to write the Body track.
TEST_F(AnimatorTest, DestroyingTheAnimatorAtOnceFromAnEventStopsSafely) {
  animator.add_state(share({.name = "A",
                            .length = 1,
                            .tracks = {AnimationTrack::vector("Body", AnimatedProperty::LocalPosition,
                                                              {{0, {0, 0, 0}}, {1, {1, 1, 1}}})},
                            .events = {{0.2f, "boom"}, {0.4f, "late"}}}));
  listener.on_message = [&](const std::string& name) {
    if (name == "boom") world.destroy_immediate(animator);
  };
  animator.play("A");
  frame_of(1.0);
  // Further frames show that the world no longer updates the removed component. From here on the
  // animator reference must not be used, so the check asks the object instead.
  world.step(2, k_frame);
  EXPECT_EQ(heard, (std::vector<std::string>{"boom"}));
  EXPECT_EQ(hero.get_component<Animator>(), nullptr);
}

TEST_F(AnimatorTest, DisabledAnimatorHoldsAndResumesWhereItPaused) {
  animator.add_state(share({.name = "Reach",
                            .length = 1,
                            .tracks = {AnimationTrack::vector("Body", AnimatedProperty::LocalPosition,
                                                              {{0, {0, 0, 0}, L}, {1, {8, 0, 0}, L}})},
                            .events = {{0.5f, "mid"}}}));
  animator.play("Reach");
  world.step(2, k_frame);
  animator.set_enabled(false);
  // A full second passes while disabled, longer than the rest of the clip, yet the time stays at
  // 0.25 s and the body at 8 * 0.25 = 2.
  world.step(8, k_frame);
  EXPECT_EQ(animator.state_time(), 0.25f);
  EXPECT_EQ(body.transform().local_position(), Vec3(2, 0, 0));
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(animator.is_playing());

  animator.set_enabled(true);
  // Two more frames take the time from 0.25 to 0.5 s, which reaches the "mid" event exactly.
  world.step(2, k_frame);
  EXPECT_EQ(body.transform().local_position(), Vec3(4, 0, 0));
  EXPECT_EQ(heard, (std::vector<std::string>{"mid"}));
}

// One frame passes all three events and the end of the clip, but the handler for "a" disables the
// animator. "b" and "c" are kept and not lost, and the first frame after enabling delivers them in
// order and finishes the clip.
TEST_F(AnimatorTest, EventsLeftWhenAHandlerPausesTheAnimatorFireOnResume) {
  animator.add_state(share({.name = "S", .length = 1, .events = {{0.25f, "a"}, {0.5f, "b"}, {0.75f, "c"}}}));
  listener.on_message = [&](const std::string& name) {
    if (name == "a") animator.set_enabled(false);
  };
  animator.play("S");
  frame_of(1.0);
  EXPECT_EQ(heard, (std::vector<std::string>{"a"}));
  animator.set_enabled(true);
  frame_of(0.125);
  EXPECT_EQ(heard, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_FALSE(animator.is_playing());
}

TEST_F(AnimatorTest, SpeedScalesPlayback) {
  animator.add_state(share({.name = "Reach",
                            .length = 2,
                            .tracks = {AnimationTrack::vector("Body", AnimatedProperty::LocalPosition,
                                                              {{0, {0, 0, 0}, L}, {2, {0, 0, 8}, L}})}}));
  animator.set_speed(2.0f);
  animator.play("Reach");
  // Four frames are 0.5 s of game time, doubled to 1 s of clip time: halfway through the 2 s clip,
  // so z is 4 of 8.
  world.step(4, k_frame);
  EXPECT_EQ(animator.state_time(), 1.0f);
  EXPECT_EQ(body.transform().local_position(), Vec3(0, 0, 4));
}

// Playback time belongs to the animator and not to the clip. The second one starts two frames
// later, so it stands at 0.25 s and height 1 while the first is at 0.5 s and height 2. The empty
// track path means the animator's own object.
TEST_F(AnimatorTest, ClipSharedByTwoAnimatorsPlaysIndependently) {
  const auto clip = share({.name = "Rise",
                           .length = 1,
                           .tracks = {AnimationTrack::vector("", AnimatedProperty::LocalPosition,
                                                             {{0, {0, 0, 0}, L}, {1, {0, 4, 0}, L}})}});
  GameObject& other = world.create_object("other");
  Animator& second = other.add_component<Animator>();
  animator.add_state(clip);
  second.add_state(clip);
  animator.play("Rise");
  world.step(2, k_frame);
  second.play("Rise");
  world.step(2, k_frame);
  EXPECT_EQ(hero.transform().local_position(), Vec3(0, 2, 0));
  EXPECT_EQ(other.transform().local_position(), Vec3(0, 1, 0));
}

TEST_F(AnimatorTest, UnknownStateLogsOneErrorAndChangesNothing) {
  std::vector<std::string> errors;
  set_log_sink([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) errors.emplace_back(line);
  });
  animator.add_state(share({.name = "Idle", .length = 1}));
  animator.play("Idle");
  world.step(2, k_frame);
  EXPECT_FALSE(animator.play("Jump"));
  // The sink refers to the local errors list, so it is removed before any ASSERT can leave the
  // test and end that list's life.
  set_log_sink(nullptr);

  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Jump"), std::string::npos);
  EXPECT_EQ(animator.current_state(), "Idle");
  EXPECT_EQ(animator.state_time(), 0.25f);
}

TEST_F(AnimatorTest, MissingTrackTargetIsReportedAndTheOtherTracksStillPlay) {
  std::vector<std::string> errors;
  set_log_sink([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) errors.emplace_back(line);
  });
  animator.add_state(share({.name = "S",
                            .length = 1,
                            .tracks = {
                                AnimationTrack::vector("Body/Leg", AnimatedProperty::LocalPosition, {{0, {1, 1, 1}}}),
                                AnimationTrack::vector("Body", AnimatedProperty::LocalPosition, {{0, {2, 2, 2}}}),
                            }}));
  animator.play("S");
  world.step(3, k_frame);
  set_log_sink(nullptr);

  // Three frames have played but one error is expected: a missing target is reported once and not
  // again on each frame.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Body/Leg"), std::string::npos);
  EXPECT_EQ(body.transform().local_position(), Vec3(2, 2, 2));
}

}  // namespace
}  // namespace engine
