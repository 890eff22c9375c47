/*
 * Turns a finished run's record into one CSV row, in the same column order as the header.
 */
#include "app/balance_report.hpp"

#include <cstdint>
#include <cstdio>

#include "engine/core/saturate.hpp"

namespace app {

std::string balance_csv_header() {
  return "level,map,result,arrows_at_check,multiplier,coins_earned,coins_held,next_price,upgrades_bought,arrow_level,coin_level,"
         "seconds";
}

std::string to_csv_line(const RunRecord& r) {
  char line[256];
  // Added with saturation, so that two very large amounts stay at the integer limit instead of
  // wrapping to a negative total.
  const std::int32_t earned = engine::saturating_add(r.coins_in_run, r.coins_by_screen);
  std::snprintf(line, sizeof line, "%d,%d,%s,%d,%.1f,%d,%d,%d,%d,%d,%d,%.2f", r.level, r.map, r.won ? "won" : "lost",
                r.arrows_at_check, static_cast<double>(r.multiplier), earned, r.coins_held, r.next_price,
                r.upgrades_bought, r.arrow_level, r.coin_level, r.seconds);
  return line;
}

}  // namespace app
