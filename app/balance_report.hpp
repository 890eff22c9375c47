#pragma once
// The balance run's table: one CSV row per finished run, for tools/balance-chart and the
// balance test. Columns: level, map, result, arrows_at_check, multiplier, coins_earned (track
// enemies and the result screen), coins_held (after the screen paid), next_price (of the
// upgrade in turn then), upgrades_bought (before the run), arrow_level, coin_level (as the run
// began), seconds (of game time in flight).
#include <string>

#include "app/run_reporter.hpp"

namespace app {

std::string balance_csv_header();
std::string to_csv_line(const RunRecord& record);

}  // namespace app
