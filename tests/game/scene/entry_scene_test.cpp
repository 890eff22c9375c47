#include "game/scene/entry_scene.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/ui/text.hpp"
#include "game/arrows/game_pool_controller.hpp"
#include "game/flow/game_controller.hpp"
#include "game/host/td_scenes.hpp"
#include "game/state/holder.hpp"
#include "tests/game/flow/game_test_world.hpp"

namespace ZandrelSkyvane {
namespace {

class EntrySceneTest : public GameTestWorld {};

TEST_F(EntrySceneTest, EntrySceneBringsTheProcessWideObjectsFromTheConfig) {
  const GameConfig config = shipped_config();
  start_app(config);
  EXPECT_EQ(world_.active_scene().name(), k_entry_scene_name);
  ASSERT_TRUE(Holder::instance(world_));
  EXPECT_EQ(Holder::instance(world_)->all_, 50);
  EXPECT_EQ(Holder::instance(world_)->clips.size(), 11u);
  EXPECT_NE(Holder::instance(world_)->get_audio_clip("obtainCoin"), nullptr);
  EXPECT_EQ(Holder::instance(world_)->player_data.skins, config.skins);
  EXPECT_NE(GamePoolController::instance(world_), nullptr);
  const engine::GameObject* analytics = world_.find("TdScenes");
  ASSERT_NE(analytics, nullptr);
  EXPECT_EQ(analytics->get_component<TdScenes>()->Td_appId, config.analytics_app_key);
  const engine::GameObject* title = world_.find("Canvas/title");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->get_component<engine::Text>()->text(), config.title);
}

class StartButtonTest : public GameTestWorld, public ::testing::WithParamInterface<bool> {};

TEST_P(StartButtonTest, StartButtonPlaysClickByTheSoundSwitchThenLoadsTheGameScene) {
  const bool sound_on = GetParam();
  start_app();
  Holder* holder = Holder::instance(world_);
  holder->player_data.sound_state = sound_on;

  ASSERT_TRUE(ui_.click(k_start_button_name));
  std::vector<std::string> played;
  for (const auto& play : audio_.plays()) played.push_back(play.clip);
  EXPECT_EQ(played, sound_on ? std::vector<std::string>{"click"} : std::vector<std::string>{});
  world_.step(1);
  EXPECT_EQ(world_.active_scene().name(), "SkyvaneGame");
  EXPECT_EQ(Holder::instance(world_), holder);
  EXPECT_NE(GamePoolController::instance(world_), nullptr);
  ASSERT_NE(GameController::instance(world_), nullptr);
  world_.step(1);
  EXPECT_TRUE(GameController::instance(world_)->map_helper);
}

INSTANTIATE_TEST_SUITE_P(SoundSwitch, StartButtonTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "SoundOn" : "SoundOff"; });

}  // namespace
}  // namespace ZandrelSkyvane
