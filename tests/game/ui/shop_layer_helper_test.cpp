/*
 * Runs the skin shop inside the game scene: tests tap cells, page dots, tabs and the video button,
 * then compare the record, the cells' markers and badges, and the arrow on the stage. Most of the
 * timing turns on the stage's ready flag, which is false while one arrow replaces another; cell
 * clicks in that time are dropped. A test that needs special skins or levels calls start_app,
 * edits the record and then enter_scene, so the shop is built from the edited record. The
 * parameterized suites cover rewards that arrive late and stored records whose skin count differs
 * from the game's.
 */
#include "game/ui/shop_layer_helper.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/input.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/arrows/arrow_kinds.hpp"
#include "game/swarm/arrow_papa_controller.hpp"
#include "game/ui/page_view.hpp"
#include "game/ui/stage_helper.hpp"
#include "tests/game/ui/screens_test_world.hpp"

namespace ZandrelSkyvane {
namespace {

constexpr const char* k_record_key = "ZandrelSkyvaneZandrelSkyvane.PlayerData";
constexpr const char* k_group = "screens/shop_layer/content/panel/arrow_group/";

class ShopTest : public ScreensTest {
 protected:
  ShopLayerHelper& shop() { return *widget("screens/shop_layer").get_component<ShopLayerHelper>(); }
  StageHelper& stage() { return *StageHelper::instance(world_); }
  // Pages hold six cells and both levels are named by number, so skin 7 is at "arrow_count/1/7"
  // because 7 / 6 is 1.
  std::string cell(int k) { return std::string(k_group) + "arrow_view/arrow_count/" + std::to_string(k / 6) + "/" + std::to_string(k); }
  bool marker(int k) { return shown(cell(k) + "/choice"); }
  std::string dot(int p) {
    return widget(std::string(k_group) + "arrow_page_count_papa/" + std::to_string(p)).get_component<engine::Image>()->sprite();
  }
  // The kind of arrow on the stage, by its pool template's component.
  template <class Kind>
  bool stage_shows() {
    // Nothing may be on the stage, so the null check comes first and an empty stage counts as not
    // showing the kind.
    engine::Transform* arrow = stage().shown();
    return arrow && arrow->game_object().get_component<Kind>();
  }
  // The 0.6 seconds cover the slide and the first arrow's arrival, after which cell clicks count.
  void open_shop() {
    ASSERT_TRUE(ui_.click("shop"));
    seconds(0.6);
  }
  // Clicks skin k's cell and waits for the stage to settle.
  void pick(int k) {
    ASSERT_TRUE(ui_.click(std::to_string(k / 6) + "/" + std::to_string(k)));
    // A stage change is still running after 0.6 seconds and done by 1.1, so 1.2 leaves a small
    // margin. A shorter wait would make the next pick a dropped click.
    seconds(1.2);
  }
  // After start_app, once the record is as the test wants it.
  void enter_scene() {
    ASSERT_TRUE(world_.load_scene(k_game_scene_name));
    world_.step(3);
  }
  // Cuts the shipped table or pads it with copies of its last skin: 5 keeps the first five, 13
  // adds one copy to the twelve.
  void enter_with_skins(std::size_t count) {
    GameConfig config = shipped_config();
    config.skins.resize(count, config.skins.back());
    start_app(config);
    enter_scene();
  }
  int pages() { return widget(std::string(k_group) + "arrow_view/arrow_count").transform().child_count(); }
  float content_width() {
    return engine::RectTransform::of(widget(std::string(k_group) + "arrow_view/arrow_count")).size().x;
  }
};

// Checks the shipped table: 12 / 6 gives pages 0 and 1, each page has a dot, and the content is
// sized for both.
TEST_F(ShopTest, TwelveSkinsMakeTwoPagesOfSixAndTwoDots) {
  enter_game();
  world_.step(2);
  EXPECT_EQ(pages(), 2);
  EXPECT_EQ(widget(std::string(k_group) + "arrow_view/arrow_count/1").transform().child_count(), 6);
  EXPECT_EQ(widget(std::string(k_group) + "arrow_page_count_papa").transform().child_count(), 2);
  EXPECT_FLOAT_EQ(content_width(), 1766.0f);
  EXPECT_EQ(text_of(cell(5) + "/locked_tips/need_tag/need"), "10");
}

TEST_F(ShopTest, OnlyWholePagesGetCells) {
  // 13 / 6 is 2 with one skin left over, and that skin, number 12, gets neither a page nor a cell.
  enter_with_skins(13);
  EXPECT_EQ(pages(), 2);
  EXPECT_EQ(hud().transform().find(cell(12)), nullptr);
}

// 5 / 6 is 0, so there are no cells and the content has no width. Opening must still put the
// equipped arrow on the stage without logging an error.
TEST_F(ShopTest, FewerThanSixSkinsMakeNoPageAndTheShopStillOpens) {
  enter_with_skins(5);
  EXPECT_EQ(pages(), 0);
  EXPECT_FLOAT_EQ(content_width(), 0.0f);
  open_shop();
  EXPECT_TRUE(stage_shows<FishboneArrow>());
  EXPECT_TRUE(errors_.empty()) << errors_.front();
}

TEST_F(ShopTest, OpeningShowsTheEquippedSkinAndItsMarkerAndCellsWaitForTheStage) {
  start_app();
  // Unlocked and equipped before the scene is built, so the marker and stage must come from the
  // record and not from a click.
  record().unlock_skin(3);
  record().choice_arrow = 3;
  enter_scene();
  ASSERT_TRUE(ui_.click("shop"));
  world_.step(2);
  EXPECT_TRUE(marker(3));
  EXPECT_EQ(dot(0), "page_dot_current");
  EXPECT_FALSE(stage().ready);
  // The click lands on the cell, so ASSERT_TRUE holds; it is the shop that ignores it while the
  // stage is not ready.
  ASSERT_TRUE(ui_.click("0/0"));
  EXPECT_EQ(record().choice_arrow, 3) << "a cell click before the stage is ready is ignored";
  seconds(0.5);
  EXPECT_TRUE(stage().ready);
  EXPECT_TRUE(stage_shows<RedArrow>());
  EXPECT_FALSE(hud().can_start_game);
}

TEST_F(ShopTest, ALockedSkinIsShownAndOffersTheVideoOnlyWhenItIsDue) {
  start_app();
  // Level 2 is enough for skin 1 but not for skin 2, which gives one badge of each kind and a
  // video button for skin 1 alone.
  record().default_model_level = 2;
  enter_scene();
  open_shop();
  EXPECT_EQ(widget(cell(1) + "/locked_tips").get_component<engine::Image>()->sprite(), "lock_badge_ready");
  EXPECT_EQ(widget(cell(2) + "/locked_tips").get_component<engine::Image>()->sprite(), "lock_badge_waiting");
  pick(1);
  EXPECT_TRUE(stage_shows<StickArrow>());
  EXPECT_TRUE(shown(std::string(k_group) + "btn_unlock_arrow"));
  pick(2);
  EXPECT_TRUE(stage_shows<ElemenlArrow>());
  EXPECT_FALSE(shown(std::string(k_group) + "btn_unlock_arrow"));
  // Looking at locked skins changed the stage twice but left the equipped skin as it was.
  EXPECT_EQ(record().choice_arrow, 0);
}

TEST_F(ShopTest, ClickingAnUnlockedSkinEquipsItAndRebuildsTheSwarm) {
  start_app();
  record().unlock_skin(4);
  enter_scene();
  open_shop();
  pick(4);
  EXPECT_EQ(record().choice_arrow, 4);
  EXPECT_NE(stored(k_record_key).find("\"choice_arrow\":4"), std::string::npos);
  EXPECT_TRUE(marker(4));
  EXPECT_FALSE(marker(0));
  // The swarm must be rebuilt from the new kind at once, not on the next run. The child count is
  // asserted first because child(0) needs an arrow to exist.
  engine::Transform& core = *controller().arrow_papa->arrow_core;
  ASSERT_GT(core.child_count(), 0);
  EXPECT_NE(core.child(0).game_object().get_component<OrangeBlueArrow>(), nullptr);
}

TEST_F(ShopTest, AClickWhileTheStageChangesIsIgnored) {
  start_app();
  record().unlock_skin(4);
  record().unlock_skin(5);
  enter_scene();
  open_shop();
  ASSERT_TRUE(ui_.click("0/4"));
  // Only 0.3 seconds in, the change to skin 4 is still running. The click on skin 5 is dropped and
  // not queued: 1.2 seconds later skin 4 is still equipped and shown.
  seconds(0.3);
  ASSERT_TRUE(ui_.click("0/5"));
  seconds(1.2);
  EXPECT_EQ(record().choice_arrow, 4);
  EXPECT_TRUE(stage_shows<OrangeBlueArrow>());
}

TEST_F(ShopTest, APageDotClicksTwiceAndPagesTheView) {
  enter_game();
  open_shop();
  audio_.clear();
  ASSERT_TRUE(ui_.click("arrow_page_count_papa/1"));
  // One tap on a dot sounds two clicks, and both are expected.
  EXPECT_EQ(sounds_played(), (std::vector<std::string>{"click", "click"}));
  EXPECT_EQ(dot(1), "page_dot_current");
  EXPECT_EQ(dot(0), "page_dot_other");
  EXPECT_EQ(shop().arrow_view->current_page(), 1);
}

TEST_F(ShopTest, ADragOnThePagesGlidesToTheNextPage) {
  enter_game();
  open_shop();
  // A drag needs a press, moves over several frames and a release, so the pointer is driven
  // directly instead of through ui_.click.
  auto& input = *world_.services().find<engine::Input>();
  const engine::Vec2 centre =
      engine::RectTransform::of(widget(std::string(k_group) + "arrow_view")).screen_rect().center();
  input.pointer_down(centre.x, centre.y);
  world_.step(1);
  // Six moves of 100 to the left, one a frame, end 600 from the centre, where the pointer is
  // released. The half second after that is for the glide.
  for (int i = 1; i <= 6; ++i) {
    input.pointer_move(centre.x - 100.0f * static_cast<float>(i), centre.y);
    world_.step(1);
  }
  input.pointer_up(centre.x - 600.0f, centre.y);
  seconds(0.5);
  EXPECT_EQ(shop().arrow_view->current_page(), 1);
  EXPECT_EQ(dot(1), "page_dot_current");
}

TEST_F(ShopTest, TheEnemyTabHidesTheStageAndIgnoresCellsUntilTheSkinTabComesBack) {
  start_app();
  record().unlock_skin(4);
  enter_scene();
  open_shop();
  ASSERT_TRUE(ui_.click("btn_enemy_tab"));
  EXPECT_FALSE(stage().game_object().active_self());
  EXPECT_FALSE(shown(std::string(k_group) + "arrow_view"));
  // The cells are hidden and cannot be tapped, so the handler is called directly. Skin 4 is
  // unlocked and would be equipped if the tab were not checked.
  shop().on_click_item(4);
  EXPECT_EQ(record().choice_arrow, 0);
  ASSERT_TRUE(ui_.click("btn_arrow_tab"));
  EXPECT_TRUE(stage().game_object().active_self());
  seconds(1.2);
  EXPECT_TRUE(stage_shows<FishboneArrow>());
}

TEST_F(ShopTest, SkinTabTapsWhileTheStageChangesLeaveOneArrowOnIt) {
  enter_game();
  open_shop();
  // Four taps, seven frames apart, arrive before the earlier change is over. One child at the end
  // means no interrupted change left its arrow behind.
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(ui_.click("btn_arrow_tab"));
    world_.step(7);
  }
  seconds(1.5);
  EXPECT_TRUE(stage().ready);
  EXPECT_EQ(stage().transform().child_count(), 1);
  EXPECT_TRUE(errors_.empty()) << errors_.front();
}

TEST_F(ShopTest, TheVideoUnlocksAndEquipsItsSkinWithAFreshArrowOnTheStage) {
  start_app();
  record().default_model_level = 2;
  enter_scene();
  open_shop();
  pick(1);
  ASSERT_TRUE(ui_.click("btn_unlock_arrow"));
  EXPECT_EQ(custom_events().back(), "观看激励视频 获取新箭矢ID1=1");
  EXPECT_EQ(host_calls("ShowVideo"), 1);
  // Asking for the video grants nothing; the skin stays locked until earn_video delivers the
  // reward.
  EXPECT_FALSE(record().skin_is_unlock(1));

  // Cleared so that front() is the first sound of the reward itself.
  audio_.clear();
  earn_video();
  EXPECT_TRUE(record().skin_is_unlock(1));
  EXPECT_EQ(sounds_played().front(), "unlock");
  EXPECT_EQ(record().choice_arrow, 1);
  EXPECT_TRUE(marker(1));
  EXPECT_FALSE(shown(cell(1) + "/locked_tips"));
  EXPECT_FALSE(shown(std::string(k_group) + "btn_unlock_arrow"));
  EXPECT_FALSE(stage().ready) << "a fresh arrow is on its way to the stage";
  seconds(1.2);
  EXPECT_TRUE(stage_shows<StickArrow>());
}

// What happens between asking for skin 1's video and earning it.
enum class Meanwhile { stage_changes, enemy_tab, no_longer_due, another_skin_inspected };

// One event between request and reward. The flag states whether skin 1 should end up unlocked and
// sets the expected badge and number of unlock sounds.
struct LateRewardCase {
  const char* name;
  Meanwhile meanwhile;
  bool unlocked;
};

class ShopLateReward : public ShopTest, public ::testing::WithParamInterface<LateRewardCase> {};

// Each case asks for skin 1's video, lets one thing change, then delivers the reward. Even where
// the unlock holds, skin 0 stays equipped.
TEST_P(ShopLateReward, UnlocksOnlyTheSkinAskedForAndEquipsNothingElse) {
  start_app();
  record().default_model_level = 2;
  enter_scene();
  open_shop();
  pick(1);
  ASSERT_TRUE(ui_.click("btn_unlock_arrow"));
  switch (GetParam().meanwhile) {
    case Meanwhile::stage_changes: ASSERT_TRUE(ui_.click("btn_arrow_tab")); break;
    case Meanwhile::enemy_tab: ASSERT_TRUE(ui_.click("btn_enemy_tab")); break;
    case Meanwhile::no_longer_due: record().default_model_level = 0; break;
    case Meanwhile::another_skin_inspected:
      // Level 6 is high enough for skin 3 as well, and skin 3 is now on the stage. The reward must
      // still go to skin 1, the skin it was asked for.
      record().default_model_level = 6;
      pick(3);
      break;
  }
  audio_.clear();
  earn_video();
  EXPECT_EQ(record().skin_is_unlock(1), GetParam().unlocked);
  const std::vector<std::string> sounds = sounds_played();
  // Counted instead of compared as a list, so that other sounds do not matter.
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "unlock"), GetParam().unlocked ? 1 : 0);
  EXPECT_EQ(widget(cell(1) + "/locked_tips").active_self(), !GetParam().unlocked);
  EXPECT_FALSE(record().skin_is_unlock(3));
  EXPECT_EQ(record().choice_arrow, 0) << "equipped only from a ready stage showing the skin";
}

// A busy stage or another inspected skin does not cost the player the reward; leaving for the
// enemy tab or dropping below the needed level does. The lambda puts each case's name into the
// test name.
INSTANTIATE_TEST_SUITE_P(Cases, ShopLateReward,
                         ::testing::Values(LateRewardCase{"StageChanges", Meanwhile::stage_changes, true},
                                           LateRewardCase{"EnemyTab", Meanwhile::enemy_tab, false},
                                           LateRewardCase{"NoLongerDue", Meanwhile::no_longer_due, false},
                                           LateRewardCase{"AnotherSkinInspected", Meanwhile::another_skin_inspected,
                                                          true}),
                         [](const ::testing::TestParamInfo<LateRewardCase>& p) { return std::string(p.param.name); });

// A record kept from a game with another skin table: every unlocked entry, the last one equipped.
class ShopStoredSkins : public ShopTest, public ::testing::WithParamInterface<int> {
 protected:
  // Must run before start_app. The last skin is equipped, so a count of 2 gives "choice_arrow":1
  // and two entries; the count must be at least 1, or the choice would be -1.
  void store_record_with_skins(int count) {
    std::string skins;
    for (int k = 0; k < count; ++k)
      skins += std::string(k ? "," : "") + R"({"unlock_type":"video","unlock":true,"unlock_need":0})";
    const std::string record = R"({"choice_arrow":)" + std::to_string(count - 1) + R"(,"skins":[)" + skins + "]}";
    ASSERT_TRUE(store_->set(k_record_key, record));
  }
};

// The game has 12 skins. With 7 stored, skin 11 is added locked and picking it leaves skin 6
// equipped; with 20 stored, skin 11 is kept unlocked and gets equipped in place of 19, which the
// game does not have.
TEST_P(ShopStoredSkins, EveryCellOfTheGamesSkinsWorksAndTheRecordIsFittedInOneLogLine) {
  const int stored_skins = GetParam();
  store_record_with_skins(stored_skins);
  start_app();
  enter_scene();
  open_shop();
  EXPECT_EQ(pages(), 2);
  ASSERT_EQ(record().skins.size(), 12u);
  // Cell 11 is on page 1, so the view has to turn there before the cell can be tapped.
  ASSERT_TRUE(ui_.click("arrow_page_count_papa/1"));
  seconds(0.5);
  pick(11);
  EXPECT_TRUE(stage_shows<BaguetteArrow>());
  // A skin the record lacked starts locked; one it had keeps what the record says.
  const bool had_it = stored_skins > 11;
  EXPECT_EQ(record().skin_is_unlock(11), had_it);
  EXPECT_EQ(record().choice_arrow, had_it ? 11 : stored_skins - 1);
  // The extra time would let a message repeated by later frames or saves show up; exactly one is
  // allowed.
  seconds(2.0);
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("(skins"), std::string::npos) << errors_[0];
}

// 1 and 7 are shorter than the game's table and end on different pages; 20 is longer.
INSTANTIATE_TEST_SUITE_P(Counts, ShopStoredSkins, ::testing::Values(1, 7, 20));

TEST_F(ShopTest, HoldingATurnButtonTurnsTheStageOneDegreeAFrame) {
  enter_game();
  open_shop();
  seconds(0.2);
  // Turning is ignored during a stage change, so the ten frames are counted from a ready stage.
  ASSERT_TRUE(stage().ready);
  auto& input = *world_.services().find<engine::Input>();
  const engine::Vec2 left =
      engine::RectTransform::of(widget(std::string(k_group) + "btn_left")).screen_rect().center();
  const float before = stage().transform().local_euler_angles().y;
  input.pointer_down(left.x, left.y);
  world_.step(10);
  EXPECT_NEAR(stage().transform().local_euler_angles().y, before + 10.0f, 1e-3f);
  // The pointer is still down here, so leaving the button is enough to stop the turn; the angle
  // stays at ten degrees over ten more frames.
  input.pointer_move(left.x + 400.0f, left.y);  // off the button: it stops
  world_.step(10);
  EXPECT_NEAR(stage().transform().local_euler_angles().y, before + 10.0f, 1e-3f);
  input.pointer_up(left.x + 400.0f, left.y);
  world_.step(1);
}

TEST_F(ShopTest, AStageChangeRunsOnRealTimeAndIgnoresTheTurnMeanwhile) {
  enter_game();
  open_shop();
  seconds(0.2);
  // With scaled time stopped, a change timed by it would never end.
  world_.set_time_scale(0.0f);
  // Set directly, in place of a held turn button, so that a turn is pending when the change
  // begins.
  stage().offset = 1.0f;
  ASSERT_TRUE(ui_.click("btn_arrow_tab"));
  EXPECT_FALSE(stage().ready);
  seconds(0.6);
  EXPECT_FALSE(stage().ready);
  // The new arrow is already in its place at 0.6 seconds while ready is still false, so the
  // arrow's position does not tell whether clicks count.
  EXPECT_EQ(stage().shown()->local_position(), engine::Vec3{0.0f});
  seconds(0.5);
  EXPECT_TRUE(stage().ready);
}

TEST_F(ShopTest, ClosingTheShopAllowsTheStartAgain) {
  enter_game();
  open_shop();
  ASSERT_TRUE(ui_.click("shop_close"));
  seconds(0.5);
  EXPECT_TRUE(hud().can_start_game);
  EXPECT_FALSE(shown("screens/shop_layer/content"));
}

}  // namespace
}  // namespace ZandrelSkyvane
