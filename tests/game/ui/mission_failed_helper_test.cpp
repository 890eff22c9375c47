/*
 * Loses runs and checks the failed screen: a loss is reported once when the screen has come in,
 * and restart reloads the same map without touching the level. The screen opens as the run stops,
 * takes presses only once it is in, and sends the map's entry report when it closes.
 */
#include "game/ui/mission_failed_helper.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/game/ui/screens_test_world.hpp"
#include "tests/support/run_control.hpp"

namespace ZandrelSkyvane {
namespace {

class MissionFailedHelperTest : public ScreensTest {
 protected:
  // Counts the debug lines that read exactly "failed", which the screen writes once each time it
  // comes in.
  int failed_lines() const { return static_cast<int>(std::count(debug_.begin(), debug_.end(), "failed")); }
};

TEST_F(MissionFailedHelperTest, ReportsTheLossOnceInAndRestartReloadsTheSameMap) {
  enter_game();
  record().default_model_level = 8;
  record().realy_level = 3;
  // Entering the game loaded a map before the record was changed, so map 3 has to be loaded here.
  controller().init_map();
  seconds(0.2);
  analytics_.clear();

  fly(world_);
  stop_flying(world_);  // opens the failed screen
  EXPECT_TRUE(shown("screens/failed_layer"));
  seconds(0.6);
  EXPECT_EQ(failed_lines(), 1);
  EXPECT_EQ(custom_events(), std::vector<std::string>{"Map_3 失败=1"});

  audio_.clear();
  ASSERT_TRUE(ui_.click("btn_restart"));
  EXPECT_EQ(sounds_played(), std::vector<std::string>{});
  seconds(1.0);
  EXPECT_FALSE(shown("screens/failed_layer"));
  EXPECT_EQ(custom_events(), (std::vector<std::string>{"Map_3 失败=1", "Map_3 进入=1"}));
  EXPECT_EQ(current_map(), "map_3");
  EXPECT_EQ(record().default_model_level, 8);
  EXPECT_EQ(record().realy_level, 3);
  EXPECT_EQ(text_of("top_bar/level_bar/level_text"), "9");
  EXPECT_TRUE(hud().can_start_game);
  EXPECT_TRUE(shown("start_screen/btn_start"));
  EXPECT_TRUE(errors_.empty()) << errors_.front();
}

TEST_F(MissionFailedHelperTest, RestartIsIgnoredUntilTheScreenIsInAndAfterTheFirstTap) {
  enter_game();
  fly(world_);
  stop_flying(world_);
  world_.step(2);
  EXPECT_FALSE(ui_.click("btn_restart")) << "the button takes no press before the screen is in";
  seconds(1.0);
  EXPECT_TRUE(shown("screens/failed_layer"));
  EXPECT_EQ(failed_lines(), 1);

  ASSERT_TRUE(ui_.click("btn_restart"));
  world_.step(10);
  // The button still takes this second press, but the single entry report below shows that it
  // starts no second reload.
  ASSERT_TRUE(ui_.click("btn_restart"));
  const std::size_t maps_before = custom_events().size();
  seconds(1.0);
  EXPECT_FALSE(shown("screens/failed_layer"));
  EXPECT_EQ(custom_events().size(), maps_before + 1);
}

}  // namespace
}  // namespace ZandrelSkyvane
