/*
 * Checks the life of a pooled arrow: taken from the pool, parented, shown, given back with
 * destroy_self and taken again. Giving back has to detach the arrow at once and return it to a
 * neutral pose, because the pool hands the same object to the next taker. Showing reads its speed
 * from the Holder at the moment of the call and plays the ShowArrow state on the arrow's animator.
 * Free counts and object addresses show whether an arrow was really reused.
 */
#include "game/arrows/pooled_arrow.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/animator.hpp"
#include "game/arrows/arrow_kinds.hpp"
#include "tests/game/arrows/arrow_test_world.hpp"

namespace ZandrelSkyvane {
namespace {

// The tests take this one kind so that a given-back arrow can come out again on the next take.
constexpr const char* k_kind = "FishboneArrow";

// The using declaration makes late_offset public here, so the test can read it from outside the
// class.
struct LateOffsetProbe : FishboneArrow {
  using BaseArrow::late_offset;
};

class PooledArrowTest : public ArrowTestWorld {};

// No world step runs between destroy_self and the checks, so the parent's child count must drop
// within the call itself.
TEST_F(PooledArrowTest, DestroySelfLeavesTheFormerParentWithOneChildFewerAtOnce) {
  engine::GameObject& core = world_.create_object("core");
  engine::GameObject& first = take(k_kind);
  engine::GameObject& second = take(k_kind);
  first.transform().set_parent(&core.transform());
  second.transform().set_parent(&core.transform());

  arrow_of(first).destroy_self();
  EXPECT_EQ(core.transform().child_count(), 1);
  EXPECT_EQ(&core.transform().child(0), &second.transform());
  EXPECT_FALSE(first.active_self());
  EXPECT_EQ(pool_.free_count(k_arrow_pool_name, k_kind), 1);
}

TEST_F(PooledArrowTest, GivingBackTheFirstChildUntilNoneIsLeftEmptiesTheParent) {
  constexpr int k_arrows = 5;
  engine::GameObject& core = world_.create_object("core");
  for (int i = 0; i < k_arrows; ++i) take(k_kind).transform().set_parent(&core.transform());

  int calls = 0;
  // This loop ends only if each call removes a child immediately. The bound on calls stops it
  // after six rounds if children stay, and the count of five then fails instead of the test
  // hanging.
  while (core.transform().child_count() > 0 && calls <= k_arrows) {
    arrow_of(core.transform().child(0).game_object()).destroy_self();
    ++calls;
  }
  EXPECT_EQ(calls, k_arrows);
  EXPECT_EQ(pool_.free_count(k_arrow_pool_name, k_kind), k_arrows);
}

// The parent is moved and scaled, and the arrow gets its own scale, turn and offset, so leftovers
// from either would show in the next take.
TEST_F(PooledArrowTest, AnArrowGivenBackScaledAndMovedComesOutUnscaledAtTheOrigin) {
  engine::GameObject& enemy = world_.create_object("enemy");
  enemy.transform().set_position({12.0f, 3.0f, 80.0f});
  enemy.transform().set_local_scale({2.0f, 2.0f, 2.0f});
  engine::GameObject& arrow = take(k_kind);
  arrow.transform().set_parent(&enemy.transform());
  arrow.transform().set_local_scale({0.7f, 0.7f, 0.8f});
  arrow.transform().set_local_euler_angles({95.0f, -4.0f, 7.0f});
  arrow.transform().set_local_position({0.5f, 1.0f, 0.0f});

  arrow_of(arrow).destroy_self();
  engine::GameObject& again = take(k_kind);

  // The pose checks below mean something only if this is the same object, not a freshly built one.
  ASSERT_EQ(&again, &arrow) << "the pool reuses the given-back arrow";
  EXPECT_TRUE(again.active_in_hierarchy());
  EXPECT_EQ(again.transform().position(), engine::Vec3(0.0f));
  EXPECT_EQ(again.transform().local_scale(), engine::Vec3(1.0f));
}

// The second call must not add the arrow to the free list again. The free count stays at 1 and
// falls to 0 after one take; a double entry would let two takers share one arrow.
TEST_F(PooledArrowTest, ASecondDestroySelfLeavesTheArrowInThePool) {
  engine::GameObject& arrow = take(k_kind);
  arrow_of(arrow).destroy_self();
  arrow_of(arrow).destroy_self();

  EXPECT_FALSE(arrow.active_self());
  EXPECT_EQ(&arrow.transform().parent()->game_object(), pool_.container());
  EXPECT_EQ(pool_.free_count(k_arrow_pool_name, k_kind), 1);
  EXPECT_EQ(&take(k_kind), &arrow);
  EXPECT_EQ(pool_.free_count(k_arrow_pool_name, k_kind), 0);
}

TEST_F(PooledArrowTest, ShowSelfEnablesThePlayerAndPlaysShowArrowAtTheHoldersSpeed) {
  holder_->show_speed = 2.0f;
  BaseArrow& arrow = arrow_of(take(k_kind));
  // The player is switched off first, so finding it enabled afterwards proves that show_self did
  // it.
  arrow.player->set_enabled(false);

  arrow.show_self();
  EXPECT_TRUE(arrow.player->enabled());
  EXPECT_EQ(arrow.player->current_state(), "ShowArrow");
  EXPECT_TRUE(arrow.player->is_playing());
  EXPECT_FLOAT_EQ(arrow.player->speed(), 2.0f);
}

// The speed is copied to the player when show_self runs. An arrow already shown at 2.0 keeps that
// speed after the holder changes to 0.5, until it is shown again.
TEST_F(PooledArrowTest, AChangedShowSpeedReachesOnlyLaterShows) {
  holder_->show_speed = 2.0f;
  BaseArrow& shown = arrow_of(take(k_kind));
  shown.show_self();

  holder_->show_speed = 0.5f;
  EXPECT_FLOAT_EQ(shown.player->speed(), 2.0f);
  BaseArrow& later = arrow_of(take(k_kind));
  later.show_self();
  EXPECT_FLOAT_EQ(later.player->speed(), 0.5f);
  shown.show_self();
  EXPECT_FLOAT_EQ(shown.player->speed(), 0.5f);
}

// Steps the world frame by frame and keeps the largest scale seen. One frame in, the model is
// still below half size; it then passes 1.0 and must end at exactly 1.0 with the clip stopped.
TEST_F(PooledArrowTest, ShowArrowPopsTheModelInFromNothingPastFullSizeAndSettlesAtOne) {
  constexpr double k_frame = 1.0 / 60.0;
  constexpr int k_frames = 30;  // 0.5 s: the pop-in lasts about 0.3 s
  BaseArrow& arrow = arrow_of(take(k_kind));
  engine::Transform& model = *arrow.transform().find(k_arrow_model_name);
  arrow.show_self();

  world_.step(1, k_frame);
  float first = model.local_scale().x;
  float peak = first;
  // Starts at 1 because the first frame was already stepped above, which makes 30 frames in all.
  for (int i = 1; i < k_frames; ++i) {
    world_.step(1, k_frame);
    peak = std::max(peak, model.local_scale().x);
  }
  EXPECT_LT(first, 0.5f);
  EXPECT_GT(peak, 1.0f);
  EXPECT_LT(peak, 1.3f);
  EXPECT_EQ(model.local_scale(), engine::Vec3(1.0f));
  EXPECT_FALSE(arrow.player->is_playing());
}

TEST_F(PooledArrowTest, ShowSelfWithoutAHolderPlaysAtTheDefaultSpeed) {
  world_.destroy_immediate(holder_->game_object());
  BaseArrow& arrow = arrow_of(take(k_kind));
  // A speed other than the default is set first, so reading 1.0 shows that show_self wrote it even
  // with no holder to ask.
  arrow.player->set_speed(3.0f);

  arrow.show_self();
  EXPECT_FLOAT_EQ(arrow.player->speed(), 1.0f);
  EXPECT_EQ(arrow.player->current_state(), "ShowArrow");
}

TEST_F(PooledArrowTest, LateOffsetIsTheFirstPlacementAndSurvivesReuse) {
  constexpr const char* k_probe = "LateOffsetProbe";
  // A name-based take is not limited to the controller's own list, so a template added under the
  // same pool name can be taken like a shipped kind.
  pool_.add_template(k_arrow_pool_name, k_probe, [](engine::World& w) -> engine::GameObject& {
    engine::GameObject& root = w.create_object(k_probe);
    root.add_component<LateOffsetProbe>();
    return root;
  });
  engine::GameObject& core = world_.create_object("core");

  engine::GameObject& arrow = take(k_probe);
  arrow.transform().set_parent(&core.transform(), false);
  arrow.transform().set_local_position({1.0f, 2.0f, 3.0f});
  // The offset is recorded during this step, so the arrow has to be parented and placed before it.
  world_.step(1);
  auto& probe = *arrow.get_component<LateOffsetProbe>();
  EXPECT_EQ(probe.late_offset, engine::Vec3(1.0f, 2.0f, 3.0f));

  probe.destroy_self();
  ASSERT_EQ(&take(k_probe), &arrow);
  arrow.transform().set_parent(&core.transform(), false);
  arrow.transform().set_local_position({4.0f, 5.0f, 6.0f});
  world_.step(1);
  // The second placement at (4, 5, 6) does not replace the offset: the component lives on through
  // the pool and keeps the value from its first use.
  EXPECT_EQ(probe.late_offset, engine::Vec3(1.0f, 2.0f, 3.0f));
}

}  // namespace
}  // namespace ZandrelSkyvane
