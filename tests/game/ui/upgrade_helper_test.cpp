/*
 * Checks the two upgrade buttons of the start screen, one for arrows and one for coins, from what
 * they show to what a tap does. A button is paid with coins when there are enough, otherwise with
 * a video while its offer lasts, and otherwise it is unavailable. Tests set coins, levels or
 * offers directly and then call refresh, since the buttons do not follow such edits by themselves;
 * a tap or an earned video updates them unaided. The animator's state sums up which of the two
 * buttons can be used.
 */
#include "game/ui/upgrade_helper.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/image.hpp"
#include "game/swarm/arrow_papa_controller.hpp"
#include "game/ui/upgrade_particle_helper.hpp"
#include "tests/game/ui/screens_test_world.hpp"

namespace ZandrelSkyvane {
namespace {

constexpr const char* k_arrow = "start_screen/btn_arrow/pulse/upgrade_arrow";
constexpr const char* k_coin = "start_screen/btn_coin/pulse/upgrade_coin";

// What one button shows after a refresh.
struct Look {
  std::string face;
  bool price_shown;
  bool free_shown;
  std::string price;
  // The defaulted comparison lets one EXPECT_EQ check the whole face of a button, so a wrong badge
  // next to a right price still fails.
  friend bool operator==(const Look&, const Look&) = default;
};

// GoogleTest finds this by argument-dependent lookup and prints readable fields on a mismatch
// instead of raw bytes.
void PrintTo(const Look& l, std::ostream* os) {
  *os << "{" << l.face << ", price " << (l.price_shown ? "shown " : "hidden ") << l.price << ", free "
      << (l.free_shown ? "shown" : "hidden") << "}";
}

class UpgradeHelperTest : public ScreensTest {
 protected:
  // The price text is read even when the price is hidden, so a button offering the video still
  // reports what it would cost.
  Look look(const std::string& button) {
    return {widget(button).get_component<engine::Image>()->sprite(), shown(button + "/price"),
            shown(button + "/free"), text_of(button + "/price/consume")};
  }
  std::string availability() { return hud().game_object().get_component<engine::Animator>()->current_state(); }
  void refresh() {
    hud().arrow->update_self();
    hud().coin->update_self();
  }
  int effects() { return static_cast<int>(world_.find_objects_of_type<UpgradeParticleHelper>().size()); }
  // Finds the tip by name, so it tells whether one is up, not how many.
  int tips_up() { return hud().transform().find("tips") ? 1 : 0; }
  int arrows() { return controller().arrow_papa->we_have_arrow_number(); }
};

TEST_F(UpgradeHelperTest, AButtonPricesTheNextLevelFromTheTable) {
  enter_game();
  // More than the highest price below, so coins suffice at each level tried.
  record().coin = 1'000'000;
  // The first element is spelled as a pair so the list's type can be deduced. From level 10 to 11
  // the price rises by 5000, and nine more such steps give 17500 + 9 * 5000 = 62500 at level 20.
  for (auto [level, price] : {std::pair{1, "150"}, {10, "12500"}, {11, "17500"}, {20, "62500"}}) {
    record().coin_increase = level;
    refresh();
    EXPECT_EQ(text_of(std::string(k_coin) + "/level"), std::to_string(level));
    EXPECT_EQ(look(k_coin).price, price) << "level " << level;
  }
}

// Coins and the arrow's video offer go in; the arrow button's look and the animator state for both
// buttons come out.
struct StateCase {
  const char* name;
  std::int32_t coins;
  bool offered;
  Look arrow;
  const char* availability;
};

class ButtonStates : public UpgradeHelperTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(ButtonStates, ShowWhatTheCoinsAndTheVideoOfferAllow) {
  const StateCase& c = GetParam();
  enter_game();
  record().coin = c.coins;
  // Set after enter_game so that the case decides the offers. With the coin button's offer off,
  // that button depends on coins alone.
  hud().arrow_video_time = c.offered;
  hud().coin_video_time = false;
  refresh();
  EXPECT_EQ(look(k_arrow), c.arrow);
  EXPECT_EQ(availability(), c.availability);
}

// The arrow button alone has the video offer: the coin button is for coins or unavailable.
INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonStates,
    ::testing::Values(StateCase{"ForCoins", 150, true, {"upgrade_face_on", true, false, "150"}, "UpgradeAnimationTwo"},
                      StateCase{"ForAVideo", 149, true, {"upgrade_face_on", false, true, "150"}, "UpgradeAnimationArrow"},
                      StateCase{"Unavailable", 149, false, {"upgrade_face_off", true, false, "150"}, "UpgradeAnimationNon"}),
    [](const ::testing::TestParamInfo<StateCase>& p) { return std::string(p.param.name); });

// The first record's 150 coins pay for exactly one level. That leaves 0, too little for either
// button, and both turn to the video while the animator state stays the same.
TEST_F(UpgradeHelperTest, AFirstRecordBuysOneLevelThenBothButtonsOfferTheVideo) {
  enter_game();
  EXPECT_EQ(look(k_arrow), (Look{"upgrade_face_on", true, false, "150"}));
  EXPECT_EQ(look(k_coin), (Look{"upgrade_face_on", true, false, "150"}));
  EXPECT_EQ(availability(), "UpgradeAnimationTwo");
  const int before = arrows();
  audio_.clear();

  ASSERT_TRUE(ui_.click("upgrade_arrow"));
  EXPECT_EQ(sounds_played(), (std::vector<std::string>{"click", "upgrade"}));
  EXPECT_EQ(record().coin, 0);
  EXPECT_EQ(record().arrow_increase, 2);
  // The bought level adds an arrow to the swarm straight away.
  EXPECT_EQ(arrows(), before + 1);
  EXPECT_EQ(text_of(std::string(k_arrow) + "/level"), "2");
  EXPECT_EQ(look(k_arrow), (Look{"upgrade_face_on", false, true, "500"}));
  EXPECT_EQ(look(k_coin), (Look{"upgrade_face_on", false, true, "150"}));
  EXPECT_EQ(availability(), "UpgradeAnimationTwo");
  EXPECT_EQ(host_calls("ShowVideo"), 0);
  // The effect is looked for after one more frame.
  world_.step(1);
  EXPECT_EQ(effects(), 1);
}

TEST_F(UpgradeHelperTest, TheUpgradeEffectLastsTwoAndAHalfSecondsOfRealTime) {
  enter_game();
  ASSERT_TRUE(ui_.click("upgrade_coin"));
  // At quarter speed, 2.6 real seconds are 0.65 scaled ones, so an effect timed by scaled time
  // would still be there at the last check.
  world_.set_time_scale(0.25f);
  seconds(2.4);
  EXPECT_EQ(effects(), 1);
  seconds(0.2);
  EXPECT_EQ(effects(), 0);
}

TEST_F(UpgradeHelperTest, AVideoUpgradeIsAskedForWhenCoinsAreShortAndGrantedOnlyByTheReward) {
  enter_game();
  // Both buttons cost 150 at level 1, so 100 coins send both taps to the video. Neither tap may
  // spend coins or raise a level.
  record().coin = 100;
  refresh();
  ASSERT_TRUE(ui_.click("upgrade_coin"));
  EXPECT_EQ(custom_events().back(), "观看激励视频 升级金币=1");
  ASSERT_TRUE(ui_.click("upgrade_arrow"));
  EXPECT_EQ(custom_events().back(), "观看激励视频 升级箭矢=1");
  EXPECT_EQ(host_calls("ShowVideo"), 2);
  EXPECT_EQ(record().arrow_increase, 1);
  EXPECT_EQ(record().coin, 100);

  // The bridge keeps the latest request: the arrow's.
  earn_video();
  EXPECT_EQ(record().arrow_increase, 2);
  EXPECT_EQ(record().coin_increase, 1);
  EXPECT_EQ(record().coin, 100);
  EXPECT_FALSE(hud().arrow_video_time);
  EXPECT_TRUE(hud().coin_video_time);
  // Used up and still short: the button says so, with the next level's price, and no free badge.
  EXPECT_EQ(look(k_arrow), (Look{"upgrade_face_off", true, false, "500"}));
  // The arrow's offer is spent and the coin button's is not, so the coin button alone is usable.
  EXPECT_EQ(availability(), "UpgradeAnimationCoin");
}

TEST_F(UpgradeHelperTest, AUsedUpVideoOfferOnlyShowsTheTipUntilTheNextRunStarts) {
  enter_game();
  record().coin = 0;
  refresh();
  ASSERT_TRUE(ui_.click("upgrade_arrow"));
  earn_video();
  audio_.clear();
  ASSERT_TRUE(ui_.click("upgrade_arrow"));
  // No upgrade sound and no second ShowVideo: the count of 1 below is the request already
  // rewarded.
  EXPECT_EQ(sounds_played(), std::vector<std::string>{"click"});
  EXPECT_EQ(host_calls("ShowVideo"), 1);
  EXPECT_EQ(tips_up(), 1);
  // The two checks, at 1.4 and 1.6 seconds, bracket the moment the tip goes away.
  seconds(1.4);
  EXPECT_EQ(tips_up(), 1);
  seconds(0.2);
  EXPECT_EQ(tips_up(), 0);

  // The start renews the offer at once, but the animator shows neither button as usable until
  // show_ui brings the start screen back.
  ASSERT_TRUE(ui_.click("btn_start"));
  EXPECT_TRUE(hud().arrow_video_time);
  EXPECT_EQ(availability(), "UpgradeAnimationNon");
  hud().show_ui();
  seconds(0.6);
  EXPECT_EQ(look(k_arrow), (Look{"upgrade_face_on", false, true, "500"}));
  EXPECT_EQ(availability(), "UpgradeAnimationTwo");
}

}  // namespace
}  // namespace ZandrelSkyvane
