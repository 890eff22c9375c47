/*
 * Drives the game controller together with a swarm, first in a small test world where single calls
 * can be followed, then in the full game scene built from the shipped configuration. Time passes
 * in world steps, 60 to a second of real time, so step counts stand for exact delays.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "game/build/swarm_builder.hpp"
#include "game/flow/game_controller.hpp"
#include "game/state/holder.hpp"
#include "game/swarm/arrow_papa_controller.hpp"
#include "game/swarm/camera_follow_helper.hpp"
#include "tests/game/flow/game_test_world.hpp"
#include "tests/game/swarm/swarm_test_world.hpp"

namespace ZandrelSkyvane {
namespace {

class GameControllerSwarmTest : public SwarmTestWorld {};

TEST_F(GameControllerSwarmTest, StartGameSlidesTheHudAwayAndFliesHalfASecondOfRealTimeLater) {
  // The start delay must not follow the time scale. Measured in game time, half a second would
  // take 60 steps at scale 0.5 and 15 at scale 2.
  for (const float scale : {0.5f, 1.0f, 2.0f}) {
    SCOPED_TRACE("time scale " + std::to_string(scale));
    run_of(world_).reset();
    lay_out(3);
    world_.set_time_scale(scale);
    hud_->can_start_game = true;
    analytics_.clear();

    game_->start_game();
    EXPECT_FALSE(hud_->can_start_game);  // hide_ui ran at once
    // Half a second is 30 steps: after 29 the swarm must still wait at the first track point, and
    // two more carry it past the limit.
    world_.step(29);
    EXPECT_FALSE(game_->is_gaming());
    EXPECT_EQ(root().position(), k_track[0]);
    EXPECT_TRUE(analytics_.events().empty());
    world_.step(2);
    EXPECT_TRUE(game_->is_gaming());
    ASSERT_EQ(analytics_.events().size(), 1u);
    EXPECT_EQ(analytics_.events()[0].kind, "mission_begin");
    world_.step(60);  // one second of real time flies scale seconds of game time at 10 units/s
    // At scale 0.5 the swarm covers about 5 units, at 2 about 20. The tolerance grows with the
    // scale because the flight may already have begun within the two steps before.
    EXPECT_NEAR(root().position().z - k_track[0].z, 10.0f * scale, 0.5f * scale);
    // Ends the tweens still running, so they can't reach into the next pass.
    world_.tweens().kill_all();
  }
}

TEST_F(GameControllerSwarmTest, InitMapLaysTheSwarmOutOnTheNewMap) {
  lay_out(6);
  // The swarm is enlarged and moved off the track first, so 4 arrows at the first track point can
  // come only from init_map().
  papa_->increase_arrow(20);
  root().set_position({40.0f, 0.0f, 40.0f});
  holder_->player_data.arrow_increase = 4;
  game_->init_map();
  EXPECT_EQ(papa_->Arrow_Number(), 4);
  EXPECT_EQ(visible(), 4);
  EXPECT_EQ(root().position(), k_track[0]);
}

TEST_F(GameControllerSwarmTest, UpgradeArrowAddsOneArrowToTheWaitingSwarm) {
  lay_out(2);
  game_->upgrade_arrow();
  EXPECT_EQ(papa_->Arrow_Number(), 3);
  EXPECT_EQ(visible(), 3);
  EXPECT_EQ(label(), "3");
}

class GameSceneSwarmTest : public GameTestWorld {};

TEST_F(GameSceneSwarmTest, TheGameSceneHoldsTheSwarmWithTheCameraBehindIt) {
  enter_game();
  GameController* game = GameController::instance(world_);
  ASSERT_NE(game, nullptr);
  ASSERT_TRUE(game->arrow_papa);
  ArrowPapaController& papa = *game->arrow_papa;
  const SwarmConfig config = shipped_config().swarm;
  // The scene uses half the configured count. Dividing by 2.0f keeps the fraction: 25 would give
  // 12.5.
  EXPECT_FLOAT_EQ(papa.full_count, config.full_count / 2.0f);
  EXPECT_EQ(papa.show_arrow_full_number, config.show_arrow_full_number);
  EXPECT_EQ(papa.Arrow_Number(), Holder::instance(world_)->player_data.arrow_increase);
  ASSERT_TRUE(papa.arrow_core);
  // At the start each arrow has an object of its own under the core.
  EXPECT_EQ(papa.arrow_core->child_count(), papa.Arrow_Number());
  EXPECT_EQ(papa.transform().position(), game->map_helper->path->path.front());
  ASSERT_TRUE(CameraFollowHelper::instance(world_));
  EXPECT_EQ(CameraFollowHelper::instance(world_)->transform().parent(), &papa.transform());
  EXPECT_NE(world_.find(k_wings_name), nullptr);
}

}  // namespace
}  // namespace ZandrelSkyvane
