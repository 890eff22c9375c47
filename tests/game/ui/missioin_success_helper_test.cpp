/*
 * Plays runs to a win and checks the success screen that follows: the reward it shows and pays,
 * the video that triples it, the interstitials, the analytics and the move to the next level. A
 * win advances and saves the level as the run ends, the screen opens after the celebration, a
 * button or an earned video pays the coins, and closing the screen loads the next map. The tests
 * therefore depend on order: win() stops as soon as the screen is up, win_and_settle() waits one
 * more second for the buttons, and about three seconds after a reward the screen has gone.
 */
#include "game/ui/missioin_success_helper.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/ui/rect_transform.hpp"
#include "tests/game/ui/screens_test_world.hpp"

namespace ZandrelSkyvane {
namespace {

class MissioinSuccessHelperTest : public ScreensTest {
 protected:
  engine::Vec3 position_of(const std::string& path) {
    engine::GameObject& object = widget(path);
    // A rect transform is brought up to date first, so that the position read next reflects the
    // current layout.
    if (const auto* rt = object.get_component<engine::RectTransform>()) rt->sync();
    return object.transform().position();
  }
  // Every coin in flight is nearer the first object than the second.
  bool coins_nearer(const std::string& from, const std::string& other) {
    const engine::Vec3 a = position_of(from);
    const engine::Vec3 b = position_of(other);
    engine::Transform& fly = widget(k_coin_fly_name).transform();
    for (int i = 0; i < fly.child_count(); ++i) {
      const engine::Vec3 p = fly.child(i).position();
      // A coin at equal distance from both counts as a failure, so the answer is true only for a
      // clear lead.
      if (glm::length(p - a) >= glm::length(p - b)) return false;
    }
    // With no coins in flight the loop proves nothing, so that case is reported as false.
    return fly.child_count() > 0;
  }
};

// One win and the two amounts its screen should show. The product is cut to a whole number before
// it is tripled: 1.5 times 3 is 4.5, which pays 4, and the tripled amount is 12 rather than 13.
struct RewardCase {
  float magnification;
  std::int32_t residual;
  std::string plain;
  std::string tripled;
  float time_scale;  // the counter's pulses and the wait before the screen leaves count real time
};

class SuccessReward : public MissioinSuccessHelperTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(SuccessReward, ShowsTheTruncatedProductAndPaysItOnThePlainButton) {
  const RewardCase& c = GetParam();
  enter_game();
  // Read before the win, so the sum checked after the tap also proves that winning alone adds no
  // coins.
  const std::int32_t before = record().coin;
  win_and_settle(c.magnification, c.residual);
  EXPECT_EQ(text_of("screens/success_layer/panel/item/def/default_get_text"), c.plain);
  EXPECT_EQ(text_of("screens/success_layer/panel/doub/double_get_text"), c.tripled);

  world_.set_time_scale(c.time_scale);
  audio_.clear();
  ASSERT_TRUE(ui_.click("def"));
  EXPECT_EQ(sounds_played(), std::vector<std::string>{"obtainCoin"});  // the credit's, no click
  // The record is credited by the tap itself, while the coins are still on their way to the
  // counter.
  EXPECT_EQ(record().coin, before + std::stoi(c.plain));
  EXPECT_EQ(pulse_frames(59), k_five_pulse_frames);
  // After 59 frames the screen is still in, and the next frame starts it leaving: one second of
  // real time after the tap, at each time scale.
  EXPECT_EQ(hud().success_layer->current_state(), "SuccessLayerInClip");
  world_.step(1);
  EXPECT_EQ(hud().success_layer->current_state(), "SuccessLayerOutClip");
  // The wait is divided by the scale so that each case gets the same three seconds of game time: 6
  // s of frames at half speed, 1.5 s at double.
  seconds(3.0 / c.time_scale);
  EXPECT_FALSE(shown("screens/success_layer"));
  EXPECT_EQ(text_of("top_bar/coin_bar/coin_text"), std::to_string(before + std::stoi(c.plain)));
}

// Tests are named by the plain amount alone, so a new case needs an amount not already listed.
INSTANTIATE_TEST_SUITE_P(Cases, SuccessReward,
                         ::testing::Values(RewardCase{1.2f, 25, "30", "90", 1.0f}, RewardCase{1.5f, 3, "4", "12", 0.5f},
                                           RewardCase{5.0f, 0, "0", "0", 1.0f}, RewardCase{1.0f, 17, "17", "51", 2.0f},
                                           // Where a product in doubles would truncate one lower.
                                           RewardCase{4.6f, 5, "23", "69", 1.0f}, RewardCase{1.4f, 5, "7", "21", 1.0f}),
                         [](const ::testing::TestParamInfo<RewardCase>& p) { return "Pays" + p.param.plain; });

TEST_F(MissioinSuccessHelperTest, PlainRewardFliesThirtyFiveCoinsToTheCounterAndTheCounterEndsOnTheBalance) {
  enter_game();
  win_and_settle(2.0f, 40);
  const std::int32_t before = record().coin;
  ASSERT_TRUE(ui_.click("def"));
  EXPECT_TRUE(coins_nearer("screens/success_layer/panel/item/def", "screens/success_layer/panel/doub"));
  world_.step(1);
  EXPECT_GT(flying_coins(), 0);
  // The peak is tracked because coins leave the layer as they land; more than five at one moment
  // shows that they overlap in the air rather than fly one by one.
  int most = 0;
  for (int frame = 0; frame < 180; ++frame) {
    most = std::max(most, flying_coins());
    world_.step(1);
  }
  EXPECT_GT(most, 5);
  EXPECT_EQ(flying_coins(), 0);
  EXPECT_EQ(record().coin, before + 80);
  EXPECT_EQ(text_of("top_bar/coin_bar/coin_text"), std::to_string(before + 80));
}

TEST_F(MissioinSuccessHelperTest, TripledRewardIsPaidOnlyWhenTheVideoIsEarnedAndOnlyOnce) {
  enter_game();
  win_and_settle(1.2f, 25);
  const std::int32_t before = record().coin;
  audio_.clear();
  ASSERT_TRUE(ui_.click("doub"));
  EXPECT_EQ(sounds_played(), std::vector<std::string>{});
  EXPECT_EQ(host_calls("ShowVideo"), 1);
  // The coins leave the button when the video is asked for, although nothing is paid until it is
  // earned.
  EXPECT_TRUE(coins_nearer("screens/success_layer/panel/doub", "screens/success_layer/panel/item/def"));
  ASSERT_TRUE(ui_.click("doub"));
  EXPECT_EQ(host_calls("ShowVideo"), 2);
  // Half a second with two asks pending and no video earned must neither pay nor close the screen.
  seconds(0.5);
  EXPECT_EQ(record().coin, before);
  EXPECT_TRUE(shown("screens/success_layer"));

  earn_video();
  EXPECT_EQ(record().coin, before + 90);
  // Counting stops on the last pulse, at frame 52, so the second video and the plain tap below
  // still find the screen up.
  EXPECT_EQ(pulse_frames(52), k_five_pulse_frames);
  earn_video();
  // The button still takes the press, but the reward has been settled by the video, so the balance
  // must not move.
  ASSERT_TRUE(ui_.click("def"));
  EXPECT_EQ(record().coin, before + 90);
  seconds(3.0);
  EXPECT_FALSE(shown("screens/success_layer"));
  EXPECT_EQ(record().coin, before + 90);
}

TEST_F(MissioinSuccessHelperTest, AVideoEarnedAfterThePlainRewardWasTakenPaysNothingMore) {
  enter_game();
  win_and_settle(1.2f, 25);
  const std::int32_t before = record().coin;
  ASSERT_TRUE(ui_.click("doub"));
  // Taking the plain 30 settles this screen, so the video asked for just before is worth nothing,
  // whether it is earned at once or after the screen has closed.
  ASSERT_TRUE(ui_.click("def"));
  earn_video();
  EXPECT_EQ(record().coin, before + 30);
  seconds(3.0);
  earn_video();
  EXPECT_EQ(record().coin, before + 30);
}

TEST_F(MissioinSuccessHelperTest, AVideoAskedOnOneScreenCannotPayOnTheNextOne) {
  enter_game();
  win_and_settle(1.2f, 25);
  ASSERT_TRUE(ui_.click("doub"));
  ASSERT_TRUE(ui_.click("def"));
  seconds(3.0);
  win_and_settle(2.0f, 10);
  // Read after the second win, so the 30 paid on the first screen is already included and any
  // change comes from the stale video.
  const std::int32_t before = record().coin;
  earn_video();
  EXPECT_EQ(record().coin, before);
  EXPECT_TRUE(shown("screens/success_layer"));
}

// The parameter is which opening of the screen is tested: 1 skips the loop and tests the first,
// while 2 wins and closes one screen before it.
class SuccessOpening : public MissioinSuccessHelperTest, public ::testing::WithParamInterface<int> {};

// A later screen starts with the buttons the last one hid on its way out.
TEST_P(SuccessOpening, RewardButtonsCannotBeTappedBeforeTheyHavePoppedIn) {
  enter_game();
  for (int earlier = 1; earlier < GetParam(); ++earlier) {
    win_and_settle(1.2f, 25);
    ASSERT_TRUE(ui_.click("def"));
    seconds(3.0);
    ASSERT_FALSE(shown("screens/success_layer"));
  }
  // win() is used instead of win_and_settle(), whose extra second would take the test past the
  // time when the buttons must refuse a tap.
  win(1.2f, 25);
  world_.step(1);  // the animators pose the screen in its first frame
  EXPECT_FALSE(ui_.click("def"));
  EXPECT_FALSE(ui_.click("doub"));
  seconds(1.0);
  EXPECT_TRUE(ui_.click("doub"));
}

INSTANTIATE_TEST_SUITE_P(Openings, SuccessOpening, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& p) { return "Opening" + std::to_string(p.param); });

TEST_F(MissioinSuccessHelperTest, ALevelAndARewardAtTheLimitStayThereInsteadOfWrapping) {
  constexpr std::int32_t k_most = std::numeric_limits<std::int32_t>::max();
  enter_game();
  record().default_model_level = k_most;
  record().coin = k_most - 5;
  // The product is about 107 billion, far beyond 32 bits, so the plain amount stops at the limit
  // and tripling it must stop there too. Only 5 more coins fit in the balance.
  win_and_settle(100.0f, k_most / 2);
  EXPECT_EQ(text_of("screens/success_layer/panel/item/def/default_get_text"), std::to_string(k_most));
  EXPECT_EQ(text_of("screens/success_layer/panel/doub/double_get_text"), std::to_string(k_most));
  EXPECT_EQ(record().default_model_level, k_most);
  ASSERT_TRUE(ui_.click("def"));
  EXPECT_EQ(record().coin, k_most);
  seconds(3.0);
  // The label normally shows the level plus one, and that sum has to stop at the limit as well.
  EXPECT_EQ(text_of("top_bar/level_bar/level_text"), std::to_string(k_most));
}

TEST_F(MissioinSuccessHelperTest, ReportsTheWonLevelAndTheVideoAsk) {
  enter_game();
  record().default_model_level = 6;
  record().realy_level = 4;
  // Dropped here so that the list compared below starts with this run and leaves out what entering
  // the game reported.
  analytics_.clear();
  win_and_settle(1.2f, 25);
  ASSERT_TRUE(ui_.click("doub"));
  // The run's own reports come first: it set off, was won on a x1.2 podium, and level 8 is next.
  std::vector<AnalyticsEvent> expected = {{"mission_begin", {"7"}, {}},
                                          {"mission_completed", {"7"}, {}},
                                          {"custom", {"Map_4"}, {{"完成", "1"}}},
                                          {"custom", {"关卡8"}, {{"奖励倍数", "1.2"}}},
                                          {"custom", {"观看激励视频"}, {{"结算三倍领取", "1"}}}};
  EXPECT_EQ(analytics_.events(), expected);
}

// The map number goes up by one while the result stays below all: with 50, map 48 leads to 49, but
// 49 leads to a random draw.
struct AdvanceCase {
  std::int32_t all;
  std::int32_t realy_before;
  std::int32_t realy_after;  // -1: a draw from 20 to 49
};

class SuccessAdvance : public MissioinSuccessHelperTest, public ::testing::WithParamInterface<AdvanceCase> {};

TEST_P(SuccessAdvance, AdvancesTheLevelSavesItAndLoadsTheNextMapOnClose) {
  const AdvanceCase& c = GetParam();
  enter_game();
  // Set after the game is entered and before the win, because the next map is chosen when the run
  // ends.
  Holder::instance(world_)->all_ = c.all;
  record().default_model_level = 12;
  record().realy_level = c.realy_before;
  win_and_settle(1.0f, 1);
  EXPECT_EQ(record().default_model_level, 13);
  if (c.realy_after >= 0) {
    EXPECT_EQ(record().realy_level, c.realy_after);
  } else {
    EXPECT_GE(record().realy_level, 20);
    EXPECT_LE(record().realy_level, 49);
  }
  // Storage is read before any reward button is tapped: the new level must already be saved, so
  // leaving the game on this screen does not lose it.
  const std::string saved = stored("ZandrelSkyvaneZandrelSkyvane.PlayerData");
  EXPECT_NE(saved.find("\"default_model_level\":13"), std::string::npos) << saved;
  EXPECT_NE(saved.find("\"realy_level\":" + std::to_string(record().realy_level)), std::string::npos) << saved;

  ASSERT_TRUE(ui_.click("def"));
  seconds(3.0);
  // The map is swapped only as the screen closes, and its entry report is the last event sent.
  EXPECT_EQ(current_map(), "map_" + std::to_string(record().realy_level));
  EXPECT_EQ(custom_events().back(), "Map_" + std::to_string(record().realy_level) + " 进入=1");
  EXPECT_EQ(text_of("top_bar/level_bar/level_text"), "14");
  EXPECT_TRUE(hud().can_start_game);
  EXPECT_TRUE(shown("start_screen/btn_start"));
  EXPECT_TRUE(errors_.empty()) << errors_.front();
}

INSTANTIATE_TEST_SUITE_P(Cases, SuccessAdvance,
                         ::testing::Values(AdvanceCase{50, 3, 4}, AdvanceCase{50, 48, 49}, AdvanceCase{50, 49, -1},
                                           AdvanceCase{30, 29, -1}),
                         [](const ::testing::TestParamInfo<AdvanceCase>& p) {
                           return "Limit" + std::to_string(p.param.all) + "From" + std::to_string(p.param.realy_before);
                         });

TEST_F(MissioinSuccessHelperTest, RedrawsCoverTwentyToFortyNineOnly) {
  enter_game();
  std::vector<bool> seen(50, false);
  for (int i = 0; i < 200; ++i) {
    // Put back to 49 before each win to force a new draw. Otherwise a draw of 25 would simply step
    // to 26 on the next win.
    record().realy_level = 49;
    win(1.0f, 0);
    const std::int32_t n = record().realy_level;
    ASSERT_GE(n, 20);
    ASSERT_LE(n, 49);
    seen[static_cast<std::size_t>(n)] = true;
    // The screen is hidden by hand, because win() takes an active screen as a sign that the
    // celebration is over and would return without stepping a frame.
    hud().success_layer->game_object().set_active(false);
  }
  EXPECT_TRUE(seen[20]);
  EXPECT_TRUE(seen[49]);
}

// join_game_num is the count before the win. Even counts ask for an interstitial, odd ones do not,
// and remove suppresses it for either.
struct InterstitialCase {
  std::int32_t join_game_num;
  bool remove;
  int asks;
};

class SuccessInterstitial : public MissioinSuccessHelperTest,
                            public ::testing::WithParamInterface<InterstitialCase> {};

TEST_P(SuccessInterstitial, AsksOnEvenWinsUnlessAdsAreRemovedAndCountsTheScreen) {
  const InterstitialCase& c = GetParam();
  enter_game();
  Holder::instance(world_)->join_game_num = c.join_game_num;
  record().remove = c.remove;
  win(1.0f, 1);
  EXPECT_EQ(host_calls("ShowChaPing"), c.asks);
  // The count is still the old one when the screen opens and goes up during the following second,
  // so the ask is decided on the number of earlier screens.
  EXPECT_EQ(Holder::instance(world_)->join_game_num, c.join_game_num);
  seconds(1.0);
  EXPECT_EQ(Holder::instance(world_)->join_game_num, c.join_game_num + 1);
  EXPECT_TRUE(Holder::instance(world_)->show);
}

INSTANTIATE_TEST_SUITE_P(Cases, SuccessInterstitial,
                         ::testing::Values(InterstitialCase{0, false, 1}, InterstitialCase{1, false, 0},
                                           InterstitialCase{2, false, 1}, InterstitialCase{3, false, 0},
                                           InterstitialCase{0, true, 0}, InterstitialCase{2, true, 0}),
                         [](const ::testing::TestParamInfo<InterstitialCase>& p) {
                           return "Won" + std::to_string(p.param.join_game_num) + (p.param.remove ? "AdFree" : "");
                         });

TEST_F(MissioinSuccessHelperTest, InterstitialsComeOnTheFirstWinAndEverySecondOneAfter) {
  enter_game();
  std::vector<int> asks;
  for (int win_number = 0; win_number < 5; ++win_number) {
    // The host log keeps growing across the five wins, so each win is measured by the difference.
    const int before = host_calls("ShowChaPing");
    win_and_settle(1.0f, 1);
    asks.push_back(host_calls("ShowChaPing") - before);
    ASSERT_TRUE(ui_.click("def"));
    seconds(3.0);
  }
  EXPECT_EQ(asks, (std::vector<int>{1, 0, 1, 0, 1}));
}

TEST_F(MissioinSuccessHelperTest, ASecondEndOfTheSameRunOpensNothingAndPaysNothing) {
  enter_game();
  win_and_settle(1.0f, 10);
  const std::int32_t level = record().default_model_level;
  // The run is already over, so both calls must be ignored: the first would otherwise advance the
  // level again and the second would open the failed screen over this one.
  run_of(world_).end(RunEnd::podium);
  run_of(world_).end(RunEnd::enemy);
  EXPECT_EQ(record().default_model_level, level);
  EXPECT_FALSE(shown("screens/failed_layer"));
}

}  // namespace
}  // namespace ZandrelSkyvane
