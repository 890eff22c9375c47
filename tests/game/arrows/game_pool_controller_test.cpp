/*
 * Checks how the pool controller hands out arrows, by name and by enum value, and how long it
 * stays reachable through instance(). A table of expected kinds is compared with the controller's
 * own name list, and arrows are taken for each row. The remaining tests cover scene loads,
 * destruction of the controller and requests that cannot be served, which give a null result and
 * an error line.
 */
#include "game/arrows/game_pool_controller.hpp"

#include <gtest/gtest.h>

#include <typeindex>
#include <typeinfo>

#include "engine/anim/animator.hpp"
#include "game/arrows/arrow_kinds.hpp"
#include "tests/game/arrows/arrow_test_world.hpp"

namespace ZandrelSkyvane {
namespace {

// One expected row: the enum value, the name the pool knows it by, and the concrete component
// class its arrow must carry.
struct Kind {
  GamePoolItemType type;
  const char* name;
  std::type_index component;
};

// The rows stand in enum order, because the test uses the row index both as the enum value and as
// the index into pool_type. A new kind needs its row at the matching place.
const Kind k_kinds[] = {
    {GamePoolItemType::FishboneArrow, "FishboneArrow", typeid(FishboneArrow)},
    {GamePoolItemType::StickArrow, "StickArrow", typeid(StickArrow)},
    {GamePoolItemType::ElemenlArrow, "ElemenlArrow", typeid(ElemenlArrow)},
    {GamePoolItemType::RedArrow, "RedArrow", typeid(RedArrow)},
    {GamePoolItemType::OrangeBlueArrow, "OrangeBlueArrow", typeid(OrangeBlueArrow)},
    {GamePoolItemType::SpatulaArrow, "SpatulaArrow", typeid(SpatulaArrow)},
    {GamePoolItemType::BlackArrow, "BlackArrow", typeid(BlackArrow)},
    {GamePoolItemType::CentipedeArrow, "CentipedeArrow", typeid(CentipedeArrow)},
    {GamePoolItemType::GreenArrow, "GreenArrow", typeid(GreenArrow)},
    {GamePoolItemType::MagicWandArrow, "MagicWandArrow", typeid(MagicWandArrow)},
    {GamePoolItemType::BarbecueArrow, "BarbecueArrow", typeid(BarbecueArrow)},
    {GamePoolItemType::BaguetteArrow, "BaguetteArrow", typeid(BaguetteArrow)},
};

class GamePoolControllerTest : public ArrowTestWorld {};

TEST_F(GamePoolControllerTest, EveryPoolTypeNameTakesAnArrowOfTheMatchingKind) {
  EXPECT_EQ(controller_->pool_name, "SkyvaneGamePool");
  // Equal sizes are required before the loop, since the row index is also used on pool_type.
  ASSERT_EQ(std::size(k_kinds), controller_->pool_type.size());
  for (std::size_t i = 0; i < std::size(k_kinds); ++i) {
    const Kind& kind = k_kinds[i];
    SCOPED_TRACE(kind.name);
    EXPECT_EQ(static_cast<std::size_t>(kind.type), i);
    EXPECT_EQ(controller_->pool_type[i], kind.name);

    // Both requests run before the loop body, so two arrows of the kind are out at the same time
    // and each is checked.
    for (engine::Transform* taken : {controller_->get_item(controller_->pool_type[i]), controller_->get_item(kind.type)}) {
      ASSERT_NE(taken, nullptr);
      engine::GameObject& arrow = taken->game_object();
      EXPECT_TRUE(arrow.active_in_hierarchy());
      BaseArrow* behaviour = arrow.get_component<BaseArrow>();
      ASSERT_NE(behaviour, nullptr);
      // typeid on the dereferenced base pointer gives the concrete class of the arrow, not
      // BaseArrow.
      EXPECT_EQ(std::type_index(typeid(*behaviour)), kind.component);
      engine::GameObject* model = arrow.find(k_arrow_model_name);
      ASSERT_NE(model, nullptr);
      EXPECT_EQ(behaviour->player.get(), model->get_component<engine::Animator>());
      EXPECT_TRUE(behaviour->player->has_state("ShowArrow"));
    }
  }
  EXPECT_TRUE(errors_.empty());
}

// instance() already finds the controller before the world's first step, and still finds the same
// one after a scene load and a step.
TEST_F(GamePoolControllerTest, IsReachableAtOnceSurvivesSceneLoadsAndReadsEmptyOnceDestroyed) {
  EXPECT_EQ(GamePoolController::instance(world_), controller_);
  world_.register_scene("SkyvaneGame", [](engine::World&) {});
  ASSERT_TRUE(world_.load_scene("SkyvaneGame"));
  world_.step(1);
  ASSERT_EQ(GamePoolController::instance(world_), controller_);
  EXPECT_NE(controller_->get_item("FishboneArrow"), nullptr);

  // controller_ is not used after this, as its object is gone; the check goes through instance()
  // instead.
  world_.destroy_immediate(controller_->game_object());
  EXPECT_EQ(GamePoolController::instance(world_), nullptr);
}

// Four requests fail, each with one error: an unpooled name, 12 as the first value past the twelve
// kinds, -1, and a known name once the pool service is removed. The fixture clears its setup
// errors, so the count starts at zero.
TEST_F(GamePoolControllerTest, RequestsThePoolCannotServeYieldNoArrowAndAnError) {
  EXPECT_EQ(controller_->get_item("WoodenArrow"), nullptr);
  EXPECT_EQ(controller_->get_item(static_cast<GamePoolItemType>(12)), nullptr);
  EXPECT_EQ(controller_->get_item(static_cast<GamePoolItemType>(-1)), nullptr);
  world_.services().remove<engine::ObjectPool>();
  EXPECT_EQ(controller_->get_item("FishboneArrow"), nullptr);
  EXPECT_EQ(errors_.size(), 4u);
}

}  // namespace
}  // namespace ZandrelSkyvane
