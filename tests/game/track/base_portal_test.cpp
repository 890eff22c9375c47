/*
 * Tests the gates of the track: their labels, how two touching gates become partners, and how the
 * sliding kinds move. make_gate builds a whole gate in the given world, and the tests then step
 * that world at 60 frames a second and read the results from the gate. Pairing comes from contact
 * between trigger boxes, so a test has to step the world before it expects a partner. Taking a
 * gate with trigger_me then acts on the gate and on the partner found that way.
 */
#include "game/track/base_portal.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/box_collider.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/view/text_mesh.hpp"
#include "game/track/portal_kinds.hpp"
#include "game/track/portal_trigger_helper.hpp"

namespace ZandrelSkyvane {
namespace {

using engine::Vec3;

constexpr double k_frame = 1.0 / 60.0;
constexpr float k_tolerance = 1e-4f;

// The gate layout the swarm relies on: root (gate kind, "Portal") / son / ban1 (trigger box,
// PortalTriggerHelper, "Portal"), label on son.
template <class Kind>
BasePortal& make_gate(engine::World& world, Vec3 position, PortalIncreaseType type = PortalIncreaseType::Increase,
                      std::int32_t magnification = 1, float full_offset = 0.0f, float time = 0.0f,
                      Vec3 son_position = Vec3(0.0f), BasePortal* stale_partner = nullptr) {
  // The fields are filled in while the callback builds the gate, before instantiate returns it.
  // That is how a stale partner from level data is imitated: it is planted here, and the partner
  // test expects it to be gone afterwards.
  engine::GameObject& root = world.instantiate([&](engine::World& w) -> engine::GameObject& {
    engine::GameObject& gate = w.create_object("Gate");
    gate.set_tag("Portal");
    gate.transform().set_local_position(position);
    auto& portal = gate.add_component<Kind>();
    portal.type = type;
    portal.magnification = magnification;
    portal.full_offset = full_offset;
    portal.time = time;
    portal.partner = stale_partner;
    engine::GameObject& son = w.create_object("son", &gate.transform());
    son.transform().set_local_position(son_position);
    portal.son = son.transform();
    engine::GameObject& contact = w.create_object("ban1", &son.transform());
    contact.set_tag("Portal");
    auto& box = contact.add_component<engine::BoxCollider>();
    box.set_trigger(true);
    box.set_center({0.0f, 1.5f, 0.0f});
    // The width decides which gates touch. With centres at x -1.25 and 1.25 the boxes span -2.55
    // to 0.05 and -0.05 to 2.55, so they overlap by 0.1.
    box.set_size({2.6f, 3.0f, 0.4f});
    contact.add_component<PortalTriggerHelper>();
    engine::GameObject& label = w.create_object("tips", &son.transform());
    portal.tips = label.add_component<engine::TextMesh>();
    return gate;
  });
  return *root.get_component<BasePortal>();
}

// The contact box sits on ban1 below son, not on the gate's root, so its state has to be looked up
// there.
bool contact_on(const BasePortal& portal) {
  return portal.son->find("ban1")->game_object().get_component<engine::BoxCollider>()->enabled();
}

std::string label_of(const BasePortal& portal) { return portal.tips->text(); }

TEST(BasePortalTest, LabelIsTheSignFollowedByTheValueForStandingAndSlidingGates) {
  struct Case {
    PortalIncreaseType type;
    std::int32_t magnification;
    std::string label;
  };
  const Case cases[] = {
      {PortalIncreaseType::Increase, 5, "+5"},   {PortalIncreaseType::Reduce, 3, "-3"},
      {PortalIncreaseType::Multiply, 2, "X2"},   {PortalIncreaseType::Division, 2, "\u00F72"},
      {PortalIncreaseType::Increase, -3, "+-3"}, {PortalIncreaseType::Reduce, -12, "--12"},
      {PortalIncreaseType::Multiply, 0, "X0"},
  };
  for (const Case& c : cases) {
    engine::World world;
    // The class name's operation does not decide the label: `type` alone does.
    const BasePortal& standing = make_gate<DivisionPortalStatic>(world, Vec3(0.0f), c.type, c.magnification);
    // Placed 50 units away so that the two gates of a case do not touch and pair up.
    const BasePortal& sliding = make_gate<IncreasePortalDynamic>(world, Vec3(50, 0, 0), c.type, c.magnification, 2.0f, 1.0f);
    EXPECT_EQ(label_of(standing), "") << "shown before the first frame, not on creation";
    world.step(1, k_frame);
    EXPECT_EQ(label_of(standing), c.label);
    EXPECT_EQ(label_of(sliding), c.label);
  }
}

TEST(BasePortalTest, PartnerFromTheLevelDataIsDiscardedOnCreation) {
  engine::World world;
  BasePortal& other = make_gate<IncreasePortalStatic>(world, Vec3(100, 0, 0));
  const BasePortal& gate = make_gate<ReducePortalStatic>(world, Vec3(0.0f), PortalIncreaseType::Reduce, 1, 0.0f, 0.0f,
                                                         Vec3(0.0f), &other);
  EXPECT_FALSE(gate.partner);
}

TEST(BasePortalTest, TouchingGatesPairUpAndTakingOneSwitchesOffBoth) {
  engine::World world;
  BasePortal& left = make_gate<IncreasePortalStatic>(world, Vec3(-1.25f, 0, 0));
  BasePortal& right = make_gate<MultiplyPortalStatic>(world, Vec3(1.25f, 0, 0), PortalIncreaseType::Multiply, 2);
  world.step(2, k_frame);  // one fixed step: the two contact boxes overlap
  EXPECT_EQ(left.partner.get(), &right);
  EXPECT_EQ(right.partner.get(), &left);

  // Only the right gate is triggered; the left one has to be switched off through the partner
  // link.
  right.trigger_me();
  EXPECT_TRUE(right.Click());
  EXPECT_TRUE(left.Click());
  EXPECT_FALSE(contact_on(right));
  EXPECT_FALSE(contact_on(left));
}

TEST(BasePortalTest, GateWithoutPartnerSwitchesOffOnlyItself) {
  engine::World world;
  BasePortal& gate = make_gate<IncreasePortalStatic>(world, Vec3(-10, 0, 0));
  // The gates stand 20 units apart with boxes 2.6 wide, so no contact can make them partners.
  BasePortal& neighbour = make_gate<IncreasePortalStatic>(world, Vec3(10, 0, 0));
  world.step(2, k_frame);
  EXPECT_FALSE(gate.partner);

  gate.trigger_me();
  EXPECT_TRUE(gate.Click());
  EXPECT_FALSE(contact_on(gate));
  EXPECT_FALSE(neighbour.Click());
  EXPECT_TRUE(contact_on(neighbour));
}

TEST(BasePortalTest, ContactsWithOtherTagsDoNotPair) {
  engine::World world;
  BasePortal& gate = make_gate<IncreasePortalStatic>(world, Vec3(0.0f));
  engine::GameObject& core = world.create_object("arrow_core");
  core.set_tag("Player");
  // This is the centre of the gate's contact box, so the tag "Player" is what has to keep the two
  // from pairing.
  core.transform().set_local_position({0.0f, 1.5f, 0.0f});
  core.add_component<engine::BoxCollider>().set_trigger(true);
  world.step(2, k_frame);
  EXPECT_FALSE(gate.partner);
  EXPECT_FALSE(gate.Click());
}

TEST(BasePortalTest, PartnerGoneTakesOnlyThisGate) {
  engine::World world;
  BasePortal& left = make_gate<IncreasePortalStatic>(world, Vec3(-1.25f, 0, 0));
  BasePortal& right = make_gate<IncreasePortalStatic>(world, Vec3(1.25f, 0, 0));
  world.step(2, k_frame);
  // The gates have paired by now. The step after this lets the destruction take effect, so the
  // left gate is triggered with a partner that no longer exists.
  world.destroy(right.game_object());
  world.step(1, k_frame);
  left.trigger_me();
  EXPECT_TRUE(left.Click());
  EXPECT_FALSE(contact_on(left));
}

float son_x(const BasePortal& portal) { return portal.son->local_position().x; }

TEST(SlidingPortalTest, LegsKeepOneSpeedWhereverTheMovingPartStarts) {
  constexpr float k_offset = 2.0f;
  constexpr float k_time = 1.0f;  // 60 frames a full leg
  struct Case {
    float start_x;
    // A full leg is twice full_offset, here 4 units in 60 frames or 1/15 unit a frame. The first
    // leg therefore takes (start_x + 2) * 15 frames: 45 from 1, 30 from 0. Starting on the end
    // point gives 0, but the arrival is noticed in an update, hence 1.
    int first_leg_frames;  // to reach -full_offset
  };
  const Case cases[] = {
      {0.0f, 30},       // half a leg
      {k_offset, 60},   // a full leg
      {-k_offset, 1},   // already there: done on the first update
      {1.0f, 45},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("start x " + std::to_string(c.start_x));
    engine::World world;
    const BasePortal& gate = make_gate<ReducePortalDynamic>(world, Vec3(0.0f), PortalIncreaseType::Reduce, 3, k_offset,
                                                            k_time, Vec3(c.start_x, 0.5f, 0.25f));
    world.step(c.first_leg_frames - 1, k_frame);
    // For the start at -2 the step above runs no frames and the part is already at the end, so
    // there is nothing to check yet.
    if (c.first_leg_frames > 1) {
      EXPECT_GT(son_x(gate), -k_offset);
    }
    world.step(1, k_frame);
    // The comparison is exact: a leg has to end on its end point, without rounding error carried
    // into the next leg.
    EXPECT_EQ(son_x(gate), -k_offset);
    // At 1/15 unit a frame, 30 frames lead from -2 to 0 and 30 more to 2. On the way back 15
    // frames reach 1, and the last 45 cover the remaining 3 units to -2.
    world.step(30, k_frame);
    EXPECT_NEAR(son_x(gate), 0.0f, k_tolerance) << "heading for +full_offset";
    world.step(30, k_frame);
    EXPECT_EQ(son_x(gate), k_offset);
    world.step(15, k_frame);
    EXPECT_NEAR(son_x(gate), k_offset / 2.0f, k_tolerance) << "and back";
    world.step(45, k_frame);
    EXPECT_EQ(son_x(gate), -k_offset);
    // Only the local x moves.
    EXPECT_EQ(gate.son->local_position().y, 0.5f);
    EXPECT_EQ(gate.son->local_position().z, 0.25f);
  }
}

TEST(SlidingPortalTest, SlideGoesOnAfterTheGateIsTakenAndStopsWithTheGate) {
  engine::World world;
  BasePortal& gate = make_gate<IncreasePortalDynamic>(world, Vec3(0.0f), PortalIncreaseType::Increase, 5, 2.0f, 1.0f);
  world.step(10, k_frame);
  gate.trigger_me();
  const float x = son_x(gate);
  world.step(10, k_frame);
  // The first leg runs from 0 towards -2 and lasts 30 frames. Only 20 have passed, so the part is
  // still heading for smaller x.
  EXPECT_LT(son_x(gate), x);
  world.destroy(gate.game_object());
  // 120 frames are two full legs, long enough to show that no slide goes on working on the
  // destroyed gate.
  world.step(120, k_frame);
  EXPECT_EQ(world.find("Gate"), nullptr);
}

TEST(SlidingPortalTest, SlidingPairMovingInStepStaysPaired) {
  engine::World world;
  BasePortal& left = make_gate<IncreasePortalDynamic>(world, Vec3(-1.25f, 0, 0), PortalIncreaseType::Increase, 10, 2.0f, 2.0f);
  BasePortal& right = make_gate<MultiplyPortalDynamic>(world, Vec3(1.25f, 0, 0), PortalIncreaseType::Multiply, 2, 2.0f, 2.0f);
  // With a time of 2 seconds the first half leg ends after 60 frames, so 90 frames include a turn.
  // Both parts are then on the way back near x -1, still 2.5 units apart and touching.
  world.step(90, k_frame);
  EXPECT_EQ(left.partner.get(), &right);
  EXPECT_EQ(right.partner.get(), &left);
  EXPECT_FLOAT_EQ(son_x(left), son_x(right));
}

}  // namespace
}  // namespace ZandrelSkyvane
