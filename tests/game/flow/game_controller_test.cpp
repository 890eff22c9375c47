/*
 * Drives a full game world through the two map loaders of GameController, init_map and reload_map,
 * and checks what each leaves behind: the map objects in the world, the controller's map_helper,
 * the custom analytics events, the run's reward and the logged errors. The tests enter the game
 * scene, write a level into the player record and call the controller. They then step the world
 * once, because a replaced map stays in it until the frame ends.
 */
#include "game/flow/game_controller.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "game/state/holder.hpp"
#include "game/swarm/arrow_papa_controller.hpp"
#include "game/track/map_helper.hpp"
#include "tests/game/flow/game_test_world.hpp"

namespace ZandrelSkyvane {
namespace {

class GameControllerTest : public GameTestWorld {
 protected:
  GameController& controller() { return *GameController::instance(world_); }
  PlayerData& record() { return Holder::instance(world_)->player_data; }
  // Lists the maps that still exist, so within a frame it can hold replaced ones, while
  // current_map() names only the one the controller points at. The tests check both to catch a map
  // left over or a stale pointer.
  std::vector<std::string> map_names() const {
    std::vector<std::string> names;
    for (MapHelper* map : world_.find_objects_of_type<MapHelper>()) names.push_back(map->game_object().name());
    return names;
  }
  std::string current_map() {
    return controller().map_helper ? controller().map_helper->game_object().name() : "<none>";
  }
};

TEST_F(GameControllerTest, GameSceneAsksForTheBannerThenLoadsTheCurrentMap) {
  enter_game();
  EXPECT_EQ(host_.calls(), (std::vector<engine::HostCall>{{"ShowBanner", {0}}}));
  EXPECT_EQ(map_names(), std::vector<std::string>{"map_0"});
  EXPECT_EQ(current_map(), "map_0");
  EXPECT_EQ(custom_events(), std::vector<std::string>{"Map_0 进入=1"});
  EXPECT_FALSE(controller().map_helper->path->path.empty());
  EXPECT_TRUE(errors_.empty()) << errors_.front();
}

TEST_F(GameControllerTest, InitMapLoadsTheRecordsLevelAndResetsTheRunsReward) {
  enter_game();
  run_of(world_).add_residual(5);
  run_of(world_).add_residual(7);
  run_of(world_).land_on_podium(2.4f);
  EXPECT_EQ(controller().Residual(), 12);
  EXPECT_FLOAT_EQ(controller().Magnification(), 2.4f);

  record().realy_level = 6;
  controller().init_map();
  // Checked before the world steps: the reward is cleared inside init_map itself, not by a later
  // frame.
  EXPECT_EQ(controller().Residual(), 0);
  EXPECT_EQ(controller().Magnification(), 0.0f);
  EXPECT_EQ(current_map(), "map_6");
  world_.step(1);
  EXPECT_EQ(map_names(), std::vector<std::string>{"map_6"});
  EXPECT_EQ(custom_events().back(), "Map_6 进入=1");
}

TEST_F(GameControllerTest, InitMapTwiceInOneFrameLeavesOneMap) {
  enter_game();
  controller().init_map();
  record().realy_level = 1;
  controller().init_map();
  // One map from enter_game plus one for each init_map call; the first call loads map_0 a second
  // time because the record has not changed yet.
  EXPECT_EQ(map_names().size(), 3u);  // the replaced maps go at the end of the frame
  world_.step(1);
  EXPECT_EQ(map_names(), std::vector<std::string>{"map_1"});
  EXPECT_EQ(current_map(), "map_1");
}

TEST_F(GameControllerTest, ALevelWithoutAMapPlaysTheHandMadeMapItRepeatsAndSaysSo) {
  enter_game();
  run_of(world_).land_on_podium(3.0f);
  // Counted after enter_game, so that event is left out and the fallback load must add exactly one
  // more.
  const std::size_t events = custom_events().size();
  record().realy_level = 999;
  controller().init_map();
  world_.step(1);
  EXPECT_EQ(current_map(), "map_4");
  ASSERT_EQ(custom_events().size(), events + 1);
  EXPECT_EQ(custom_events().back(), "Map_999 进入=1");  // the record's level, as ever
  EXPECT_EQ(controller().Magnification(), 0.0f);
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("\"Skyvane/Prefabs/map/map_999\"; playing \"Skyvane/Prefabs/map/map_4\" instead"),
            std::string::npos)
      << errors_[0];
}

TEST_F(GameControllerTest, ReloadMapAcceptsMapNumbersUpToTheLevelLimit) {
  enter_game();
  struct Case {
    std::int32_t all_;
    std::int32_t realy_level;
    std::string text;
    std::string map;    // the current map afterwards
    std::string event;  // the event sent, or "" for none
  };
  // The rows run in order in one world, so a refused row expects the map of the last accepted one:
  // map_3 after row one, map_7 after row three. Unlike init_map, reload_map has no fallback for a
  // number without a map. Text must be a whole number with nothing around it, and "99999999999"
  // does not fit 32 bits.
  const Case cases[] = {
      {3, 0, "3", "map_3", "Map_0 进入=1"},  // the limit itself passes
      {3, 0, "4", "map_3", ""},             // one past it does not
      {50, 3, "7", "map_7", "Map_3 进入=1"},  // the event names the record's map
      {50, 3, "50", "map_7", ""},           // passes the limit check, but no such map exists
      {50, 3, "-1", "map_7", ""},
      {50, 3, "abc", "map_7", ""},
      {50, 3, "", "map_7", ""},
      {50, 3, "7x", "map_7", ""},
      {50, 3, " 2", "map_7", ""},
      {50, 3, "2.0", "map_7", ""},
      {50, 3, "99999999999", "map_7", ""},
  };
  // A swarm that init_arrow_papa would put back: more arrows than the upgrade level, off its start.
  ArrowPapaController& swarm = *controller().arrow_papa;
  swarm.increase_arrow(4);
  swarm.transform().set_position(swarm.transform().position() + engine::Vec3(3.0f, 0.0f, 2.0f));
  const std::int32_t arrows = swarm.Arrow_Number();
  const engine::Vec3 place = swarm.transform().position();
  for (const Case& c : cases) {
    SCOPED_TRACE("reload_map(\"" + c.text + "\")");
    Holder::instance(world_)->all_ = c.all_;
    record().realy_level = c.realy_level;
    run_of(world_).land_on_podium(1.6f);
    run_of(world_).add_residual(4);
    // Read back instead of written as a number, since the reward carries over from row to row.
    const std::int32_t residual = controller().Residual();
    const std::size_t events = custom_events().size();

    controller().reload_map(c.text);
    world_.step(1);
    EXPECT_EQ(map_names(), std::vector<std::string>{c.map});
    EXPECT_EQ(current_map(), c.map);
    const std::vector<std::string> sent = custom_events();
    EXPECT_EQ(sent.size(), events + (c.event.empty() ? 0 : 1));
    if (!c.event.empty()) {
      EXPECT_EQ(sent.back(), c.event);
    }
    // The record, the reward and the swarm must come through accepted and refused rows alike; this
    // is what sets reload_map apart from init_map.
    EXPECT_EQ(record().realy_level, c.realy_level);
    EXPECT_FLOAT_EQ(controller().Magnification(), 1.6f);
    EXPECT_EQ(controller().Residual(), residual);
    EXPECT_EQ(swarm.Arrow_Number(), arrows);
    EXPECT_EQ(swarm.transform().position(), place);
  }
}

}  // namespace
}  // namespace ZandrelSkyvane
