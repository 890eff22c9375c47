#pragma once
// The balance run's shopping rule: the two upgrades in turn, arrow first, each bought as soon
// as the coins allow. The turn follows from the levels themselves (the lower one is next, the
// arrow on a tie), so it needs no state of its own and survives a restart.
#include <cstdint>

#include "game/data/level_type.hpp"

namespace ZandrelSkyvane {

class PlayerData;

levelType upgrade_in_turn(const PlayerData& player);
// Buys through the record's own purchase rule until the next in turn is out of reach; the number bought.
std::int32_t buy_upgrades_in_turn(PlayerData& player);

}  // namespace ZandrelSkyvane
