// The record on its own, without a world: it reads the game's tables and tells what changed.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/player_data.hpp"

namespace ZandrelSkyvane {
namespace {

// Small fixed tables, so that the sums in the test are easy to follow: raising an upgrade from
// level 1 costs 100, from level 2 it costs 300.
struct Tables final : RecordRules {
  // The span is a view of the prices member, so the tables must outlive the record attached to
  // them.
  std::span<const std::int32_t> upgrade_prices() const override { return prices; }
  std::vector<skinMessage> skin_table() const override { return {skinMessage{}, skinMessage{}}; }
  std::int32_t level_limit() const override { return 50; }
  std::array<std::int32_t, 2> prices{100, 300};
};

// The listeners are in place before the first-time values are set, and the expected list begins
// with "gained", so that setup must be silent. Then 150 + 50 = 200 coins pay for one arrow level
// and leave 100. The refused purchase adds nothing to the list, and neither does the free coin
// upgrade.
TEST(PlayerDataEvents, ThePlainRecordReadsTheTablesAndTellsEachChange) {
  Tables tables;
  RecordEvents events;
  std::vector<std::string> heard;
  const engine::Subscription<> gained(events.coins_gained, [&] { heard.push_back("gained"); });
  const engine::Subscription<> changed(events.coins_changed, [&] { heard.push_back("changed"); });
  const engine::Subscription<> raised(events.arrow_level_raised, [&] { heard.push_back("arrow"); });
  PlayerData data;
  data.attach(&tables, &events);
  data.init_with_first_time();
  EXPECT_EQ(data.skins.size(), 2u);
  EXPECT_EQ(data.level_consume(levelType::Arrow), 100);

  data.add_coin(50);
  EXPECT_TRUE(data.upgrade_item(levelType::Arrow, false));  // 200 - 100
  EXPECT_FALSE(data.upgrade_item(levelType::Arrow, false)) << "300 is more than is left";
  EXPECT_TRUE(data.upgrade_item(levelType::Coin, true));    // a video's: no coins change
  EXPECT_EQ(data.coin, 100);
  EXPECT_EQ(heard, (std::vector<std::string>{"gained", "changed", "changed", "arrow"}));
}

}  // namespace
}  // namespace ZandrelSkyvane
