/*
 * Checks how a swarm of arrows is counted, laid out in rings or walls, flown along a track and
 * brought to a win or a loss. Tests lay out a swarm, call the controller directly, then read its
 * count, the core's children, the label, the result layers and the tweens. Count and visible
 * arrows are checked apart, because arrows past the display cap, 100 unless a test raises it,
 * exist only as a number. Time advances through world_.step, 60 steps to the second. Child order
 * matters: rings fill from child 0 upward, walls from the newest child down.
 */
#include "game/swarm/arrow_papa_controller.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/box_collider.hpp"
#include "engine/core/tween_system.hpp"
#include "game/swarm/arrow_number_helper.hpp"
#include "game/swarm/camera_follow_helper.hpp"
#include "tests/game/swarm/swarm_test_world.hpp"
#include "tests/support/run_control.hpp"

namespace ZandrelSkyvane {
namespace {

// Spacing between neighbouring places; ring radii, wall slots and box sides below are written as
// multiples of it, so it has to match the spacing the fixture builds the swarm with.
constexpr float k_s = 0.5f;
constexpr float k_eps = 1e-4f;

// Both arguments are copied once, so an expression with side effects runs a single time, and the
// do/while wrapper lets the macro stand as one statement after an unbraced for. Write vectors as
// engine::Vec3(...) here: the preprocessor would split a braced list at its commas.
#define EXPECT_VEC3_NEAR(actual, expected)                  \
  do {                                                      \
    const engine::Vec3 a_ = (actual), e_ = (expected);      \
    EXPECT_NEAR(a_.x, e_.x, k_eps) << #actual;              \
    EXPECT_NEAR(a_.y, e_.y, k_eps) << #actual;              \
    EXPECT_NEAR(a_.z, e_.z, k_eps) << #actual;              \
  } while (0)

class ArrowPapaControllerTest : public SwarmTestWorld {
 protected:
  // Dereferences the lookup without a check, so the core must carry a BoxCollider.
  engine::BoxCollider& box() { return *core().game_object().get_component<engine::BoxCollider>(); }
  engine::Transform& camera() { return CameraFollowHelper::instance(world_)->transform(); }
  // Local to the core, so the expected places hold wherever the track or the steering has taken
  // the swarm.
  engine::Vec3 arrow_at(int child) { return core().child(child).local_position(); }
};

TEST_F(ArrowPapaControllerTest, FirstFrameLaysOutTheStartingArrowAtTheTracksFirstPoint) {
  EXPECT_EQ(papa_->Arrow_Number(), 1);
  EXPECT_EQ(visible(), 1);
  EXPECT_EQ(label(), "1");
  EXPECT_VEC3_NEAR(root().position(), k_track[0]);
  EXPECT_VEC3_NEAR(arrow_at(0), engine::Vec3(0.0f));
  // One arrow sits at radius 0, so the box is a single spacing wide.
  EXPECT_FLOAT_EQ(box().size().x, k_s);
  EXPECT_FLOAT_EQ(box().size().y, k_s);
  EXPECT_FLOAT_EQ(papa_->full_count, 2.0f);  // halved on creation
  // The streamed front() is evaluated only when the expectation fails, which means the vector is
  // not empty by then.
  EXPECT_TRUE(errors_.empty()) << errors_.front();
}

// Ring one is the centre, ring two has five places at radius 0.5, and the seventh arrow opens ring
// three at radius 1.0. A change to the places per ring shows up first at child 6.
TEST_F(ArrowPapaControllerTest, SevenArrowsFillTheCentreRingTwoAndStartRingThree) {
  lay_out(7);
  ASSERT_EQ(visible(), 7);
  EXPECT_VEC3_NEAR(arrow_at(0), engine::Vec3(0.0f));
  for (int child = 1; child <= 5; ++child) EXPECT_NEAR(glm::length(arrow_at(child)), k_s, k_eps) << child;
  EXPECT_VEC3_NEAR(arrow_at(1), engine::Vec3(k_s, 0.0f, 0.0f));
  EXPECT_GT(arrow_at(2).y, 0.0f);  // later places turn toward +y
  EXPECT_VEC3_NEAR(arrow_at(6), engine::Vec3(2 * k_s, 0.0f, 0.0f));
  // The outer radius is 2 spacings, so the box spans 4 spacings between opposite places plus one
  // more for the arrows' own width: 5 * 0.5 = 2.5.
  EXPECT_FLOAT_EQ(box().size().x, 5 * k_s);
  EXPECT_EQ(label(), "7");
  for (int child = 0; child < 7; ++child) {
    EXPECT_VEC3_NEAR(core().child(child).local_scale(), engine::Vec3(1.0f));
    EXPECT_EQ(core().child(child).game_object().name(), "FishboneArrow");
  }
}

// Dirties what a run can leave behind (pose, steering offset, squash, check point state, skin
// choice) and expects a second layout to restore it.
TEST_F(ArrowPapaControllerTest, InitResetsARunThatWasUnderWay) {
  lay_out(40);
  root().set_position({9.0f, 9.0f, 9.0f});
  root().set_local_euler_angles({0.0f, 90.0f, 0.0f});
  core().set_local_position({1.7f, 1.5f, 0.0f});
  core().set_local_scale({0.7f, 1.3f, 3.0f});
  // Starts the sprint and the camera swing, so the next layout has live tweens to get rid of.
  papa_->rearrange_arrow(0);
  // Must be set before the layout below, which takes its arrows by the equipped skin.
  holder_->player_data.choice_arrow = 3;

  lay_out(3);
  EXPECT_FALSE(papa_->ready_to_check_podium);
  EXPECT_TRUE(papa_->number_helper->game_object().active_self());
  EXPECT_EQ(papa_->Arrow_Number(), 3);
  ASSERT_EQ(visible(), 3);
  EXPECT_EQ(core().child(0).game_object().name(), "RedArrow");  // the equipped skin
  EXPECT_VEC3_NEAR(root().position(), k_track[0]);
  EXPECT_VEC3_NEAR(root().local_euler_angles(), engine::Vec3(0.0f));
  // Only x returns to 0; the core's resting height of 1.5 stays, as does the z scale of 3 below.
  EXPECT_VEC3_NEAR(core().local_position(), engine::Vec3(0.0f, 1.5f, 0.0f));
  EXPECT_VEC3_NEAR(core().local_scale(), engine::Vec3(1.0f, 1.0f, 3.0f));
  EXPECT_VEC3_NEAR(box().center(), engine::Vec3(0.0f));
  // The camera is back behind the swarm, also after the check point swing had begun.
  world_.step(30);
  // Half a second has passed by now, enough for a swing that was still running to have pulled the
  // camera away from this offset.
  EXPECT_VEC3_NEAR(camera().position(), engine::Vec3(0.0f, 3.2f, -5.45f));
  EXPECT_EQ(camera().parent(), &root());
}

// Cleaning the core returns its children to the pool under their skin's name, which is why the
// free count is read for that name before and after.
TEST_F(ArrowPapaControllerTest, GivenBackArrowsWaitInThePool) {
  lay_out(12);
  const int before = pool_.free_count(k_arrow_pool_name, "FishboneArrow");
  papa_->clean_arrow_core();
  EXPECT_EQ(visible(), 0);
  EXPECT_EQ(papa_->Arrow_Number(), 12);  // the count is not the layout's business
  EXPECT_EQ(pool_.free_count(k_arrow_pool_name, "FishboneArrow"), before + 12);
}

// One row of the count table: start is laid out, op runs once, and the rest is the expected state.
// visible differs from count when the cap hides arrows, and lost says whether the operation ends
// the run as a failure.
struct CountCase {
  std::string name;
  std::int32_t start;
  std::function<void(ArrowPapaController&)> op;
  std::int32_t count;
  int visible;
  bool lost;
};

TEST_F(ArrowPapaControllerTest, CountOperationsKeepTheVisibleArrowsWithinTheCap) {
  // Division takes count / divisor away instead of keeping it: 30 by 3 loses 10 and leaves 20, and
  // 5 by 2 loses 2 and leaves 3. Reaching exactly 0 is not a loss; only reduce_arrow going below 0
  // is, and the count then stops at 0. consume_arrows never loses the run: asking for 21 of 20
  // returns false yet still empties the swarm. A negative increase is ignored at 10 arrows but
  // lowers the count at 150, where the cap is full.
  const CountCase cases[] = {
      {"increase 0", 10, [](ArrowPapaController& p) { p.increase_arrow(0); }, 10, 10, false},
      {"increase 5", 10, [](ArrowPapaController& p) { p.increase_arrow(5); }, 15, 15, false},
      {"increase past the cap", 10, [](ArrowPapaController& p) { p.increase_arrow(100); }, 110, 100, false},
      {"increase at the cap", 150, [](ArrowPapaController& p) { p.increase_arrow(5); }, 155, 100, false},
      {"negative below the cap", 10, [](ArrowPapaController& p) { p.increase_arrow(-5); }, 10, 10, false},
      {"negative at the cap", 150, [](ArrowPapaController& p) { p.increase_arrow(-5); }, 145, 100, false},
      {"multiply 1", 10, [](ArrowPapaController& p) { p.multiply_arrow(1); }, 10, 10, false},
      {"multiply 3", 10, [](ArrowPapaController& p) { p.multiply_arrow(3); }, 30, 30, false},
      {"multiply past the cap", 80, [](ArrowPapaController& p) { p.multiply_arrow(2); }, 160, 100, false},
      {"divide by 1", 30, [](ArrowPapaController& p) { p.division_arrow(1); }, 30, 30, false},
      {"divide 30 by 2", 30, [](ArrowPapaController& p) { p.division_arrow(2); }, 15, 15, false},
      {"divide 30 by 3", 30, [](ArrowPapaController& p) { p.division_arrow(3); }, 20, 20, false},
      {"divide 5 by 2", 5, [](ArrowPapaController& p) { p.division_arrow(2); }, 3, 3, false},
      {"divide 150 by 2", 150, [](ArrowPapaController& p) { p.division_arrow(2); }, 75, 75, false},
      {"reduce above the cap", 150, [](ArrowPapaController& p) { p.reduce_arrow(30); }, 120, 100, false},
      {"reduce across the cap", 120, [](ArrowPapaController& p) { p.reduce_arrow(30); }, 90, 90, false},
      {"reduce to exactly 0", 10, [](ArrowPapaController& p) { p.reduce_arrow(10); }, 0, 0, false},
      {"reduce below 0", 10, [](ArrowPapaController& p) { p.reduce_arrow(11); }, 0, 0, true},
      {"reduce below 0 over the cap", 150, [](ArrowPapaController& p) { p.reduce_arrow(151); }, 0, 0, true},
      {"consume one over the cap", 150, [](ArrowPapaController& p) { EXPECT_TRUE(p.consume_arrows()); }, 149, 100,
       false},
      {"consume one at the cap", 100, [](ArrowPapaController& p) { EXPECT_TRUE(p.consume_arrows()); }, 99, 99, false},
      {"consume the last", 1, [](ArrowPapaController& p) { EXPECT_TRUE(p.consume_arrows()); }, 0, 0, false},
      {"consume from none", 0, [](ArrowPapaController& p) { EXPECT_FALSE(p.consume_arrows()); }, 0, 0, false},
      {"consume 20 of 20", 20, [](ArrowPapaController& p) { EXPECT_TRUE(p.consume_arrows(20)); }, 0, 0, false},
      {"consume 21 of 20", 20, [](ArrowPapaController& p) { EXPECT_FALSE(p.consume_arrows(21)); }, 0, 0, false},
      {"consume a negative amount", 20, [](ArrowPapaController& p) { EXPECT_TRUE(p.consume_arrows(-5)); }, 20, 20,
       false},
  };
  for (const CountCase& c : cases) {
    SCOPED_TRACE(c.name);
    lay_out(c.start);
    // A row that loses ends the run, so each row needs it started again for the is_gaming check to
    // mean anything.
    fly(world_);
    // Hides the layer a losing row left open; otherwise the next row would read it as its own
    // loss.
    hud_->failed_layer->game_object().set_active(false);
    // Stops here if the layout is already wrong, so that the operation is not blamed for it.
    ASSERT_EQ(visible(), std::min(c.start, 100));
    c.op(*papa_);
    EXPECT_EQ(papa_->Arrow_Number(), c.count);
    // Two accessors for one count; they must agree after every operation.
    EXPECT_EQ(papa_->we_have_arrow_number(), c.count);
    EXPECT_EQ(visible(), c.visible);
    EXPECT_EQ(label(), std::to_string(c.count));
    // Exhausted means no arrows left, whether or not the run was lost: reducing 10 by 10 is
    // exhausted while still gaming.
    EXPECT_EQ(papa_->arrow_is_exhausted(), c.count <= 0);
    EXPECT_EQ(failed_shown(), c.lost);
    EXPECT_EQ(game_->is_gaming(), !c.lost);
  }
  EXPECT_TRUE(errors_.empty()) << errors_.front();
}

// Spending first eats the arrows that are only counted. From 150, taking 30 leaves 120 and still
// 100 shown; the next 30 leave 90, so just 10 arrows are hidden.
TEST_F(ArrowPapaControllerTest, SpendingAboveTheCapHidesNothingUntilTheCountFallsBelowIt) {
  lay_out(150);
  EXPECT_EQ(label(), "150");
  papa_->reduce_arrow(30);
  EXPECT_EQ(visible(), 100);
  EXPECT_EQ(label(), "120");
  papa_->reduce_arrow(30);
  EXPECT_EQ(visible(), 90);
  EXPECT_EQ(label(), "90");
}

// Growing in steps must give the same places as laying out the total at once: child 5 takes the
// last place of ring two and child 6 opens ring three, as with a layout of 7.
TEST_F(ArrowPapaControllerTest, ArrowsAddedOneByOneTakeTheNextRingPlaces) {
  lay_out(5);
  papa_->increase_arrow(2);
  ASSERT_EQ(visible(), 7);
  EXPECT_VEC3_NEAR(arrow_at(6), engine::Vec3(2 * k_s, 0.0f, 0.0f));
  EXPECT_FLOAT_EQ(box().size().x, 5 * k_s);
  // Spending does not shrink the box.
  papa_->reduce_arrow(3);
  EXPECT_FLOAT_EQ(box().size().x, 5 * k_s);
}

// A zero divisor leaves count and arrows alone and reports exactly one error, with no arithmetic
// fault.
TEST_F(ArrowPapaControllerTest, DivisionByZeroTakesNothing) {
  lay_out(10);
  papa_->division_arrow(0);
  EXPECT_EQ(papa_->Arrow_Number(), 10);
  EXPECT_EQ(visible(), 10);
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_EQ(errors_[0], "ArrowPapaController: a division gate by 0 takes no arrows");
}

TEST_F(ArrowPapaControllerTest, HugeGatesStopAtTheLargestAndTheSmallestCount) {
  lay_out(100);
  // 100 * 2^30 is about 107 billion, far beyond a 32-bit count, so the result is held at the
  // largest value and does not wrap; adding 5 more keeps it there.
  papa_->multiply_arrow(1 << 30);
  EXPECT_EQ(papa_->Arrow_Number(), std::numeric_limits<std::int32_t>::max());
  papa_->increase_arrow(5);
  EXPECT_EQ(papa_->Arrow_Number(), std::numeric_limits<std::int32_t>::max());

  lay_out(100);
  papa_->increase_arrow(std::numeric_limits<std::int32_t>::min());
  // The first call brings the count to 100 - 2^31, which still fits; this second one would
  // overflow and is held at the minimum. The 100 arrows stay shown because a negative increase at
  // the cap moves only the number.
  papa_->increase_arrow(std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(papa_->Arrow_Number(), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(visible(), 100);
}

TEST_F(ArrowPapaControllerTest, AHugeUpgradeLevelShowsTheCapAndCountsTheRestAtOnce) {
  lay_out(100);
  // Keeps copies of the places, since the next layout reuses the same children. Past the cap, the
  // ring pattern and the box must not depend on the count.
  std::vector<engine::Vec3> places;
  for (int child = 0; child < 100; ++child) places.push_back(arrow_at(child));
  const float box_side = box().size().x;

  // Two billion must be added as a number; creating or looping over that many arrows would never
  // finish in a test.
  lay_out(2'000'000'000);
  EXPECT_EQ(papa_->Arrow_Number(), 2'000'000'000);
  EXPECT_EQ(label(), "2000000000");
  ASSERT_EQ(visible(), 100);
  for (int child = 0; child < 100; ++child) EXPECT_VEC3_NEAR(arrow_at(child), places[static_cast<std::size_t>(child)]);
  EXPECT_FLOAT_EQ(box().size().x, box_side);
}

// Each path that adds an arrow raises the count by one: the upgrade takes 99 to 100 and fills the
// cap, then create_new_arrow and arrow_papa reach 102 with nothing new shown.
TEST_F(ArrowPapaControllerTest, NewArrowsAreCountedButShownOnlyBelowTheCap) {
  lay_out(99);
  game_->upgrade_arrow();
  EXPECT_EQ(papa_->Arrow_Number(), 100);
  EXPECT_EQ(visible(), 100);
  papa_->create_new_arrow();
  papa_->arrow_papa();
  EXPECT_EQ(papa_->Arrow_Number(), 102);
  EXPECT_EQ(visible(), 100);
  EXPECT_EQ(label(), "102");
  papa_->create_new_arrow(100);  // an index at the cap is counted only
  EXPECT_EQ(papa_->Arrow_Number(), 103);
  EXPECT_EQ(visible(), 100);
}

// 4 + 300 = 304 are counted, while the core stops at 100 children.
TEST_F(ArrowPapaControllerTest, CreateHundredArrowAddsThreeHundredToTheCount) {
  lay_out(4);
  papa_->create_hundred_arrow();
  EXPECT_EQ(papa_->Arrow_Number(), 304);
  EXPECT_EQ(visible(), 100);
  EXPECT_EQ(label(), "304");
}

// At stage 0 a row holds 22 slots. Slots alternate outward from the middle as 0, 1, -1, 2, -2 and
// so on up to 11, so the n-th slot lies at (n + 1) / 2 for odd n and at -n / 2 for even n. Child 8
// is the 22nd laid and gets slot 21, which is x = 11.
TEST_F(ArrowPapaControllerTest, CheckPointWallOfThirtyFillsTwoLayersAtHeightZero) {
  lay_out(30);
  papa_->rearrange_arrow(0);
  EXPECT_EQ(papa_->pasd, 0);
  // Children 29 down to 8 fill layer 0 from x = 0 outward; 7 down to 0 take layer 1's first slots.
  const float x_by_child[30] = {4,   -3, 3,  -2, 2,  -1, 1,  0,  11, -10, 10, -9, 9,  -8, 8,
                                -7,  7,  -6, 6,  -5, 5,  -4, 4,  -3, 3,   -2, 2,  -1, 1,  0};
  // y is 0 for both rows because layers 0 and 1 share one height.
  for (int child = 0; child < 30; ++child) EXPECT_VEC3_NEAR(arrow_at(child), engine::Vec3(x_by_child[child] * k_s, 0.0f, 0.0f));

  // Without an argument the call moves pasd on by one. All 30 arrows now fit in one row, so child
  // 0 is laid in slot 29 and lands at (29 + 1) / 2 = 15 spacings.
  papa_->rearrange_arrow();  // the first podium left arrows: rows of 42
  EXPECT_EQ(papa_->pasd, 1);
  EXPECT_VEC3_NEAR(arrow_at(0), engine::Vec3(15 * k_s, 0.0f, 0.0f));
  papa_->rearrange_arrow();
  EXPECT_EQ(papa_->pasd, 2);
  EXPECT_VEC3_NEAR(arrow_at(0), engine::Vec3(15 * k_s, 0.0f, 0.0f));
}

TEST_F(ArrowPapaControllerTest, WallRowLengthFollowsTheStage) {
  struct Case {
    std::function<void(ArrowPapaController&)> arrange;
    int pasd;
    engine::Vec3 first_of_second_layer;  // position of the arrow laid L + 1 places after the first
  };
  // Raised before the layout, because a wall of 102 per row needs more than 100 real children to
  // reach its second layer.
  papa_->show_arrow_full_number = 200;
  const Case cases[] = {
      {[](ArrowPapaController& p) { p.rearrange_arrow(1); }, 1, {0, 0, 0}},  // rows of 62
      {[](ArrowPapaController& p) { p.rearrange_arrow(2); }, 2, {0, 0, 0}},  // rows of 102
  };
  for (const Case& c : cases) {
    lay_out(200);
    c.arrange(*papa_);
    EXPECT_EQ(papa_->pasd, c.pasd);
    // Index of the row's last slot, one less than its length. For 62 it is 61, so child 199 - 61 =
    // 138 sits at 31 spacings and child 137 begins the next layer at x = 0.
    const int row = c.pasd == 1 ? 61 : 101;
    // The first arrow laid is the newest child; the one L slots later is the row's last slot.
    EXPECT_VEC3_NEAR(arrow_at(199 - row), engine::Vec3(static_cast<float>((row + 1) / 2) * k_s, 0.0f, 0.0f));
    EXPECT_VEC3_NEAR(arrow_at(199 - row - 1), c.first_of_second_layer);
  }
}

// The layer index wraps, so surplus arrows overlap the first row and no seventh layer is built.
TEST_F(ArrowPapaControllerTest, MoreArrowsThanTheLayersHoldWrapOntoTheFirstLayer) {
  papa_->show_arrow_full_number = 200;
  lay_out(140);
  papa_->rearrange_arrow(0);
  // Six layers of 22 hold 132; the last eight laid (children 7 down to 0) start layer 0 again.
  EXPECT_VEC3_NEAR(arrow_at(7), engine::Vec3(0.0f));
  // Child 0 is the eighth of the surplus, so it takes slot 7, at (7 + 1) / 2 = 4 spacings.
  EXPECT_VEC3_NEAR(arrow_at(0), engine::Vec3(4 * k_s, 0.0f, 0.0f));
  // 110 arrows fill layers 0 to 4, so child 29 is the first one laid in layer 5.
  EXPECT_VEC3_NEAR(arrow_at(139 - 110), engine::Vec3(0.0f, 2 * k_s, 0.0f));  // layer 5 at +2s
}

// The first check contact leaves the track for a two-second straight sprint and swings the camera
// along with it. Later contacts may only lay the wall again.
TEST_F(ArrowPapaControllerTest, CheckPointSprintsToTheFinishAndSwingsTheCameraOnce) {
  lay_out(10);
  papa_->active_arrow(k_track);
  world_.step(60);
  core().set_local_position({1.5f, 1.5f, 0.0f});
  core().set_local_scale({0.7f, 1.3f, 3.0f});
  // Taken before the contact, as the sprint's start; the midpoint and the facing below are
  // measured from it.
  const engine::Vec3 at_check = root().position();

  papa_->rearrange_arrow(0);
  EXPECT_TRUE(papa_->ready_to_check_podium);
  EXPECT_TRUE(papa_->number_helper->game_object().active_self());  // the count stays shown through the climb
  EXPECT_VEC3_NEAR(core().local_position(), engine::Vec3(0.0f, 1.5f, 0.0f));
  EXPECT_VEC3_NEAR(core().local_scale(), engine::Vec3(1.0f, 1.0f, 3.0f));

  world_.step(60);  // half the sprint: halfway in a straight line, no longer on the track
  EXPECT_VEC3_NEAR(root().position(), (at_check + k_destination) * 0.5f);
  EXPECT_VEC3_NEAR(root().forward(), glm::normalize(k_destination - at_check));  // faces the finish
  // Out-quad gives 1 - (1 - 0.5)^2 = 0.75 at half time, so the pitch is about 20.03 degrees while
  // the position, which moves linearly, is only halfway.
  EXPECT_NEAR(camera().local_euler_angles().x, 16.0f + (21.373f - 16.0f) * 0.75f, 0.05f);  // out-quad at t = 0.5
  const std::size_t tweens = world_.tweens().active_count();
  papa_->rearrange_arrow(0);  // a second check contact: a wall again, nothing else
  // An unchanged tween count shows that the second contact started neither another sprint nor
  // another swing.
  EXPECT_EQ(world_.tweens().active_count(), tweens);
  // One step more than the 60 that remain, so rounding in the summed step times cannot leave the
  // tweens just short of their end.
  world_.step(61);
  EXPECT_VEC3_NEAR(root().position(), k_destination);
  EXPECT_VEC3_NEAR(camera().local_position(), engine::Vec3(0.0f, 22.9f, -17.3f));
  EXPECT_NEAR(camera().local_euler_angles().x, 21.373f, 1e-3f);
  EXPECT_TRUE(errors_.empty()) << errors_.front();
}

TEST_F(ArrowPapaControllerTest, ActiveArrowFliesTheTrackAtTheMapsSpeedFacingAhead) {
  lay_out(5);
  holder_->player_data.default_model_level = 6;
  papa_->active_arrow(k_track);
  EXPECT_TRUE(game_->is_gaming());
  // Guards the back() below, which must not be called on an empty list.
  ASSERT_FALSE(analytics_.events().empty());
  // The stored level counts from 0 and the event from 1, so 6 is reported as 7.
  EXPECT_EQ(analytics_.events().back(), (AnalyticsEvent{"mission_begin", {"7"}, {}}));

  world_.step(120);  // 2 s at 10 units/s: 20 units along +z
  EXPECT_VEC3_NEAR(root().position(), k_track[0] + engine::Vec3(0.0f, 0.0f, 20.0f));
  EXPECT_VEC3_NEAR(root().forward(), engine::k_forward);
  // 120 + 210 steps are 5.5 s, or 55 units: 50 along +z to the corner and 5 along +x.
  world_.step(210);  // 5.5 s: past the corner, 5 units along +x
  EXPECT_VEC3_NEAR(root().position(), engine::Vec3(7.0f, 0.0f, 55.0f));
  EXPECT_VEC3_NEAR(root().forward(), engine::k_right);
  world_.step(300);  // the track's end: the tween has no ending of its own
  EXPECT_VEC3_NEAR(root().position(), k_track.back());
  EXPECT_TRUE(game_->is_gaming());
}

TEST_F(ArrowPapaControllerTest, ARunLostOnTheTrackStopsWhereItIs) {
  lay_out(5);
  papa_->active_arrow(k_track);
  world_.step(60);
  // Six from five goes below zero, which loses the run; taking five would only empty the swarm.
  papa_->reduce_arrow(6);
  EXPECT_FALSE(game_->is_gaming());
  EXPECT_TRUE(failed_shown());
  EXPECT_FALSE(success_shown());
  const engine::Vec3 stopped = root().position();
  // A track tween still alive would carry the root on during this second.
  world_.step(60);
  EXPECT_VEC3_NEAR(root().position(), stopped);
}

// Both winning ends are reached in mid sprint, with the sprint and the camera swing still running,
// so the final tween count of 0 covers them as well as the track.
TEST_F(ArrowPapaControllerTest, ARunWonStopsEveryTween) {
  struct Case {
    std::string name;
    std::function<void(ArrowPapaController&)> end;
  };
  const Case cases[] = {
      {"on a podium", [](ArrowPapaController& p) { p.arrow_exhausted(RunEnd::podium); }},
      {"at the finish", [](ArrowPapaController& p) { p.trigger_destination(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The first case leaves the success layer open and the run finished; both are put back so the
    // second case must earn its own result.
    hud_->success_layer->game_object().set_active(false);
    run_of(world_).reset();
    lay_out(5);
    papa_->active_arrow(k_track);
    world_.step(30);
    papa_->rearrange_arrow(0);
    world_.step(30);
    c.end(*papa_);
    EXPECT_FALSE(game_->is_gaming());
    EXPECT_TRUE(success_shown());
    EXPECT_FALSE(failed_shown());
    EXPECT_EQ(world_.tweens().active_count(), 0u);
  }
}

// Only x is steered here, and the label picks it up on the next frame, hence the single step
// before reading.
TEST_F(ArrowPapaControllerTest, CountLabelRidesBehindTheCore) {
  core().set_local_position({1.25f, 1.5f, 0.0f});
  world_.step(1);
  EXPECT_VEC3_NEAR(papa_->number_helper->transform().local_position(), engine::Vec3(1.25f, 2.5f, -0.7f));
}

TEST_F(ArrowPapaControllerTest, CameraSitsAtItsWorldOffsetWhereverTheTrackBegins) {
  EXPECT_EQ(camera().parent(), &root());
  EXPECT_VEC3_NEAR(camera().position(), engine::Vec3(0.0f, 3.2f, -5.45f));
  EXPECT_NEAR(camera().local_euler_angles().x, 16.0f, 1e-3f);
  // The camera is a child of the root, so its local position is the wanted world offset minus the
  // track's first point; with an unturned root no rotation enters.
  EXPECT_VEC3_NEAR(camera().local_position(), engine::Vec3(0.0f, 3.2f, -5.45f) - k_track[0]);
}

// Compared in world space while the swarm is flying, so wings that were placed once and left
// behind would fail.
TEST_F(ArrowPapaControllerTest, WingsKeepOneUnitAboveTheSwarm) {
  papa_->active_arrow(k_track);
  world_.step(45);
  engine::GameObject* wings = world_.find(k_wings_name);
  ASSERT_NE(wings, nullptr);
  EXPECT_VEC3_NEAR(wings->transform().position(), root().position() + engine::Vec3(0.0f, 1.0f, 0.0f));
}

TEST_F(ArrowPapaControllerTest, BezierPointIsTheQuadraticCurve) {
  const engine::Vec3 a{0, 0, 0}, b{2, 4, 0}, c{4, 0, 8};
  EXPECT_VEC3_NEAR(ArrowPapaController::GetBezierPoint(0.0f, a, b, c), a);
  EXPECT_VEC3_NEAR(ArrowPapaController::GetBezierPoint(1.0f, a, b, c), c);
  // The weights at 0.5 are 0.25, 0.5 and 0.25: b gives (1, 2, 0), c gives (1, 0, 2), and the sum
  // is (2, 2, 2).
  EXPECT_VEC3_NEAR(ArrowPapaController::GetBezierPoint(0.5f, a, b, c), engine::Vec3(2.0f, 2.0f, 2.0f));
}

TEST_F(ArrowPapaControllerTest, UpdateArrowLocationLogsTheOffsetAndClampsToTheBand) {
  game_->offset = 1.5f;
  // The next check compares the whole log, so earlier lines have to go first.
  debug_.clear();
  papa_->on_touch_move({3.0f, 7.0f, 7.0f});
  EXPECT_EQ(debug_, std::vector<std::string>{"1.5"});
  // x is clamped from 3 to 2, and the 7s in y and z are ignored. At the band edge the squash is
  // full: 1 - 0.4 in x and 1 + 0.4 in y.
  EXPECT_VEC3_NEAR(core().local_position(), engine::Vec3(2.0f, 1.5f, 0.0f));
  EXPECT_VEC3_NEAR(core().local_scale(), engine::Vec3(0.6f, 1.4f, 3.0f));
  // The argument is a target and not a step: from 2 the core goes to -1. Half the band gives half
  // the squash, by distance from the centre and not by side.
  papa_->update_arrow_location({-1.0f, 0.0f, 0.0f});
  EXPECT_VEC3_NEAR(core().local_position(), engine::Vec3(-1.0f, 1.5f, 0.0f));
  EXPECT_VEC3_NEAR(core().local_scale(), engine::Vec3(0.8f, 1.2f, 3.0f));
}

}  // namespace
}  // namespace ZandrelSkyvane
