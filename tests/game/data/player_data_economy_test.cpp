/*
 * Exercises the coin balance, upgrade prices, switches and skins of a live PlayerData in a world
 * that also has a HUD, a swarm and an audio recorder. A test calls one operation and then looks at
 * the fields, at the stored record text and, where the change shows, at the coin label, the arrows
 * and the sounds played. Refused operations are checked by comparing the stored text before and
 * after. Unless a test sets other values, it starts with 150 coins and both upgrades at level 1.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "game/data/level_type.hpp"
#include "game/data/player_data.hpp"
#include "tests/game/swarm/contact_test_world.hpp"

namespace ZandrelSkyvane {
namespace {

// Matches neither upgrade kind, to reach the fallbacks: price 0, empty level text and a refused
// purchase.
constexpr levelType k_no_such_type = static_cast<levelType>(7);

class PlayerDataEconomyTest : public ContactTestWorld {
 protected:
  // Brings the swarm in line with the arrow level, so that a bought arrow level can be checked as
  // one more arrow.
  PlayerDataEconomyTest() { set_arrows(data().arrow_increase); }
  std::string record() const { return stored(k_record_key); }
  void remove_hud() { world_.destroy_immediate(hud_->game_object()); }
};

TEST_F(PlayerDataEconomyTest, PricesFollowEachUpgradesOwnLevel) {
  struct Case {
    std::int32_t arrow_level;
    std::int32_t coin_level;
    std::int32_t arrow_price;
    std::int32_t coin_price;
  };
  // The two levels differ in most rows, so a price read from the wrong upgrade's level shows up.
  // Up to level 10 prices come from the table; beyond it they grow by 5000 a level, so level 11
  // costs 12500 + 5000 = 17500 and level 20 costs 62500.
  const Case cases[] = {{1, 1, 150, 150},
                        {2, 5, 500, 3200},
                        {10, 9, 12500, 10000},
                        {11, 10, 17500, 12500},
                        {12, 20, 22500, 12500 + 5000 * 20 - 50000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.arrow_level << "/" << c.coin_level);
    data().arrow_increase = c.arrow_level;
    data().coin_increase = c.coin_level;
    EXPECT_EQ(data().get_arrow_level_consume(), c.arrow_price);
    EXPECT_EQ(data().get_coin_level_consume(), c.coin_price);
    EXPECT_EQ(data().level_consume(levelType::Arrow), c.arrow_price);
    EXPECT_EQ(data().level_consume(levelType::Coin), c.coin_price);
    EXPECT_EQ(data().item_level(levelType::Arrow), std::to_string(c.arrow_level));
    EXPECT_EQ(data().item_level(levelType::Coin), std::to_string(c.coin_level));
  }
  EXPECT_EQ(data().level_consume(k_no_such_type), 0);
  EXPECT_EQ(data().item_level(k_no_such_type), "");
}

TEST_F(PlayerDataEconomyTest, PricesComeFromTheHoldersTable) {
  // Changed after the world is set up, so the price has to be read from the holder at the time of
  // the call and not from an earlier copy.
  holder_->upgrade_consume[0] = 90;
  EXPECT_EQ(data().level_consume(levelType::Arrow), 90);
}

TEST_F(PlayerDataEconomyTest, ReadingPricesAndLevelsSavesNothing) {
  const std::string before = record();
  data().coin = 999;  // a change only a save would reveal
  (void)data().level_consume(levelType::Coin);
  (void)data().upgrade_consume(levelType::Arrow);
  (void)data().item_level(levelType::Arrow);
  (void)data().skin_can_unlock(0);
  (void)data().skin_is_unlock(0);
  (void)data().skin_unlock_need(0);
  EXPECT_EQ(record(), before);
}

TEST_F(PlayerDataEconomyTest, GetCoinPlaysTheSoundAddsRefreshesTheCounterAndSaves) {
  EXPECT_EQ(data().add_coin(35), 185);
  EXPECT_EQ(data().coin, 185);
  EXPECT_EQ(plays("obtainCoin"), 1);
  EXPECT_EQ(coin_label(), "185");
  EXPECT_FALSE(coin_pulsed());
  EXPECT_NE(record().find("\"coin\":185,"), std::string::npos);
}

TEST_F(PlayerDataEconomyTest, GetCoinIsSilentWithTheSoundOffAndWorksWithoutAHud) {
  data().sound_state = false;
  data().add_coin(5);
  EXPECT_TRUE(audio_.plays().empty());
  // The sound is back on here, yet nothing plays: without a HUD the coins are added and saved
  // silently. The balance is 150 + 5 + 5 = 160.
  data().sound_state = true;
  remove_hud();
  EXPECT_EQ(data().add_coin(5), 160);
  EXPECT_TRUE(audio_.plays().empty());
  EXPECT_NE(record().find("\"coin\":160,"), std::string::npos);
}

TEST_F(PlayerDataEconomyTest, GetCoinStopsAtTheLargestBalanceInsteadOfWrapping) {
  const std::int32_t max = std::numeric_limits<std::int32_t>::max();
  // Ten below the limit, so adding 100 in 32 bits would overflow; the sum is held at the maximum
  // instead.
  data().coin = max - 10;
  EXPECT_EQ(data().add_coin(100), max);
}

TEST_F(PlayerDataEconomyTest, SpendingTheWholeBalanceLeavesZero) {
  // Exactly the balance: a price equal to the coins held is still covered. Spending, unlike
  // earning, plays no sound.
  EXPECT_TRUE(data().consume_coin(150));
  EXPECT_EQ(data().coin, 0);
  EXPECT_EQ(coin_label(), "0");
  EXPECT_NE(record().find("\"coin\":0,"), std::string::npos);
  EXPECT_TRUE(audio_.plays().empty());
}

TEST_F(PlayerDataEconomyTest, ASpendTheBalanceDoesNotCoverChangesNothing) {
  const std::string before = record();
  // One coin more than the balance, and a negative amount, which would add 50 coins if it were
  // simply subtracted. The label keeps its initial text "untouched", so the counter was not
  // refreshed either.
  for (const std::int32_t num : {151, -50}) {
    SCOPED_TRACE(num);
    EXPECT_FALSE(data().consume_coin(num));
    EXPECT_EQ(data().coin, 150);
    EXPECT_EQ(record(), before);
    EXPECT_EQ(coin_label(), "untouched");
  }
}

TEST_F(PlayerDataEconomyTest, AFirstTimeRecordAffordsExactlyOneLevel) {
  // Both upgrades cost 150 at level 1, so each is affordable before the first purchase and neither
  // choice is after it. The second argument of upgrade_item is false for a purchase with coins and
  // true for a free one earned by video.
  ASSERT_TRUE(data().upgrade_consume(levelType::Coin));
  ASSERT_TRUE(data().upgrade_consume(levelType::Arrow));
  EXPECT_TRUE(data().upgrade_item(levelType::Coin, false));
  EXPECT_EQ(data().coin, 0);
  EXPECT_EQ(data().coin_increase, 2);
  EXPECT_EQ(data().item_level(levelType::Coin), "2");
  EXPECT_NE(record().find("\"coin_increase\":2,\"coin\":0,"), std::string::npos);

  EXPECT_FALSE(data().upgrade_consume(levelType::Arrow));
  const std::string before = record();
  EXPECT_FALSE(data().upgrade_item(levelType::Arrow, false));
  EXPECT_EQ(data().arrow_increase, 1);
  EXPECT_EQ(arrows(), 1);
  EXPECT_EQ(record(), before);
}

TEST_F(PlayerDataEconomyTest, BuyingTheArrowUpgradeAddsAnArrowToTheWaitingSwarm) {
  data().coin = 600;
  data().arrow_increase = 2;
  // The fixture matched the swarm to level 1, so it has to be set again after the level is changed
  // by hand. Level 2 costs 500, which leaves 600 - 500 = 100.
  set_arrows(2);
  EXPECT_TRUE(data().upgrade_item(levelType::Arrow, false));
  EXPECT_EQ(data().coin, 100);
  EXPECT_EQ(data().arrow_increase, 3);
  EXPECT_EQ(arrows(), 3);
  EXPECT_EQ(visible_arrows(), 3);
  // Matches three neighbouring members at once, so this also depends on the order in which the
  // record is written.
  EXPECT_NE(record().find("\"arrow_increase\":3,\"coin_increase\":1,\"coin\":100,"), std::string::npos);
}

TEST_F(PlayerDataEconomyTest, AVideoUpgradeIsFreeWhateverTheBalance) {
  data().coin = 0;
  EXPECT_TRUE(data().upgrade_item(levelType::Arrow, true));
  EXPECT_EQ(data().coin, 0);
  EXPECT_EQ(data().arrow_increase, 2);
  EXPECT_EQ(arrows(), 2);
  EXPECT_TRUE(data().upgrade_item(levelType::Coin, true));
  EXPECT_EQ(data().coin_increase, 2);
  EXPECT_EQ(arrows(), 2);  // the coin upgrade shows nothing at once
  EXPECT_NE(record().find("\"arrow_increase\":2,\"coin_increase\":2,\"coin\":0,"), std::string::npos);
}

TEST_F(PlayerDataEconomyTest, AnUnknownUpgradeKindBuysNothing) {
  const std::string before = record();
  EXPECT_FALSE(data().upgrade_item(k_no_such_type, false));
  EXPECT_FALSE(data().upgrade_item(k_no_such_type, true));
  EXPECT_EQ(data().coin, 150);
  EXPECT_EQ(record(), before);
}

TEST_F(PlayerDataEconomyTest, EachSwitchFlipsAndSaves) {
  struct Case {
    const char* member;
    // Member pointers let one loop check that a switch changes its own field and its own entry in
    // the record.
    bool (PlayerData::*flip)();
    bool PlayerData::*field;
  };
  const Case cases[] = {{"music_state", &PlayerData::on_change_music_state, &PlayerData::music_state},
                        {"sound_state", &PlayerData::on_change_sound_state, &PlayerData::sound_state},
                        {"vibrate_state", &PlayerData::on_change_vibrate_state, &PlayerData::vibrate_state}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.member);
    // The switches start on, so the first flip gives false and the second brings back true.
    for (const bool expected : {false, true}) {
      EXPECT_EQ((data().*c.flip)(), expected);
      EXPECT_EQ(data().*c.field, expected);
      EXPECT_NE(record().find(std::string("\"") + c.member + "\":" + (expected ? "true" : "false")), std::string::npos);
    }
  }
}

TEST_F(PlayerDataEconomyTest, OnlyAVideoSkinCanBeUnlockedAndOnlyOnceEnoughLevelsAreWon) {
  struct Case {
    skinMessage skin;
    std::int32_t levels_won;
    bool can_unlock;
  };
  // The type has to be exactly "video": other case or a trailing space fails even though a need of
  // 0 is met. The need is inclusive, so with 3 needed, 2 levels won is too few and 3 is enough.
  const Case cases[] = {
      {{"video", false, 3}, 2, false},
      {{"video", false, 3}, 3, true},
      {{"video", false, 3}, 4, true},
      {{"Video", false, 0}, 5, false},
      {{"VIDEO", false, 0}, 5, false},
      {{"video ", false, 0}, 5, false},
      {{"", false, 0}, 5, false},
      {{"coin", false, 0}, 5, false},
      // Already unlocked: still true; callers ask skin_is_unlock first.
      {{"video", true, 1}, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << '"' << c.skin.unlock_type << "\" need " << c.skin.unlock_need << " won "
                                    << c.levels_won);
    data().skins = {c.skin};
    data().default_model_level = c.levels_won;
    EXPECT_EQ(data().skin_can_unlock(0), c.can_unlock);
    EXPECT_EQ(data().skin_is_unlock(0), c.skin.unlock);
    EXPECT_EQ(data().skin_unlock_need(0), c.skin.unlock_need);
  }
}

TEST_F(PlayerDataEconomyTest, UnlockingAndEquippingASkinSaveTheRecord) {
  data().skins = {{"video", true, 0}, {"video", false, 2}, {"video", false, 5}};
  data().unlock_skin(1);
  EXPECT_TRUE(data().skin_is_unlock(1));
  EXPECT_FALSE(data().skin_is_unlock(2));
  EXPECT_NE(record().find(R"({"unlock_type":"video","unlock":true,"unlock_need":2})"), std::string::npos);

  data().equipment_skin(2);  // locked, but equipping does not ask
  EXPECT_EQ(data().choice_arrow, 2);
  EXPECT_NE(record().find("\"choice_arrow\":2,"), std::string::npos);
}

TEST_F(PlayerDataEconomyTest, ASkinIndexOutsideTheListIsAnErrorAndChangesNothing) {
  data().skins = {{"video", false, 0}};
  data().default_model_level = 3;
  // The skins and the level set above are in memory only, so a stray save would write them out and
  // change this text.
  const std::string before = record();
  // Below the list, just past its single entry, and far outside.
  for (const std::int32_t index : {-1, 1, 40}) {
    SCOPED_TRACE(index);
    errors_.clear();
    data().unlock_skin(index);
    data().equipment_skin(index);
    EXPECT_FALSE(data().skin_can_unlock(index));
    EXPECT_FALSE(data().skin_is_unlock(index));
    EXPECT_EQ(data().skin_unlock_need(index), 0);
    // One error from each of the five calls above; the readers also fall back to false or 0.
    EXPECT_EQ(errors_.size(), 5u);
  }
  EXPECT_EQ(data().choice_arrow, 0);
  EXPECT_FALSE(data().skins[0].unlock);
  EXPECT_EQ(record(), before);
}

}  // namespace
}  // namespace ZandrelSkyvane
