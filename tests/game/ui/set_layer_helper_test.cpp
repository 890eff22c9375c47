/*
 * Drives the settings panel through a running game: taps go in by button name, and the results are
 * read from the player record, the stored JSON, the switch pictures, the audio and the host's
 * calls. A switch tap is followed through these stages, so a change that reaches the record but
 * not the store or the picture fails. Tests that need a special record or config prepare it before
 * the game scene loads, because the panel takes its look from them as it is built.
 */
#include "game/ui/set_layer_helper.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/image.hpp"
#include "tests/game/ui/screens_test_world.hpp"

namespace ZandrelSkyvane {
namespace {

constexpr const char* k_record_key = "ZandrelSkyvaneZandrelSkyvane.PlayerData";
constexpr const char* k_content = "screens/set_layer/content";
constexpr const char* k_card = "screens/set_layer/content/panel/";

class SetLayerHelperTest : public ScreensTest {
 protected:
  // The half second lets the slide finish before a test looks at the panel. A failed ASSERT here
  // leaves just this helper, and the calling test runs on.
  void open_panel() {
    ASSERT_TRUE(ui_.click("set"));
    seconds(0.5);
  }
  // A switch sits in a row named after it, so "sound_switch" is looked up at
  // "sound_switch_row/sound_switch" under the panel. The image is dereferenced unchecked, so the
  // row must exist.
  std::string picture(const std::string& row) {
    return widget(std::string(k_card) + row + "_row/" + row).get_component<engine::Image>()->sprite();
  }
  // Searches the raw stored text, so the fragment must match the writer's spacing exactly, as in
  // "sound_state":false without a blank.
  bool stored_has(const std::string& text) { return stored(k_record_key).find(text) != std::string::npos; }
};

TEST_F(SetLayerHelperTest, TheSettingsButtonSlidesThePanelInAndItsCloseButtonOut) {
  enter_game();
  EXPECT_FALSE(shown(k_content));
  open_panel();
  EXPECT_TRUE(shown(k_content));
  EXPECT_FALSE(hud().can_start_game);
  audio_.clear();
  // The start button is under the panel: a tap there is the dim layer's.
  EXPECT_FALSE(ui_.click("btn_start"));
  // Calling the handler directly gets past the dim layer and shows that the start is refused in
  // the handler too: the click sounds, but no run begins.
  hud().on_click_start();
  EXPECT_EQ(sounds_played(), std::vector<std::string>{"click"});
  EXPECT_FALSE(controller().is_gaming());

  ASSERT_TRUE(ui_.click("set_close"));
  seconds(0.5);
  EXPECT_FALSE(shown(k_content));
  EXPECT_TRUE(hud().can_start_game);
  EXPECT_TRUE(ui_.click("btn_start"));
}

TEST_F(SetLayerHelperTest, TheSoundSwitchIsStoredAndItsClickIsHeardOnlyWhenSwitchingOff) {
  enter_game();
  open_panel();
  EXPECT_EQ(picture("sound_switch"), "switch_on");
  audio_.clear();
  ASSERT_TRUE(ui_.click("sound_switch"));
  EXPECT_EQ(sounds_played(), std::vector<std::string>{"click"});
  EXPECT_FALSE(record().sound_state);
  EXPECT_TRUE(stored_has("\"sound_state\":false"));
  EXPECT_EQ(picture("sound_switch"), "switch_off");

  // Off means off on every screen.
  ASSERT_TRUE(ui_.click("vibrate_switch"));
  // The log was last cleared before the first tap, so it covers three taps. The one click in it
  // belongs to switching off; the vibration tap and the tap that switches sound on again add none.
  ASSERT_TRUE(ui_.click("sound_switch"));
  EXPECT_EQ(sounds_played(), std::vector<std::string>{"click"});
  EXPECT_TRUE(record().sound_state);
  EXPECT_TRUE(stored_has("\"sound_state\":true"));
  EXPECT_EQ(picture("sound_switch"), "switch_on");
}

TEST_F(SetLayerHelperTest, TheVibrationSwitchIsStoredAndShown) {
  enter_game();
  open_panel();
  ASSERT_TRUE(ui_.click("vibrate_switch"));
  EXPECT_FALSE(record().vibrate_state);
  EXPECT_TRUE(stored_has("\"vibrate_state\":false"));
  EXPECT_EQ(picture("vibrate_switch"), "switch_off");
  EXPECT_EQ(picture("sound_switch"), "switch_on");
}

TEST_F(SetLayerHelperTest, TheMusicPlaysFromTheEntryScreenOnAndItsSwitchStopsAndStoresIt) {
  start_app();
  EXPECT_EQ(audio_.music(), "music");
  // The scene is loaded by hand instead of with enter_game, so that the music could be checked on
  // the entry screen first.
  ASSERT_TRUE(world_.load_scene(k_game_scene_name));
  world_.step(2);
  open_panel();
  EXPECT_EQ(picture("music_switch"), "switch_on");
  audio_.clear();
  ASSERT_TRUE(ui_.click("music_switch"));
  EXPECT_EQ(audio_.music(), "");
  EXPECT_EQ(sounds_played(), std::vector<std::string>{"click"});
  EXPECT_FALSE(record().music_state);
  EXPECT_TRUE(stored_has("\"music_state\":false"));
  EXPECT_EQ(picture("music_switch"), "switch_off");

  // The sound switch is the effects' alone.
  ASSERT_TRUE(ui_.click("sound_switch"));
  // Sound is off at this point, yet the music comes back.
  ASSERT_TRUE(ui_.click("music_switch"));
  EXPECT_EQ(audio_.music(), "music");
  EXPECT_TRUE(stored_has("\"music_state\":true"));
  EXPECT_EQ(picture("music_switch"), "switch_on");
}

TEST_F(SetLayerHelperTest, AStoredRecordWithTheMusicOffStartsSilent) {
  // Must be stored before start_app, or the music would already be playing. The record holds this
  // one key and leaves out all others.
  ASSERT_TRUE(store_->set(k_record_key, R"({"music_state":false})"));
  start_app();
  EXPECT_EQ(audio_.music(), "");
  ASSERT_TRUE(world_.load_scene(k_game_scene_name));
  world_.step(2);
  EXPECT_EQ(audio_.music(), "");
  EXPECT_EQ(picture("music_switch"), "switch_off");
}

TEST_F(SetLayerHelperTest, APanelBuiltForAStoredRecordShowsItsSwitches) {
  start_app();
  // Changed after the app starts but before the scene loads, so the panel meets the value while
  // being built and no switch tap is involved.
  Holder::instance(world_)->player_data.sound_state = false;
  ASSERT_TRUE(world_.load_scene(k_game_scene_name));
  world_.step(2);
  EXPECT_EQ(picture("sound_switch"), "switch_off");
  EXPECT_EQ(picture("music_switch"), "switch_on");
  EXPECT_EQ(picture("vibrate_switch"), "switch_on");
}

TEST_F(SetLayerHelperTest, ThePrivacyButtonAsksTheHostForBannerHundred) {
  enter_game();
  open_panel();
  host_.clear();
  ASSERT_TRUE(ui_.click("btn_yin"));
  // Asserted before indexing, since calls()[0] on an empty list would be undefined.
  ASSERT_EQ(host_.calls().size(), 1u);
  EXPECT_EQ(host_.calls()[0].method, "ShowBanner");
  EXPECT_EQ(host_.calls()[0].args, std::vector<std::int32_t>{100});
}

TEST_F(SetLayerHelperTest, OnlyThePartnerChannelKeepsItsTwoButtons) {
  enter_game();
  // A null result means the buttons are gone from the tree, not just hidden.
  EXPECT_EQ(hud().transform().find(std::string(k_card) + "btn_ke"), nullptr);
  EXPECT_EQ(hud().transform().find(std::string(k_card) + "btn_lian"), nullptr);
  EXPECT_FALSE(shown("start_screen/btn_more"));
}

TEST_F(SetLayerHelperTest, ThePartnerChannelsServiceButtonOpensAPanelThatClosesItself) {
  GameConfig config = shipped_config();
  config.is_oppo = true;
  start_app(config);
  ASSERT_TRUE(world_.load_scene(k_game_scene_name));
  world_.step(2);
  EXPECT_TRUE(shown("start_screen/btn_more"));
  open_panel();
  ASSERT_TRUE(ui_.click("btn_ke"));
  // Checked without waiting: this inner panel opens and closes within the click, unlike the
  // sliding settings panel.
  EXPECT_TRUE(shown(std::string(k_content) + "/ke"));
  ASSERT_TRUE(ui_.click("ke_close"));
  EXPECT_FALSE(shown(std::string(k_content) + "/ke"));
  host_.clear();
  ASSERT_TRUE(ui_.click("btn_lian"));
  EXPECT_EQ(host_calls("OppoMoreGame"), 1);
}

}  // namespace
}  // namespace ZandrelSkyvane
