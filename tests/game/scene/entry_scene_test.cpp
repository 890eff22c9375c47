/*
 * Starts the whole app on a test world and checks what the entry scene leaves there: the
 * long-lived objects filled from the config, the backdrop behind the title, and a start button
 * that leads to the game scene. Most checks look objects up by instance or by path after
 * start_app. The backdrop is judged from an extracted render frame instead, so it needs the view
 * prepared before the start and a step afterwards. Scene changes too are looked at after a step.
 */
#include "game/scene/entry_scene.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/ui/text.hpp"
#include "engine/view/view_system.hpp"
#include "game/arrows/game_pool_item_type.hpp"
#include "game/arrows/game_pool_controller.hpp"
#include "game/flow/game_controller.hpp"
#include "game/host/td_scenes.hpp"
#include "game/state/holder.hpp"
#include "tests/game/flow/game_test_world.hpp"

namespace ZandrelSkyvane {
namespace {

// The key under which a test plants a player record; it has to match the one the game reads at its
// start, or the planted skin goes unnoticed.
constexpr const char* k_record_key = "ZandrelSkyvaneZandrelSkyvane.PlayerData";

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

struct BackdropCase {
  const char* name;
  const char* record;  // stored before the start; "" for a first start
  GamePoolItemType skin;
};

// The world comes from GameTestWorld and the parameter from WithParamInterface, so each case
// starts with a fresh app and store.
class EntryBackdropTest : public GameTestWorld, public ::testing::WithParamInterface<BackdropCase> {};

// Behind the title the world of a run: the road over the sea, and a swarm of the skin the
// player has equipped, not a stock one.
TEST_P(EntryBackdropTest, TheTitleStandsOverTheRoadTheSeaAndTheEquippedSkinsSwarm) {
  if (*GetParam().record) {
    ASSERT_TRUE(store_->set(k_record_key, GetParam().record));
  }
  // Extraction and the target size are set before the first step, so that this step already fills
  // the frame read below.
  world_.view().set_extracting(true);
  world_.view().set_target_size(540, 960);
  start_app();
  world_.step(1);
  const engine::RenderFrame& frame = world_.view().frame();
  ASSERT_EQ(frame.cameras.size(), 1u);
  EXPECT_TRUE(frame.cameras[0].sky.sea);
  // The expected mesh is looked up from the skin's own model, so a swarm of another skin would
  // leave the count at 0.
  const engine::MeshId arrow = world_.view().model(game_pool_item_swarm_model(GetParam().skin));
  int arrows = 0;
  bool road = false;
  for (const engine::MeshItem& item : frame.meshes) {
    arrows += item.mesh == arrow ? 1 : 0;
    // The lookup can come back null, so the name is read behind a check.
    const engine::MeshData* mesh = world_.view().assets().meshes.get(item.mesh);
    road = road || (mesh && mesh->name == "road");
  }
  EXPECT_GT(arrows, 10);
  EXPECT_TRUE(road);
}

// The second case stores choice_arrow 3 and expects RedArrow, which shows that the saved choice
// picks the swarm.
INSTANTIATE_TEST_SUITE_P(Skins, EntryBackdropTest,
                         ::testing::Values(BackdropCase{"FirstStart", "", GamePoolItemType::FishboneArrow},
                                           BackdropCase{"RedEquipped", R"({"choice_arrow":3})", GamePoolItemType::RedArrow}),
                         [](const ::testing::TestParamInfo<BackdropCase>& p) { return std::string(p.param.name); });

class StartButtonTest : public GameTestWorld, public ::testing::WithParamInterface<bool> {};

TEST_P(StartButtonTest, StartButtonPlaysClickByTheSoundSwitchThenLoadsTheGameScene) {
  const bool sound_on = GetParam();
  start_app();
  Holder* holder = Holder::instance(world_);
  // Set on the live holder after the start, so the click has to read the switch when it plays, not
  // a value kept from the start.
  holder->player_data.sound_state = sound_on;

  ASSERT_TRUE(ui_.click(k_start_button_name));
  std::vector<std::string> played;
  for (const auto& play : audio_.plays()) played.push_back(play.clip);
  EXPECT_EQ(played, sound_on ? std::vector<std::string>{"click"} : std::vector<std::string>{});
  // The scene is checked after a step, since the click comes between frames.
  world_.step(1);
  EXPECT_EQ(world_.active_scene().name(), "SkyvaneGame");
  // The same address as before the click: the holder was carried over, not built again with the
  // new scene.
  EXPECT_EQ(Holder::instance(world_), holder);
  EXPECT_NE(GamePoolController::instance(world_), nullptr);
  ASSERT_NE(GameController::instance(world_), nullptr);
  // One more step before the map is asked for; the controller itself is there after the first.
  world_.step(1);
  EXPECT_TRUE(GameController::instance(world_)->map_helper);
}

INSTANTIATE_TEST_SUITE_P(SoundSwitch, StartButtonTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "SoundOn" : "SoundOff"; });

}  // namespace
}  // namespace ZandrelSkyvane
