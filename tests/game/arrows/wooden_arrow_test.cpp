/*
 * Checks the wooden arrow, which is built from a Resources template and differs from the pooled
 * kinds in what it does when shown or given back. It plays ShowBarbecueArrow without touching the
 * player's enabled flag or speed, and it keeps its pose when it returns to a pool. An arrow that
 * came from no pool is detached and destroyed instead. The fixture can build one directly or
 * register a pool entry for it.
 */
#include "game/arrows/wooden_arrow.hpp"

#include <gtest/gtest.h>

#include "engine/anim/animator.hpp"
#include "tests/game/arrows/arrow_test_world.hpp"

namespace ZandrelSkyvane {
namespace {

constexpr const char* k_pooled_wooden = "WoodenArrow";

class WoodenArrowTest : public ArrowTestWorld {
 protected:
  // Uses EXPECT because ASSERT needs a function that returns void.
  engine::GameObject& make_wooden() {
    auto made = resources_.instantiate(k_wooden_arrow_path);
    EXPECT_TRUE(made) << made.error();
    return made.value();
  }
  // The game never pools this kind; a test pool entry shows what its give-back callback does.
  void pool_wooden() {
    // The pool entry builds its arrows through make_wooden, so pooled and directly built ones come
    // from the same template.
    pool_.add_template(k_arrow_pool_name, k_pooled_wooden, [this](engine::World&) -> engine::GameObject& {
      return make_wooden();
    });
  }
};

TEST_F(WoodenArrowTest, TheTemplateCarriesTheWoodenKindAndItsShowState) {
  engine::GameObject& wooden = make_wooden();
  auto* arrow = wooden.get_component<WoodenArrow>();
  ASSERT_NE(arrow, nullptr);
  engine::GameObject* model = wooden.find(k_arrow_model_name);
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(arrow->player.get(), model->get_component<engine::Animator>());
  EXPECT_TRUE(arrow->player->has_state("ShowBarbecueArrow"));
}

// Position (4, 5, 6) and scale (0.7, 0.7, 0.8) come back unchanged on the next take, where a
// FishboneArrow would return to the origin at scale 1. Whoever takes this kind again has to place
// it anew.
TEST_F(WoodenArrowTest, GivenBackItKeepsItsPoseAndLeavesItsParentAtOnce) {
  pool_wooden();
  engine::GameObject& stage = world_.create_object("stage");
  engine::GameObject& wooden = take(k_pooled_wooden);
  wooden.transform().set_parent(&stage.transform());
  wooden.transform().set_position({4.0f, 5.0f, 6.0f});
  wooden.transform().set_local_scale({0.7f, 0.7f, 0.8f});

  arrow_of(wooden).destroy_self();
  EXPECT_EQ(stage.transform().child_count(), 0);
  engine::GameObject& again = take(k_pooled_wooden);
  ASSERT_EQ(&again, &wooden);
  EXPECT_EQ(again.transform().position(), engine::Vec3(4.0f, 5.0f, 6.0f));
  EXPECT_EQ(again.transform().local_scale(), engine::Vec3(0.7f, 0.7f, 0.8f));
}

// The holder's 2.0 and the player's 3.0 differ on purpose: the speed still reads 3.0 after the
// call, so the holder's value was not applied.
TEST_F(WoodenArrowTest, ShowSelfPlaysItsStateWithoutEnablingOrChangingSpeed) {
  holder_->show_speed = 2.0f;
  BaseArrow& wooden = arrow_of(make_wooden());
  wooden.player->set_speed(3.0f);
  wooden.player->set_enabled(false);

  wooden.show_self();
  EXPECT_EQ(wooden.player->current_state(), "ShowBarbecueArrow");
  EXPECT_FALSE(wooden.player->enabled());
  EXPECT_FLOAT_EQ(wooden.player->speed(), 3.0f);
}

TEST_F(WoodenArrowTest, OneThatNoPoolHandedOutIsDetachedAndDestroyedInsteadOfLeftBehind) {
  engine::GameObject& stage = world_.create_object("stage");
  engine::GameObject& wooden = make_wooden();
  wooden.transform().set_parent(&stage.transform());
  // The handle reads empty once its object is destroyed, which the plain reference could not show.
  const engine::Ref<engine::GameObject> handle(wooden);

  arrow_of(wooden).destroy_self();
  EXPECT_EQ(stage.transform().child_count(), 0);
  EXPECT_EQ(errors_.size(), 1u);
  // The parent loses the child within the call, while the destruction is checked after this step.
  // The wooden reference must not be used from here on.
  world_.step(1);
  EXPECT_FALSE(handle);
}

}  // namespace
}  // namespace ZandrelSkyvane
