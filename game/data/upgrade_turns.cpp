/*
 * Chooses the upgrade with the lower level and buys until a purchase is refused; from levels 1 and
 * 1 the order is arrow, coin, arrow.
 */
#include "game/data/upgrade_turns.hpp"

#include "game/data/player_data.hpp"

namespace ZandrelSkyvane {

levelType upgrade_in_turn(const PlayerData& player) {
  return player.arrow_increase <= player.coin_increase ? levelType::Arrow : levelType::Coin;
}

std::int32_t buy_upgrades_in_turn(PlayerData& player) {
  std::int32_t bought = 0;
  while (player.upgrade_item(upgrade_in_turn(player), false)) ++bought;
  return bought;
}

}  // namespace ZandrelSkyvane
