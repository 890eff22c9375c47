#include "game/data/upgrade_turns.hpp"

#include <gtest/gtest.h>

#include "game/data/player_data.hpp"
#include "tests/game/swarm/contact_test_world.hpp"

namespace ZandrelSkyvane {
namespace {

class UpgradeTurnsTest : public ContactTestWorld {
 protected:
  UpgradeTurnsTest() { set_arrows(data().arrow_increase); }
};

TEST_F(UpgradeTurnsTest, BuysInTurnArrowFirstUntilTheNextIsOutOfReach) {
  struct Case {
    std::int32_t coin, arrow_level, coin_level;
    std::int32_t bought, arrow_after, coin_after, coin_left;
  };
  const Case cases[] = {
      {150, 1, 1, 1, 2, 1, 0},          // a first-time record: one arrow level
      {149, 1, 1, 0, 1, 1, 149},        // short of the first price
      {300, 2, 1, 1, 2, 2, 150},        // the coin upgrade's turn; the arrow's 500 is out of reach
      {1300, 1, 1, 4, 3, 3, 0},         // 150 + 150 + 500 + 500
      {12500, 10, 11, 1, 11, 11, 0},    // the lower level goes first, whichever it is
      {12499, 10, 10, 0, 10, 10, 12499},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.coin << " coins, levels " << c.arrow_level << "/" << c.coin_level);
    data().coin = c.coin;
    data().arrow_increase = c.arrow_level;
    data().coin_increase = c.coin_level;
    EXPECT_EQ(buy_upgrades_in_turn(data()), c.bought);
    EXPECT_EQ(data().arrow_increase, c.arrow_after);
    EXPECT_EQ(data().coin_increase, c.coin_after);
    EXPECT_EQ(data().coin, c.coin_left);
  }
}

}  // namespace
}  // namespace ZandrelSkyvane
