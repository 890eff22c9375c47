/*
 * Sends contacts to the swarm's helper and checks what each kind of tagged object does to the
 * arrows, coins, sounds, vibration and outcome of the run. Most tests build one object far away
 * and pass its collider straight to the handler through touch, so a contact happens exactly when
 * the test says so. The last two place objects on the swarm and let the engine find the contacts.
 * Tests share the fixture's swarm, controller and recorders: forget drops what was recorded during
 * setup, and fly is called again where a loop needs another run after a finished one.
 */
#include "game/swarm/arrow_core_check_helper.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/box_collider.hpp"
#include "engine/core/game_object.hpp"
#include "engine/particles/particle_system.hpp"
#include "game/build/enemy_builder.hpp"
#include "game/build/finish_builder.hpp"
#include "game/track/base_enemy.hpp"
#include "game/track/map_helper.hpp"
#include "game/track/podium.hpp"
#include "game/track/portal_kinds.hpp"
#include "tests/game/swarm/contact_test_world.hpp"
#include "tests/support/run_control.hpp"

namespace ZandrelSkyvane {
namespace {

// Expected purses are counted from this sum: with one enemy paid, 150 + 10 = 160.
constexpr std::int32_t k_start_coins = 150;
constexpr std::int32_t k_enemy_coin = 10;
// Far from the swarm, so that no stepped frame brings them into contact by themselves.
constexpr engine::Vec3 k_far{0.0f, 0.0f, 60.0f};

class ArrowCoreCheckHelperTest : public ContactTestWorld {
 protected:
  // A separate enemy, standing on no podium. The swarm fights it directly and its coin is paid to
  // the purse.
  engine::GameObject& enemy(std::int32_t hp, engine::Vec3 position = k_far) {
    EnemyDef def;
    def.hp = hp;
    def.default_coin = k_enemy_coin;
    def.position = position;
    return build_enemy(world_, def);
  }

  // Enemies are built in the order of hps, so hps[0] is the one the swarm meets first. The parent
  // matters to tests that need the podium found by name under the map.
  Podium& podium(float magnification, const std::vector<std::int32_t>& hps, const std::string& name = "Podium",
                 engine::Transform* parent = nullptr, engine::Vec3 position = k_far) {
    PodiumDef def;
    def.name = name;
    def.magnification = magnification;
    def.position = position;
    for (std::int32_t hp : hps) {
      EnemyDef e;
      e.hp = hp;
      e.default_coin = k_enemy_coin;
      def.enemies.push_back(e);
    }
    return *build_podium(world_, def, parent).get_component<Podium>();
  }

  // The layout the dispatcher relies on: root tagged "Portal", its moving part, and the
  // contact collider "ban1" two levels below the root.
  BasePortal& gate(PortalIncreaseType type, std::int32_t m) {
    // The parts are created and wired inside the callback, so the gate has its type, amount and
    // moving part by the time instantiate returns.
    engine::GameObject& root = world_.instantiate([&](engine::World& w) -> engine::GameObject& {
      engine::GameObject& g = w.create_object("Gate");
      g.set_tag("Portal");
      g.transform().set_local_position(k_far);
      engine::GameObject& son = w.create_object("son", &g.transform());
      engine::GameObject& ban = w.create_object("ban1", &son.transform());
      ban.set_tag("Portal");
      ban.add_component<engine::BoxCollider>().set_trigger(true);
      auto& portal = g.add_component<IncreasePortalStatic>();
      portal.son = son.transform();
      portal.type = type;
      portal.magnification = m;
      return g;
    });
    return *root.get_component<BasePortal>();
  }
  // The collider sits on "ban1", not on the root that carries the portal. It is this one that a
  // taken gate switches off.
  static engine::BoxCollider& contact_of(const BasePortal& g) {
    return *g.son->find("ban1")->game_object().get_component<engine::BoxCollider>();
  }

  engine::GameObject& tagged(const std::string& tag) {
    engine::GameObject& object = world_.create_object("Thing");
    object.set_tag(tag);
    object.transform().set_local_position(k_far);
    // A trigger collider and a tag, but no Podium, enemy or portal component. That is enough for
    // the check point and the finish, and an error for the tags that need a component.
    object.add_component<engine::BoxCollider>().set_trigger(true);
    return object;
  }

  // A map root holding the finish and podiums; it becomes the current map.
  MapHelper& map() {
    engine::GameObject& root = world_.create_object("Map");
    auto& helper = root.add_component<MapHelper>();
    engine::GameObject& finish = world_.create_object("Finish", &root.transform());
    // Far ahead on the track, so a swarm turned towards the finish has a direction to go in.
    finish.transform().set_local_position({0.0f, 0.0f, 200.0f});
    helper.destination = finish.transform();
    // The name matters: podiums_of looks it up, and the last podium is sought as "Podiums/Podium
    // (20)".
    world_.create_object("Podiums", &root.transform());
    controller_->map_helper = helper;
    return helper;
  }
  static engine::Transform& podiums_of(MapHelper& m) { return *m.transform().find("Podiums"); }

  // Calls the handler directly and so bypasses the engine's overlap test. A contact can be sent
  // even for a collider that is switched off, or sent twice.
  void touch(engine::GameObject& object) { helper_->on_trigger_enter(*object.get_component<engine::Collider>()); }
  void touch(const BasePortal& g) { helper_->on_trigger_enter(contact_of(g)); }

  // Needs at least one effect and all of them active; an empty list or a null entry counts as not
  // on. A podium lit in part is neither on nor off by these two checks.
  static bool fireworks_on(const Podium& p) {
    bool all = !p.fireworks_effects.empty();
    for (const auto& f : p.fireworks_effects) all = all && f && f->game_object().active_self();
    return all;
  }
  // Null entries are passed over here, and an empty list counts as off.
  static bool fireworks_off(const Podium& p) {
    for (const auto& f : p.fireworks_effects)
      if (f && f->game_object().active_self()) return false;
    return true;
  }
  // Counts child objects of any kind, not just enemies.
  static int enemies_on(const Podium& p) { return p.enemy_papa->child_count(); }
};

TEST_F(ArrowCoreCheckHelperTest, VibratesForPodiumEnemyAndGateContactsOnlyWhileTheSwitchIsOn) {
  enum class Kind { Destination, Podium, Check, Enemy, Portal, Unknown };
  struct Case {
    Kind kind;
    bool vibrates;
  };
  const Case cases[] = {{Kind::Destination, false}, {Kind::Podium, true}, {Kind::Check, false},
                        {Kind::Enemy, true},        {Kind::Portal, true}, {Kind::Unknown, false}};
  map();
  for (const bool on : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(c.kind) << " switch " << on);
      data().vibrate_state = on;
      // The Destination case wins the run, and a finished run ignores contacts, so each case
      // starts flying anew.
      fly(world_);
      set_arrows(10);
      switch (c.kind) {
        case Kind::Destination:
          touch(tagged("Destination"));
          break;
        case Kind::Podium:
          // No enemies on it, so the podium takes no arrows and does not end the run.
          touch(podium(1.0f, {}).game_object());
          break;
        case Kind::Check:
          touch(tagged("Check"));
          break;
        case Kind::Enemy:
          // 10 arrows against 1 hit: the run goes on, so the vibration is not mixed up with a
          // defeat.
          touch(enemy(1));
          break;
        case Kind::Portal:
          touch(gate(PortalIncreaseType::Increase, 1));
          break;
        case Kind::Unknown:
          touch(tagged("Finish"));
          break;
      }
      EXPECT_EQ(vibrations(), on && c.vibrates ? 1 : 0);
    }
  }
}

TEST_F(ArrowCoreCheckHelperTest, ATagOutsideTheTableDoesNothing) {
  set_arrows(10);
  // Tags match exactly: an enemy whose tag differs in case is not an enemy.
  for (const char* tag : {"Untagged", "enemy", "Portal ", "Finish"}) {
    SCOPED_TRACE(tag);
    engine::GameObject& e = enemy(3);
    // The object keeps its enemy component, so the tag alone decides that nothing happens.
    e.set_tag(tag);
    touch(e);
    EXPECT_EQ(arrows(), 10);
    EXPECT_EQ(e.get_component<BaseEnemy>()->hp, 3);
  }
  EXPECT_TRUE(audio_.plays().empty());
  EXPECT_TRUE(host_.calls().empty());
  EXPECT_TRUE(errors_.empty());
  EXPECT_TRUE(debug_.empty());
  EXPECT_TRUE(controller_->is_gaming());
}

TEST_F(ArrowCoreCheckHelperTest, ACollisionContactOnlyLogsTheOtherTag) {
  set_arrows(10);
  // Tagged as an enemy on purpose: as a trigger contact this tag would be acted on, as a collision
  // it is merely logged.
  engine::GameObject& wall = tagged("Enemy");
  helper_->on_collision_enter(*wall.get_component<engine::Collider>());
  EXPECT_EQ(debug_, std::vector<std::string>{"Enemy"});
  EXPECT_EQ(arrows(), 10);
  EXPECT_TRUE(host_.calls().empty());
}

struct EnemyCase {
  std::int32_t arrows;
  std::int32_t hp;
  std::int32_t arrows_left;
  std::int32_t hp_left;
  bool paid;
  bool lost;
  // One sound for each hit: the smaller of arrows and hp, but at least one, even with no arrows
  // left.
  int hits_heard;
};

void PrintTo(const EnemyCase& c, std::ostream* os) { *os << c.arrows << " arrows vs " << c.hp << " hits"; }

class EnemyContact : public ArrowCoreCheckHelperTest, public testing::WithParamInterface<EnemyCase> {};

TEST_P(EnemyContact, SpendsOneArrowAHitAndPaysTheKillAtOnce) {
  const EnemyCase c = GetParam();
  set_arrows(c.arrows);
  engine::GameObject& e = enemy(c.hp);
  touch(e);

  EXPECT_EQ(arrows(), c.arrows_left);
  EXPECT_EQ(e.get_component<BaseEnemy>()->hp, c.hp_left);
  EXPECT_EQ(plays("collision"), c.hits_heard);
  const std::int32_t coins = k_start_coins + (c.paid ? k_enemy_coin : 0);
  EXPECT_EQ(data().coin, coins);
  EXPECT_EQ(plays("obtainCoin"), c.paid ? 1 : 0);
  EXPECT_EQ(coin_pulsed(), c.paid);
  // Without pay the label keeps the text the fixture gave it, so a needless refresh would show as
  // well.
  EXPECT_EQ(coin_label(), c.paid ? std::to_string(coins) : "untouched");
  // The purse must already be in the stored record, not just in memory. The comma closes the
  // number, so 160 cannot match the start of 1600.
  EXPECT_NE(stored(k_record_key).find("\"coin\":" + std::to_string(coins) + ","), std::string::npos);
  EXPECT_EQ(failed_shown(), c.lost);
  EXPECT_FALSE(success_shown());
  EXPECT_EQ(controller_->is_gaming(), !c.lost);
  EXPECT_TRUE(errors_.empty()) << errors_.front();
}

// In the case 3 against 4, three hits leave the enemy with 1: no pay, and the run is lost. In 10
// against 4 the kill is paid and 6 arrows remain. Running out of arrows loses the run whether or
// not the enemy fell.
INSTANTIATE_TEST_SUITE_P(ArrowCoreCheckHelper, EnemyContact,
                         testing::Values(EnemyCase{10, 4, 6, 0, true, false, 4},  // flies on with 6
                                         EnemyCase{5, 1, 4, 0, true, false, 1},
                                         EnemyCase{4, 4, 0, 0, true, true, 4},  // the last arrow kills: paid and lost
                                         EnemyCase{1, 1, 0, 0, true, true, 1},
                                         EnemyCase{3, 4, 0, 1, false, true, 3},
                                         // After a gate took every arrow: one hit all the same.
                                         EnemyCase{0, 2, 0, 1, false, true, 1}));

TEST_F(ArrowCoreCheckHelperTest, AnEnemyStandingOnAPodiumIgnoresTheSwarm) {
  set_arrows(10);
  Podium& p = podium(2.0f, {3});
  // The same kind of enemy as elsewhere, but standing under a podium's enemy_papa; such enemies
  // are fought through the podium's own contact.
  engine::GameObject& e = p.enemy_papa->child(0).game_object();
  touch(e);
  EXPECT_EQ(arrows(), 10);
  EXPECT_EQ(e.get_component<BaseEnemy>()->hp, 3);
  EXPECT_TRUE(audio_.plays().empty());
  EXPECT_TRUE(controller_->is_gaming());
}

struct PodiumCase {
  std::int32_t arrows;
  std::vector<std::int32_t> hps;
  std::int32_t arrows_left;
  // Coins of the podium's fallen enemies, added up for the reward instead of being paid to the
  // purse.
  std::int32_t residual;
  int enemies_left;
  std::int32_t first_hp_left;  // of the enemy still standing, if any
  bool won;
};

void PrintTo(const PodiumCase& c, std::ostream* os) {
  *os << c.arrows << " arrows vs " << testing::PrintToString(c.hps);
}

class PodiumContact : public ArrowCoreCheckHelperTest, public testing::WithParamInterface<PodiumCase> {};

TEST_P(PodiumContact, SpendsArrowsOnItsEnemiesAndWinsWhereTheSwarmRunsOut) {
  const PodiumCase c = GetParam();
  map();
  swarm_->rearrange_arrow(0);  // the check point has been passed
  set_arrows(c.arrows);
  Podium& p = podium(1.2f, c.hps);
  // Put together before the contact, so that it names the level being played whatever the win
  // changes in the data.
  const std::string completed = "Map_" + std::to_string(data().realy_level) + " 完成=1";
  touch(p.game_object());

  EXPECT_EQ(arrows(), c.arrows_left);
  EXPECT_EQ(controller_->Residual(), c.residual);
  // The multiplier is taken over on every podium touched, won or not, so a later finish can use
  // it.
  EXPECT_FLOAT_EQ(controller_->Magnification(), 1.2f);
  EXPECT_EQ(p.game_object().get_component<engine::Animator>()->current_state(), "Podium2");
  ASSERT_EQ(enemies_on(p), c.enemies_left);
  if (c.enemies_left > 0) {
    EXPECT_EQ(p.enemy_papa->child(0).game_object().get_component<BaseEnemy>()->hp, c.first_hp_left);
  }
  // A single sound for the whole podium, however many hits it takes; a separate enemy sounds once
  // a hit.
  EXPECT_EQ(plays("collision"), 1);
  // Coming to rest on the podium chimes, and the success screen comes with its own.
  EXPECT_EQ(plays("landing"), c.won ? 1 : 0);
  EXPECT_EQ(plays("win"), c.won ? 1 : 0);
  EXPECT_EQ(data().coin, k_start_coins);  // podium kills only go into the residual sum
  EXPECT_EQ(success_shown(), c.won);
  EXPECT_FALSE(failed_shown());
  EXPECT_EQ(controller_->is_gaming(), !c.won);
  if (c.won) {
    EXPECT_TRUE(fireworks_on(p));
    EXPECT_EQ(swarm_->pasd, 0);
    // The flow has counted the won level before the podium's report, which names the next one.
    EXPECT_EQ(custom_events(), (std::vector<std::string>{completed, "关卡2 奖励倍数=1.2"}));
  } else {
    EXPECT_TRUE(fireworks_off(p));
    EXPECT_EQ(swarm_->pasd, 1);  // the wall widened
    EXPECT_TRUE(custom_events().empty());
  }
  EXPECT_TRUE(errors_.empty()) << errors_.front();
}

// 10 arrows against 3 and 3 spend 6, leave 4 and bring 20. With 5 arrows the first enemy takes 3
// and the second is left with 1, so 10 is earned and the run is won there. A podium wins when the
// arrows run out on its enemies, which is why the cases without enemies fly on.
INSTANTIATE_TEST_SUITE_P(ArrowCoreCheckHelper, PodiumContact,
                         testing::Values(PodiumCase{10, {3, 3}, 4, 2 * k_enemy_coin, 0, 0, false},
                                         // The first enemy falls, the second takes two hits.
                                         PodiumCase{5, {3, 3}, 0, k_enemy_coin, 1, 1, true},
                                         // The last arrow beats the last enemy: both pay and the level is won here.
                                         PodiumCase{6, {3, 3}, 0, 2 * k_enemy_coin, 0, 0, true},
                                         // After a gate took every arrow: one hit, and the level is won.
                                         PodiumCase{0, {3}, 0, 0, 1, 2, true},
                                         // Without enemies the swarm never runs out, even with no arrows.
                                         PodiumCase{0, {}, 0, 0, 0, 0, false}, PodiumCase{7, {}, 7, 0, 0, 0, false}));

TEST_F(ArrowCoreCheckHelperTest, TheWinOnAPodiumReportsTheNextLevelAndTheMultiplierAsText) {
  struct Case {
    float magnification;
    std::int32_t levels_won;  // before this one, which the flow counts before the podium reports
    const char* event;
  };
  // The flow counts the win first, and the report names the level after that: 4 won before become
  // 5, so the event says 6. The multiplier is written in its short form, 4.8 and 2, not 4.80000019
  // or 2.0.
  const Case cases[] = {{1.2f, 0, "关卡2 奖励倍数=1.2"},
                        {2.0f, 4, "关卡6 奖励倍数=2"},
                        {1.0f, 9, "关卡11 奖励倍数=1"},
                        {4.8f, 0, "关卡2 奖励倍数=4.8"},
                        {3.4f, 0, "关卡2 奖励倍数=3.4"}};
  map();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    fly(world_);
    data().default_model_level = c.levels_won;
    // With no arrows the podium's enemy still takes one hit and the run is won at once, so each
    // case reports.
    set_arrows(0);
    // Cleared so that the two events counted below belong to this case alone.
    analytics_.clear();
    touch(podium(c.magnification, {2}).game_object());
    ASSERT_EQ(custom_events().size(), 2u) << "the won level, then the podium";
    EXPECT_EQ(custom_events().back(), c.event);
  }
}

struct GateCase {
  PortalIncreaseType type;
  std::int32_t m;
  std::int32_t before;
  std::int32_t after;
  const char* sound;
  bool lost;
};

void PrintTo(const GateCase& c, std::ostream* os) {
  *os << "type " << static_cast<int>(c.type) << " by " << c.m << " on " << c.before;
}

class GateContact : public ArrowCoreCheckHelperTest, public testing::WithParamInterface<GateCase> {};

TEST_P(GateContact, AppliesItsOperationAndIsTaken) {
  const GateCase c = GetParam();
  set_arrows(c.before);
  // An off-centre place, so an effect left at its default position would be noticed.
  swarm_->arrow_core->set_local_position({1.25f, 1.5f, 0.0f});  // steered to one side
  BasePortal& g = gate(c.type, c.m);
  touch(g);

  EXPECT_EQ(arrows(), c.after);
  // The drawn arrows must follow the count; the numbers here stay small enough for each arrow to
  // be drawn.
  EXPECT_EQ(visible_arrows(), c.after);
  EXPECT_EQ(plays(c.sound), 1);
  EXPECT_EQ(plays("lose"), c.lost ? 1 : 0);
  // Nothing else may sound: one for the gate, and one more if it ended the run.
  EXPECT_EQ(audio_.plays().size(), c.lost ? 2u : 1u);
  EXPECT_TRUE(g.Click());
  EXPECT_FALSE(contact_of(g).enabled());
  EXPECT_EQ(failed_shown(), c.lost);
  EXPECT_EQ(controller_->is_gaming(), !c.lost);
  const engine::ParticleSystem& effect = *swarm_->consume_particle_player;
  // Decided by the kind of gate, not by the change in count: a division by 1 takes no arrow and
  // still shows the effect.
  const bool takes = c.type == PortalIncreaseType::Reduce || c.type == PortalIncreaseType::Division;
  EXPECT_EQ(effect.is_emitting(), takes);
  if (takes) {
    const engine::Vec3 p = effect.transform().local_position();
    EXPECT_EQ(p, engine::Vec3(1.25f, 1.5f, 0.0f));
  }
}

// Division takes a share away: 30 by 3 loses 10 and leaves 20, and 5 by 2 loses 5 / 2 = 2 and
// leaves 3. By 1 nothing is taken, although 10 - 10 / 1 would be 0. Reducing 10 by 10 leaves 0 and
// the run goes on; reducing 10 by 11 also stops at 0, but loses.
INSTANTIATE_TEST_SUITE_P(ArrowCoreCheckHelper, GateContact,
                         testing::Values(GateCase{PortalIncreaseType::Increase, 5, 10, 15, "increase", false},
                                         GateCase{PortalIncreaseType::Reduce, 3, 10, 7, "consume", false},
                                         // Exactly all: the swarm flies on with none.
                                         GateCase{PortalIncreaseType::Reduce, 10, 10, 0, "consume", false},
                                         GateCase{PortalIncreaseType::Reduce, 11, 10, 0, "consume", true},
                                         GateCase{PortalIncreaseType::Multiply, 3, 10, 30, "increase", false},
                                         GateCase{PortalIncreaseType::Multiply, 1, 10, 10, "increase", false},
                                         GateCase{PortalIncreaseType::Division, 3, 30, 20, "consume", false},
                                         GateCase{PortalIncreaseType::Division, 2, 5, 3, "consume", false},
                                         GateCase{PortalIncreaseType::Division, 1, 10, 10, "consume", false}));

TEST_F(ArrowCoreCheckHelperTest, AGateWhosePartnerWasTakenOnlyVibrates) {
  set_arrows(10);
  BasePortal& left = gate(PortalIncreaseType::Increase, 5);
  BasePortal& right = gate(PortalIncreaseType::Multiply, 3);
  // The link is needed on the gate that is taken first, and here it is set on that one alone.
  left.partner = right;
  touch(left);
  touch(right);
  // 10 + 5 = 15; had the second gate counted as well, it would be 45.
  EXPECT_EQ(arrows(), 15);
  EXPECT_TRUE(right.Click());
  EXPECT_FALSE(contact_of(right).enabled());
  EXPECT_EQ(plays("increase"), 1);
  EXPECT_EQ(vibrations(), 2);
}

TEST_F(ArrowCoreCheckHelperTest, AMultiplyGateOnANegativeCountStopsAtTheLargestCount) {
  set_arrows(300);
  swarm_->increase_arrow(-310);  // at the cap a negative increase cuts the count below zero
  ASSERT_EQ(arrows(), -10);
  // -10 x -1073741824 is 10737418240, far over the 32-bit limit, so the count is held at the
  // largest value. Wrapped to 32 bits it would come out as -2147483648.
  touch(gate(PortalIncreaseType::Multiply, -(1 << 30)));
  EXPECT_EQ(arrows(), std::numeric_limits<std::int32_t>::max());
  // The drawn arrows have their own cap, apart from the count.
  EXPECT_EQ(visible_arrows(), 300);
}

TEST_F(ArrowCoreCheckHelperTest, AGateTakenTwiceCountsOnce) {
  set_arrows(10);
  BasePortal& g = gate(PortalIncreaseType::Increase, 5);
  touch(g);
  // The first contact switched the collider off, but touch does not go through the engine, so the
  // gate itself must remember that it was taken.
  touch(g);
  EXPECT_EQ(arrows(), 15);
}

TEST_F(ArrowCoreCheckHelperTest, AfterAGateTookEveryArrowAGateRefillsAnEnemyLosesAndAPodiumWins) {
  map();
  set_arrows(10);
  // A division by 1 leaves all 10, which the next gate then takes exactly.
  touch(gate(PortalIncreaseType::Division, 1));
  touch(gate(PortalIncreaseType::Reduce, 10));
  ASSERT_EQ(arrows(), 0);
  ASSERT_TRUE(controller_->is_gaming());
  touch(gate(PortalIncreaseType::Increase, 3));
  EXPECT_EQ(arrows(), 3);
  touch(gate(PortalIncreaseType::Reduce, 3));
  ASSERT_EQ(arrows(), 0);

  // With no arrows the contact still lands one hit, 2 to 1, and then the run is lost.
  engine::GameObject& e = enemy(2);
  touch(e);
  EXPECT_EQ(e.get_component<BaseEnemy>()->hp, 1);
  EXPECT_TRUE(failed_shown());
  EXPECT_FALSE(controller_->is_gaming());
}

TEST_F(ArrowCoreCheckHelperTest, AfterAGateTookEveryArrowTheNextPodiumWithEnemiesWins) {
  map();
  set_arrows(4);
  touch(gate(PortalIncreaseType::Reduce, 4));
  // Puts the wall in the state it has after the check point, before the podium is met.
  swarm_->rearrange_arrow(0);
  Podium& p = podium(3.0f, {5});
  touch(p.game_object());
  // One hit from an empty swarm: 5 to 4. The enemy survives and the run is won all the same,
  // unlike with an enemy on the road.
  EXPECT_EQ(p.enemy_papa->child(0).game_object().get_component<BaseEnemy>()->hp, 4);
  EXPECT_TRUE(success_shown());
  EXPECT_TRUE(fireworks_on(p));
  EXPECT_FLOAT_EQ(controller_->Magnification(), 3.0f);
}

TEST_F(ArrowCoreCheckHelperTest, TheCheckPointTurnsTheRunToTheFinishAndArmsEveryPodium) {
  MapHelper& m = map();
  Podium& first = podium(1.0f, {2}, "Podium (0)", &podiums_of(m), {0.0f, 0.0f, 100.0f});
  Podium& last = podium(5.0f, {}, "Podium (20)", &podiums_of(m), {0.0f, 0.0f, 120.0f});
  set_arrows(30);
  // Without this step the colliders would not yet be off, and the check point would have nothing
  // to switch on.
  world_.step(1);  // podiums close before their first frame
  ASSERT_FALSE(first.game_object().get_component<engine::BoxCollider>()->enabled());
  ASSERT_FALSE(last.game_object().get_component<engine::BoxCollider>()->enabled());
  // Drops what the first frame recorded, so the empty lists below speak for the check point alone.
  forget();

  touch(tagged("Check"));
  EXPECT_TRUE(swarm_->ready_to_check_podium);
  EXPECT_EQ(swarm_->pasd, 0);
  EXPECT_TRUE(first.game_object().get_component<engine::BoxCollider>()->enabled());
  EXPECT_TRUE(last.game_object().get_component<engine::BoxCollider>()->enabled());
  EXPECT_EQ(arrows(), 30);
  EXPECT_TRUE(host_.calls().empty());
  EXPECT_TRUE(errors_.empty()) << errors_.front();
}

TEST_F(ArrowCoreCheckHelperTest, TheFinishLightsTheLastPodiumAndWinsWithTheLastMultiplier) {
  MapHelper& m = map();
  // It has no enemies, so the swarm keeps its 12 arrows and flies on with the multiplier 1.4.
  Podium& landed = podium(1.4f, {}, "Podium (19)", &podiums_of(m), {0.0f, 0.0f, 100.0f});
  Podium& last = podium(5.0f, {1}, "Podium (20)", &podiums_of(m), {0.0f, 0.0f, 120.0f});
  swarm_->rearrange_arrow(0);
  set_arrows(12);
  touch(landed.game_object());
  ASSERT_TRUE(controller_->is_gaming());
  forget();

  const std::string completed = "Map_" + std::to_string(data().realy_level) + " 完成=1";
  touch(tagged("Destination"));
  EXPECT_TRUE(fireworks_on(last));
  EXPECT_TRUE(fireworks_off(landed));
  EXPECT_TRUE(success_shown());
  EXPECT_EQ(plays("win"), 1);
  EXPECT_EQ(plays("landing"), 0) << "the finish is no podium to land on";
  EXPECT_FALSE(controller_->is_gaming());
  // "Last" means the podium last touched: 1.4 stays, although the podium that is lit carries 5.0.
  EXPECT_FLOAT_EQ(controller_->Magnification(), 1.4f);
  // The lit podium has an enemy, but the finish does not fight it, so no arrow is spent.
  EXPECT_EQ(arrows(), 12);
  EXPECT_EQ(custom_events(), std::vector<std::string>{completed}) << "the won level, and no podium's report";
  EXPECT_TRUE(host_.calls().empty());
}

TEST_F(ArrowCoreCheckHelperTest, AFinishWithoutALastPodiumStillWinsAndSaysWhy) {
  // The map has its "Podiums" node but nothing in it, so the search for the last podium comes back
  // empty.
  map();
  set_arrows(3);
  touch(tagged("Destination"));
  EXPECT_TRUE(success_shown());
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("Podiums/Podium (20)"), std::string::npos);
}

TEST_F(ArrowCoreCheckHelperTest, OnceTheRunIsOverContactsChangeNothing) {
  set_arrows(2);
  // 2 arrows against 5 hits: the swarm runs out and the run is lost, which is the state this test
  // needs.
  touch(enemy(5));
  ASSERT_TRUE(failed_shown());
  forget();
  // A sliding gate may still glide into the stopped swarm.
  BasePortal& g = gate(PortalIncreaseType::Increase, 5);
  touch(g);
  touch(enemy(1));
  EXPECT_EQ(arrows(), 0);
  // The gate is not even marked as taken, so the contact stops before it reaches the gate.
  EXPECT_FALSE(g.Click());
  EXPECT_TRUE(audio_.plays().empty());
  EXPECT_TRUE(host_.calls().empty());
}

TEST_F(ArrowCoreCheckHelperTest, ATaggedObjectWithoutItsComponentIsAnErrorNotACrash) {
  set_arrows(5);
  for (const char* tag : {"Podium", "Enemy", "Portal"}) {
    SCOPED_TRACE(tag);
    errors_.clear();
    // One error for each tag and no vibration, so the component is looked for before the phone is
    // shaken.
    touch(tagged(tag));
    EXPECT_EQ(errors_.size(), 1u);
  }
  EXPECT_EQ(arrows(), 5);
  EXPECT_TRUE(host_.calls().empty());
}

TEST_F(ArrowCoreCheckHelperTest, APodiumWhoseFirstChildIsNoEnemySpendsNoArrowOnIt) {
  map();
  swarm_->rearrange_arrow(0);
  set_arrows(5);
  Podium& p = podium(2.0f, {3});
  // Moved to index 0, the rock comes before the enemy in the place where the podium looks for its
  // next opponent.
  world_.create_object("Rock", p.enemy_papa.get()).transform().set_sibling_index(0);
  touch(p.game_object());
  EXPECT_EQ(arrows(), 5);
  // The podium is passed like one without enemies: the wall widens and the run goes on with all 5
  // arrows.
  EXPECT_EQ(swarm_->pasd, 1);
  EXPECT_FALSE(success_shown());
  EXPECT_EQ(errors_.size(), 1u);
}

TEST_F(ArrowCoreCheckHelperTest, TheEnginesContactStepDrivesTheFight) {
  set_arrows(10);
  engine::GameObject& e = enemy(4, swarm_->transform().position());
  // Three steps with the two still overlapping, yet one vibration and 4 arrows spent: the contact
  // counts on entering, not in each frame.
  world_.step(3);
  EXPECT_EQ(arrows(), 6);
  EXPECT_EQ(e.get_component<BaseEnemy>()->hp, 0);
  EXPECT_EQ(data().coin, k_start_coins + k_enemy_coin);
  EXPECT_EQ(vibrations(), 1);
}

// Each tag's thing is set down on the core and the engine's contact step finds it.
TEST_F(ArrowCoreCheckHelperTest, TheEnginesContactStepReachesTheGatePodiumCheckPointAndFinish) {
  MapHelper& m = map();
  // A short sprint straight ahead keeps the core within reach of what is set down on it.
  m.destination->set_position(swarm_->transform().position() + swarm_->transform().forward() * 0.5f);
  // Asked again for each object, because the swarm moves on during the steps in between.
  auto core = [this] { return swarm_->arrow_core->position(); };
  Podium& landed = podium(2.0f, {3}, "Podium (0)", &podiums_of(m));
  Podium& last = podium(5.0f, {1}, "Podium (20)", &podiums_of(m));
  set_arrows(10);
  world_.step(1);  // podiums close before their first frame
  forget();        // the controller's first frame finds no map files here

  BasePortal& g = gate(PortalIncreaseType::Increase, 5);
  g.transform().set_position(core());
  world_.step(3);
  EXPECT_EQ(arrows(), 15);
  EXPECT_TRUE(g.Click());

  // This must come before the podium: podium colliders stay off until the check point, and the
  // engine would not report a contact with one.
  tagged("Check").transform().set_position(core());
  world_.step(3);
  EXPECT_TRUE(swarm_->ready_to_check_podium);

  landed.transform().set_position(core());
  world_.step(3);
  // 15 arrows less the 3 hits of the podium's enemy. Some remain, so the run goes on and can still
  // reach the finish.
  EXPECT_EQ(arrows(), 12);
  EXPECT_FLOAT_EQ(controller_->Magnification(), 2.0f);
  EXPECT_EQ(swarm_->pasd, 1);
  ASSERT_TRUE(controller_->is_gaming());

  tagged("Destination").transform().set_position(core());
  world_.step(3);
  EXPECT_TRUE(fireworks_on(last));
  EXPECT_TRUE(success_shown());
  EXPECT_FALSE(controller_->is_gaming());
  // The last podium's enemy costs no arrow here either.
  EXPECT_EQ(arrows(), 12);
  EXPECT_TRUE(errors_.empty()) << errors_.front();
}

}  // namespace
}  // namespace ZandrelSkyvane
