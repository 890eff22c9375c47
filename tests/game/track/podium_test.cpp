/*
 * Tests the end section of a track: the multiplier podiums, the check point and the finish. The
 * first part checks the two functions that turn a multiplier into a step number and a label. The
 * rest builds objects in a small world and looks at their tags, child names, trigger boxes and
 * animation. A podium is built closed, is opened by active_podium and plays its landing on
 * trigger_podium, with world_.step moving the frames on between these calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/core/box_collider.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/view/text_mesh.hpp"
#include "game/build/finish_builder.hpp"
#include "game/track/check_helper.hpp"
#include "game/track/destination_helper.hpp"
#include "game/track/firework_helper.hpp"
#include "game/track/podium.hpp"

namespace ZandrelSkyvane {
namespace {

struct MultiplierCase {
  float magnification;
  // Step number from 1 to 21, or 0 when the multiplier is not one of the steps.
  std::int32_t count;
  const char* label;
};

const MultiplierCase k_multiplier_cases[] = {
    {1.0f, 1, "X1.0"},   {1.2f, 2, "X1.2"},  {1.4f, 3, "X1.4"},  {2.0f, 6, "X2.0"},  {2.4f, 8, "X2.4"},
    {3.0f, 11, "X3.0"},  {3.8f, 15, "X3.8"}, {4.8f, 20, "X4.8"}, {5.0f, 21, "X5.0"},
    // Off the table: no step number, labels still written.
    {2.5f, 0, "X2.5"},   {0.5f, 0, "X0.5"},  {6.0f, 0, "X6.0"},  {0.0f, 0, "X0.0"},
    // A half rounds to the even digit; other fractions to the nearest tenth.
    {1.25f, 0, "X1.2"},  {1.75f, 0, "X1.8"}, {1.35f, 0, "X1.4"}, {2.04f, 0, "X2"},
    {0.96f, 0, "X1"},    {-1.25f, 0, "X-1.2"},
};

// The step number and the label are judged separately: 2.5 is labelled X2.5 though it has no step,
// and 1.25 is written X1.2 without being taken for step 2.
TEST(PodiumMultiplier, StepNumberAndLabelFollowTheTable) {
  for (const MultiplierCase& c : k_multiplier_cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(podium_count(c.magnification), c.count);
    EXPECT_EQ(podium_label(c.magnification), c.label);
  }
}

// The steps are 0.2 apart, so entry i is 1 + 0.2 * i. The values are written out because adding
// 0.2 up in float could miss them by a rounding error. 4.6 stands at index 18 and so must give 19.
TEST(PodiumMultiplier, EveryStepFromOneToFiveMatchesWhenWrittenLiterally) {
  const float table[] = {1.0f, 1.2f, 1.4f, 1.6f, 1.8f, 2.0f, 2.2f, 2.4f, 2.6f, 2.8f, 3.0f,
                         3.2f, 3.4f, 3.6f, 3.8f, 4.0f, 4.2f, 4.4f, 4.6f, 4.8f, 5.0f};
  for (int i = 0; i < 21; ++i) EXPECT_EQ(podium_count(table[i]), i + 1) << table[i];
  // As a map file gives it: a decimal text read as double, then narrowed.
  EXPECT_EQ(podium_count(static_cast<float>(4.6)), 19);
}

class PodiumTest : public ::testing::Test {
 protected:
  // The podium lives in world_, so the returned reference is good only as long as the fixture's
  // world.
  Podium& make_podium(PodiumDef def = {}) { return *build_podium(world_, def).get_component<Podium>(); }
  static engine::BoxCollider& box(Podium& podium) { return *podium.game_object().get_component<engine::BoxCollider>(); }
  static engine::Animator& animator(Podium& podium) { return *podium.game_object().get_component<engine::Animator>(); }

  engine::World world_;
};

// The animator state is named after the step number: 2.0 is step 6 and plays Podium6. A multiplier
// off the table plays Podium0, and 1.25 shows that the state goes by the multiplier and not by its
// label X1.2, which would be step 2.
TEST_F(PodiumTest, EveryLabelShowsTheMultiplierAndLandingPlaysItsState) {
  struct Case {
    float magnification;
    const char* label;
    const char* state;
  };
  for (const Case c : {Case{1.0f, "X1.0", "Podium1"}, Case{2.0f, "X2.0", "Podium6"}, Case{5.0f, "X5.0", "Podium21"},
                       Case{2.5f, "X2.5", "Podium0"}, Case{1.25f, "X1.2", "Podium0"}}) {
    SCOPED_TRACE(c.label);
    PodiumDef def;
    def.magnification = c.magnification;
    // Three positions, so three text objects are expected under text_papa, all with the same
    // label.
    def.label_positions = {{0.0f, 0.5f, -2.0f}, {-3.0f, 1.5f, -2.0f}, {3.0f, 1.5f, -2.0f}};
    Podium& podium = make_podium(def);
    ASSERT_EQ(podium.text_papa->child_count(), 3);
    for (engine::Transform* child : podium.text_papa->children())
      EXPECT_EQ(child->game_object().get_component<engine::TextMesh>()->text(), c.label);
    podium.trigger_podium();
    EXPECT_EQ(animator(podium).current_state(), c.state);
    EXPECT_TRUE(animator(podium).is_playing());
  }
}

TEST_F(PodiumTest, LandingDipsTheModelAndEachTriggerReplays) {
  Podium& podium = make_podium();
  engine::Transform& model = *podium.transform().find("model");
  podium.trigger_podium();
  // Ten frames end inside the dip; forty in all are enough for it to finish with the model back at
  // its origin.
  world_.step(10);
  EXPECT_LT(model.local_position().y, 0.0f);
  world_.step(30);
  EXPECT_FALSE(animator(podium).is_playing());
  EXPECT_EQ(model.local_position(), engine::Vec3(0.0f));
  // This trigger comes after the animation has stopped. A state_time of 0 shows that it starts
  // from the beginning again.
  podium.trigger_podium();
  EXPECT_TRUE(animator(podium).is_playing());
  EXPECT_EQ(animator(podium).state_time(), 0.0f);
}

// Open and closed mean the enabled flag of the box collider. The frames stepped between the checks
// show that nothing changes the flag on its own.
TEST_F(PodiumTest, ClosedFromCreationUntilArmedThenStaysOpen) {
  Podium& podium = make_podium();
  EXPECT_FALSE(box(podium).enabled());
  world_.step(1);
  EXPECT_FALSE(box(podium).enabled());
  podium.active_podium();
  EXPECT_TRUE(box(podium).enabled());
  world_.step(5);
  EXPECT_TRUE(box(podium).enabled());
}

// Guards against start-up work that closes the box during the first frame: an arming that came
// earlier has to win.
TEST_F(PodiumTest, AnArmingBeforeTheFirstFrameIsNotUndoneByIt) {
  Podium& podium = make_podium();
  podium.active_podium();
  world_.step(1);
  EXPECT_TRUE(box(podium).enabled());
}

// Notes the tag of each collider that enters, in order, so a repeated contact would show as a
// second entry.
struct ContactProbe : engine::Component {
  std::vector<std::string> touched;
  void on_trigger_enter(engine::Collider& other) override { touched.push_back(other.game_object().tag()); }
};

TEST_F(PodiumTest, ASwarmRestingOnAClosedPodiumTouchesItOnlyOnceArmed) {
  Podium& podium = make_podium();
  engine::GameObject& core = world_.create_object("core");
  // The core overlaps the podium from the start and does not move, so only the arming can bring
  // about the contact.
  core.transform().set_local_position({0.0f, 0.5f, 0.0f});
  core.add_component<engine::BoxCollider>().set_trigger(true);
  auto& probe = core.add_component<ContactProbe>();
  world_.step(10);
  EXPECT_TRUE(probe.touched.empty());
  podium.active_podium();
  world_.step(10);
  // Exactly one entry after ten frames: entering is reported once, not on each frame in which the
  // two overlap.
  EXPECT_EQ(probe.touched, std::vector<std::string>{"Podium"});
}

TEST_F(PodiumTest, LayoutIsWhatTheContactHandlerWalks) {
  PodiumDef def;
  // The name matters, as the podium is looked up below by the path "Podiums/Podium (20)" from the
  // map root.
  def.name = "Podium (20)";
  def.enemies = {EnemyDef{}, EnemyDef{}};
  engine::GameObject& map = world_.create_object("map_3");
  engine::GameObject& podiums = world_.create_object("Podiums", &map.transform());
  Podium& podium = make_podium(def);
  podium.transform().set_parent(&podiums.transform());

  EXPECT_EQ(map.transform().find("Podiums/Podium (20)"), &podium.transform());
  EXPECT_EQ(podium.game_object().tag(), "Podium");
  EXPECT_TRUE(box(podium).is_trigger());
  engine::Transform& papa = *podium.enemy_papa;
  EXPECT_EQ(papa.parent(), &podium.transform());
  // enemy_papa carries the Podium tag too, so the tag alone does not tell it from the podium
  // itself.
  EXPECT_EQ(papa.game_object().tag(), "Podium");
  EXPECT_EQ(papa.child_count(), 2);
  for (engine::Transform* enemy : papa.children()) EXPECT_EQ(enemy->game_object().tag(), "Enemy");

  ASSERT_EQ(podium.fireworks_effects.size(), 2u);
  for (const auto& effect : podium.fireworks_effects) {
    // The effects must start switched off, so a podium shows no fireworks just by being built.
    EXPECT_FALSE(effect->game_object().active_self());
    EXPECT_NE(effect->game_object().get_component<FireworkHelper>(), nullptr);
  }
  // The label positions are read after two frames, so they also have to survive the first updates.
  world_.step(2);
  ASSERT_EQ(podium.text_papa->child_count(), static_cast<int>(def.label_positions.size()));
  for (int i = 0; i < podium.text_papa->child_count(); ++i)
    EXPECT_EQ(podium.text_papa->child(i).local_position(), def.label_positions[static_cast<std::size_t>(i)]);
}

TEST_F(PodiumTest, CheckPointAndFinishAreTaggedTriggerMarkers) {
  engine::GameObject& check = build_check_point(world_, CheckPointDef{.position = {0.0f, 0.0f, 150.0f}});
  engine::GameObject& finish = build_destination(world_, DestinationDef{.position = {0.0f, 0.0f, 260.0f}});
  EXPECT_EQ(check.tag(), "Check");
  EXPECT_EQ(finish.tag(), "Destination");
  EXPECT_NE(check.get_component<CheckHelper>(), nullptr);
  EXPECT_NE(finish.get_component<DestinationHelper>(), nullptr);
  // Unlike a podium, both markers have an enabled trigger box right after building and need no
  // arming.
  for (engine::GameObject* marker : {&check, &finish}) {
    auto* collider = marker->get_component<engine::BoxCollider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_TRUE(collider->is_trigger());
    EXPECT_TRUE(collider->enabled());
  }
  EXPECT_EQ(finish.transform().position(), engine::Vec3(0.0f, 0.0f, 260.0f));
}

}  // namespace
}  // namespace ZandrelSkyvane
