/*
 * Drives enemies through their life: hits that stick pooled arrows to attachment points, the
 * killing hit, the coin reward, the death animation and the sweep that gives the arrows back.
 * Enemies come from the game's own builders, alone, under a map or under a podium, and the tests
 * call the hit, reward and sweep methods directly instead of flying arrows at them. The order
 * matters: under_attack until it returns true, then extract_residual_value, and clean_arrow last.
 * Arrow counts are read both on the enemy and in the shared pool, so a lost arrow shows up on one
 * side.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/core/box_collider.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/view/mesh_renderer.hpp"
#include "engine/view/view_system.hpp"
#include "game/arrows/arrow_test_world.hpp"
#include "game/build/enemy_builder.hpp"
#include "game/build/finish_builder.hpp"
#include "game/track/base_enemy.hpp"
#include "game/track/enemy_kinds.hpp"
#include "game/track/podium.hpp"

namespace ZandrelSkyvane {
namespace {

class EnemyTest : public ArrowTestWorld {
 protected:
  // Without arguments this gives an enemy with the default definition and no parent; tests that
  // need an exact number of hits set hp themselves.
  BaseEnemy& make_enemy(EnemyDef def = {}, engine::Transform* parent = nullptr) {
    return *build_enemy(world_, def, parent).get_component<BaseEnemy>();
  }
  static engine::BoxCollider& checker(BaseEnemy& enemy) {
    return *enemy.game_object().get_component<engine::BoxCollider>();
  }
  // Collects the children of all attachment points in point order, not in the order of the hits.
  // It doesn't check what a child is, so a foreign object on a point is counted too.
  static std::vector<engine::Transform*> stuck_arrows(const BaseEnemy& enemy) {
    std::vector<engine::Transform*> out;
    for (const auto& location : enemy.arrow_location)
      for (engine::Transform* child : location->children()) out.push_back(child);
    return out;
  }
  // Hits until the enemy is beaten; the number of hits it took.
  static int beat(BaseEnemy& enemy) {
    // Starts at 1 because the killing call ends the loop before its body runs. With hp 3 the calls
    // return false, false, true: two increments, so 3. The loop has no other way out, so the enemy
    // must still be alive.
    int hits = 1;
    while (!enemy.under_attack()) ++hits;
    return hits;
  }
  int free_arrows(const char* name = "FishboneArrow") const { return pool_.free_count(k_arrow_pool_name, name); }
};

// An hp of 0 or below doesn't make an enemy immune or dead from the start: it falls at its first
// hit, just like hp 1.
TEST_F(EnemyTest, EachHitSticksOneArrowAndTheLastHitKillsAndSwitchesTheColliderOff) {
  struct Case {
    std::int32_t hp;
    int hits_to_kill;
  };
  for (const Case c : {Case{1, 1}, Case{3, 3}, Case{7, 7}, Case{0, 1}, Case{-2, 1}}) {
    SCOPED_TRACE("hp " + std::to_string(c.hp));
    EnemyDef def;
    def.hp = c.hp;
    BaseEnemy& enemy = make_enemy(def);
    // Covers the hits that must not kill; with one hit to kill the loop is skipped and only the
    // checks for the last hit run.
    for (int hit = 1; hit < c.hits_to_kill; ++hit) {
      EXPECT_FALSE(enemy.under_attack());
      EXPECT_TRUE(checker(enemy).enabled());
      EXPECT_EQ(stuck_arrows(enemy).size(), static_cast<std::size_t>(hit));
    }
    EXPECT_TRUE(enemy.under_attack());
    EXPECT_FALSE(checker(enemy).enabled());
    EXPECT_EQ(stuck_arrows(enemy).size(), static_cast<std::size_t>(c.hits_to_kill));
  }
  // The streamed part is evaluated only when the check fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(errors_.empty()) << errors_.front();
}

TEST_F(EnemyTest, StuckArrowsAreOfTheEquippedSkinScaledAndPlacedOnAnAttachmentPoint) {
  struct Case {
    std::int32_t choice_arrow;
    const char* template_name;
  };
  for (const Case c : {Case{0, "FishboneArrow"}, Case{5, "SpatulaArrow"}, Case{11, "BaguetteArrow"}}) {
    SCOPED_TRACE(c.template_name);
    holder_->player_data.choice_arrow = c.choice_arrow;
    EnemyDef def;
    // More than the 12 hits below, so the enemy stays alive throughout.
    def.hp = 20;
    BaseEnemy& enemy = make_enemy(def);
    for (int hit = 0; hit < 12; ++hit) enemy.under_attack();
    const std::vector<engine::Transform*> arrows = stuck_arrows(enemy);
    ASSERT_EQ(arrows.size(), 12u);
    for (engine::Transform* arrow : arrows) {
      EXPECT_EQ(arrow->game_object().name(), c.template_name);
      EXPECT_NE(arrow->game_object().get_component<BaseArrow>(), nullptr);
      EXPECT_EQ(arrow->local_scale(), engine::Vec3(0.7f, 0.7f, 0.8f));
      EXPECT_EQ(arrow->local_position(), engine::Vec3(0.0f));
      // Pitched 90 +-10 and turned at most 10 either way about the other axes.
      const engine::Quat pitched = engine::quat_from_euler({90.0f, 0.0f, 0.0f});
      // Multiplying by the inverse takes the common 90 degree pitch out, which leaves the angle of
      // the random wobble alone.
      const float off = glm::degrees(glm::angle(glm::inverse(pitched) * arrow->local_rotation()));
      EXPECT_LE(off, 18.0f);
    }
  }
}

TEST_F(EnemyTest, HitsSpreadOverTheAttachmentPointsAtRandom) {
  EnemyDef def;
  def.hp = 100;
  BaseEnemy& enemy = make_enemy(def);
  ASSERT_EQ(enemy.arrow_location.size(), 4u);
  // The world's seeded draws, in order: the attachment point, then the three wobbles.
  engine::Random draws = world_.random();
  // The generator was copied after the enemy was built, so the copy and the world's own stand at
  // the same place. Each pass must draw the same values, in the same order and number, as the hit
  // does; one draw more or less would shift all later passes. With hp 100 none of the 80 hits
  // kills.
  for (int hit = 0; hit < 80; ++hit) {
    enemy.under_attack();
    const engine::Transform& location = *enemy.arrow_location[static_cast<std::size_t>(draws.range(0, 4))];
    ASSERT_GT(location.child_count(), 0) << "hit " << hit;
    // A new arrow is attached as the last child, so this is the one from the current hit.
    const engine::Transform& arrow = location.child(location.child_count() - 1);
    const float a = draws.range(-10.0f, 10.0f);
    const float b = draws.range(-10.0f, 10.0f);
    const float c = draws.range(-10.0f, 10.0f);
    const engine::Quat expected = engine::quat_from_euler({90.0f + a, b, c});
    // A quaternion and its negative are the same rotation, so a dot product of 1 or -1 both mean a
    // match.
    EXPECT_NEAR(std::abs(glm::dot(arrow.local_rotation(), expected)), 1.0f, 1e-5f) << "hit " << hit;
  }
  for (const auto& location : enemy.arrow_location) EXPECT_GT(location->child_count(), 0);
}

// The reward is default_coin + (coin_increase - 1) * increase_zoom, held between the base reward
// and the largest 32-bit value. Level 5 with base 10 and zoom 2 gives 10 + 4 * 2 = 18; level 4
// with base 0 and zoom 7 gives 3 * 7 = 21.
TEST_F(EnemyTest, RewardIsTheBaseCoinsPlusTheZoomForEachCoinLevelAboveTheFirst) {
  struct Case {
    std::int32_t coin_increase;
    std::int32_t default_coin;
    std::int32_t increase_zoom;
    std::int32_t reward;
  };
  const Case cases[] = {
      {1, 10, 2, 10}, {2, 10, 2, 12}, {5, 10, 2, 18}, {3, 25, 0, 25}, {4, 0, 7, 21},
      // A damaged record below the first level pays the base reward, never less.
      {0, 10, 2, 10}, {-3, 10, 2, 10},
      // A coin level near the limit pays the most there is instead of wrapping negative.
      {2147483647, 10000, 10000, 2147483647},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("coin level " + std::to_string(c.coin_increase));
    holder_->player_data.coin_increase = c.coin_increase;
    EnemyDef def;
    def.hp = 1;
    def.default_coin = c.default_coin;
    def.increase_zoom = c.increase_zoom;
    BaseEnemy& enemy = make_enemy(def);
    ASSERT_TRUE(enemy.under_attack());
    EXPECT_EQ(enemy.extract_residual_value(), c.reward);
  }
}

TEST_F(EnemyTest, TheKilledEnemyPlaysItsDeathAndLeavesTheMapKeepingItsWorldPose) {
  engine::GameObject& map = world_.create_object("map_0");
  map.transform().set_local_position({3.0f, 0.0f, 40.0f});
  EnemyDef def;
  def.hp = 2;
  def.position = {1.0f, 0.0f, 5.0f};
  BaseEnemy& enemy = make_enemy(def, &map.transform());
  engine::Animator& animator = *enemy.player;
  EXPECT_FALSE(animator.enabled());

  // Both steps are needed before the checks: the killing hit, then the payout. A beaten enemy has
  // left its parent once its reward has been taken.
  beat(enemy);
  enemy.extract_residual_value();
  EXPECT_TRUE(animator.enabled());
  EXPECT_EQ(animator.current_state(), "Die");
  EXPECT_TRUE(enemy.particle_player->is_emitting());
  EXPECT_EQ(enemy.transform().parent(), nullptr);
  // The map stands at (3, 0, 40) and the enemy at (1, 0, 5) inside it, so its world position stays
  // (4, 0, 45) after the parent is gone.
  EXPECT_EQ(enemy.transform().position(), engine::Vec3(4.0f, 0.0f, 45.0f));
  EXPECT_EQ(map.transform().child_count(), 0);

  // Long enough for the death clip to end, with the body tipped a quarter turn about x.
  world_.step(60);
  EXPECT_FALSE(animator.is_playing());
  EXPECT_NEAR(animator.transform().local_euler_angles().x, 90.0f, 0.01f);
  EXPECT_EQ(stuck_arrows(enemy).size(), 2u);  // the arrows fall with the body
}

TEST_F(EnemyTest, DestroyingTheMapLeavesKilledEnemiesForTheSweepWhichGivesTheirArrowsBack) {
  engine::GameObject& map = world_.create_object("map_0");
  EnemyDef def;
  def.hp = 3;
  BaseEnemy& killed = make_enemy(def, &map.transform());
  BaseEnemy& standing = make_enemy(def, &map.transform());
  beat(killed);
  killed.extract_residual_value();
  standing.under_attack();
  world_.destroy(map);
  world_.step(1);

  // The handle turns false once the enemy is destroyed, whereas the plain reference would dangle;
  // after the sweep only the handle may be used.
  engine::Ref<BaseEnemy> killed_ref = killed;
  ASSERT_TRUE(killed_ref);
  // The standing enemy was still a child of the map and went with it; the killed one had already
  // left.
  EXPECT_EQ(world_.find_all_with_tag("Enemy").size(), 1u);
  // Read after the map is gone, so the difference counts just the three arrows in the killed
  // enemy.
  const int before = free_arrows();
  killed.clean_arrow();
  EXPECT_EQ(free_arrows(), before + 3);
  EXPECT_TRUE(stuck_arrows(killed).empty());
  // The sweep also removes the enemy itself, which is complete after this step.
  world_.step(1);
  EXPECT_FALSE(killed_ref);
  EXPECT_TRUE(world_.find_all_with_tag("Enemy").empty());

  // A given-back arrow comes out of the pool unscaled.
  engine::GameObject& reused = take("FishboneArrow");
  EXPECT_EQ(reused.transform().local_scale(), engine::Vec3(1.0f));
}

TEST_F(EnemyTest, SweepTakesOffWhatIsNotAnArrowInsteadOfSpinning) {
  BaseEnemy& enemy = make_enemy();
  enemy.under_attack();
  // Sits on the first point, whichever point the hit has picked, so it may share it with the arrow
  // or be alone there.
  world_.create_object("decal", enemy.arrow_location[0].get());
  const int before = free_arrows();
  enemy.clean_arrow();
  // Both objects leave the points, but only the arrow belongs to the pool, so the count rises by
  // one and not by two.
  EXPECT_EQ(free_arrows(), before + 1);
  for (const auto& location : enemy.arrow_location) EXPECT_EQ(location->child_count(), 0);
}

TEST_F(EnemyTest, AnEnemyUnderAPodiumStartsWithItsColliderOffAndKnowsItsPodium) {
  PodiumDef podium_def;
  podium_def.enemies = {EnemyDef{}, EnemyDef{.kind = EnemyKind::Sergeant}};
  engine::GameObject& podium = build_podium(world_, podium_def);
  engine::Transform& papa = *podium.get_component<Podium>()->enemy_papa;
  ASSERT_EQ(papa.child_count(), 2);
  for (engine::Transform* child : papa.children()) {
    BaseEnemy& enemy = *child->game_object().get_component<BaseEnemy>();
    EXPECT_TRUE(enemy.on_podium());
    EXPECT_FALSE(checker(enemy).enabled());
  }

  // The counterpart without a podium: it can be hit from the start.
  BaseEnemy& track = make_enemy();
  EXPECT_FALSE(track.on_podium());
  EXPECT_TRUE(checker(track).enabled());
}

TEST_F(EnemyTest, AKilledPodiumEnemyLeavesTheEnemyPapaSoTheNextOneIsFirst) {
  PodiumDef podium_def;
  podium_def.enemies = {EnemyDef{.name = "first", .hp = 1}, EnemyDef{.name = "second", .hp = 2}};
  engine::GameObject& podium = build_podium(world_, podium_def);
  engine::Transform& papa = *podium.get_component<Podium>()->enemy_papa;
  // Taken before the kill, because child(0) is the second enemy afterwards.
  BaseEnemy& first = *papa.child(0).game_object().get_component<BaseEnemy>();
  ASSERT_TRUE(first.under_attack());
  first.extract_residual_value();
  ASSERT_EQ(papa.child_count(), 1);
  EXPECT_EQ(papa.child(0).game_object().name(), "second");
  EXPECT_TRUE(first.on_podium());  // the podium still stands
}

// The name lookup is checked both ways for each kind; it also takes the short form "Lieutenants",
// and an unknown name gives nullopt rather than a default kind.
TEST_F(EnemyTest, KindsAreBuiltAsTheirOwnClassesAndNamesParse) {
  struct Case {
    EnemyKind kind;
    const char* name;
  };
  for (const Case c : {Case{EnemyKind::Soldier, "EnemySoldier"}, Case{EnemyKind::Sergeant, "EnemySergeant"},
                       Case{EnemyKind::Lieutenants, "EnemyLieutenants"}}) {
    SCOPED_TRACE(c.name);
    engine::GameObject& object = build_enemy(world_, EnemyDef{.kind = c.kind});
    EXPECT_EQ(object.name(), c.name);
    EXPECT_EQ(object.tag(), "Enemy");
    EXPECT_TRUE(object.get_component<engine::BoxCollider>()->is_trigger());
    EXPECT_EQ(enemy_kind_name(c.kind), c.name);
    EXPECT_EQ(enemy_kind_from_name(c.name), c.kind);
  }
  EXPECT_NE(build_enemy(world_, EnemyDef{.kind = EnemyKind::Sergeant}).get_component<EnemySergeant>(), nullptr);
  EXPECT_EQ(enemy_kind_from_name("Lieutenants"), EnemyKind::Lieutenants);
  EXPECT_EQ(enemy_kind_from_name("EnemyGeneral"), std::nullopt);
}

TEST_F(EnemyTest, AHitWithoutAPoolControllerStillCountsAndSaysWhy) {
  // Takes effect at once, so the pool controller is already gone when the first hit asks for an
  // arrow. Hits must still count down hp; only the arrow is missing, and the error log tells.
  world_.destroy_immediate(controller_->game_object());
  EnemyDef def;
  def.hp = 2;
  BaseEnemy& enemy = make_enemy(def);
  EXPECT_FALSE(enemy.under_attack());
  EXPECT_TRUE(enemy.under_attack());
  EXPECT_TRUE(stuck_arrows(enemy).empty());
  EXPECT_FALSE(errors_.empty());
}

// A bigger kind's body is deeper: arrows stick where its model's front is, not inside it.
TEST_F(EnemyTest, StuckArrowPointsComeFromTheKindsModel) {
  struct Case {
    EnemyKind kind;
    const char* model;
  };
  for (const Case c : {Case{EnemyKind::Soldier, "enemy_soldier"}, Case{EnemyKind::Sergeant, "enemy_sergeant"},
                       Case{EnemyKind::Lieutenants, "enemy_lieutenant"}}) {
    EnemyDef def;
    def.kind = c.kind;
    const BaseEnemy& enemy = make_enemy(def);
    const auto model = resources_.model(c.model);
    ASSERT_TRUE(model) << model.error();
    const auto* renderer = enemy.transform().find("model")->game_object().get_component<engine::MeshRenderer>();
    EXPECT_EQ(renderer->mesh(), world_.view().model(c.model));
    const engine::FarStandIns& stand_ins = world_.view().assets().far_stand_ins;
    const engine::MeshId far = world_.view().model(std::string(c.model) + "_far");
    EXPECT_EQ(stand_ins.find(renderer->mesh()).mesh, far);
    EXPECT_EQ(stand_ins.find(far).mesh, world_.view().model(std::string(c.model) + "_tiny"));
    ASSERT_EQ(enemy.arrow_location.size(), 4u);
    for (std::size_t i = 0; i < enemy.arrow_location.size(); ++i) {
      // Points are matched by index in their name, "ArrowLocation (0)" to "ArrowLocation (3)", so
      // the order of arrow_location is part of the check.
      const engine::ModelPoint* point = model.value()->find_point("ArrowLocation (" + std::to_string(i) + ")");
      ASSERT_NE(point, nullptr) << c.model << " " << i;
      EXPECT_EQ(enemy.arrow_location[i]->local_position(), point->position) << c.model << " " << i;
    }
  }
  EXPECT_TRUE(errors_.empty()) << errors_.front();
}

}  // namespace
}  // namespace ZandrelSkyvane
