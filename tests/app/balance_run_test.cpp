// The balance run on the shipped maps: the bot plays the first fifty levels from a fresh
// record, buying upgrades in turn, and the curve it meets is the one the maps are made for.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_run_test.hpp"
#include "game/track/map_file.hpp"

namespace {

// The limits below scale with this: at 50 levels at most 10 runs may reach multiplier 5, and at
// least 17 upgrades must be bought, since 16 * 3 is only 48.
constexpr int k_levels = 50;

struct Row {
  int level = 0;
  int map = 0;
  std::string result;
  double multiplier = 0.0;
  int upgrades_bought = 0;
  double seconds = 0.0;
};

// Picks six of the twelve columns by position. A line with any other number of cells is skipped
// without a failure, so the caller has to check the row count. Text in a numeric column makes
// std::stoi or std::stod throw.
std::vector<Row> read_report(const std::string& text) {
  std::vector<Row> rows;
  std::istringstream in(text);
  std::string line;
  std::getline(in, line);  // the header
  while (std::getline(in, line)) {
    std::vector<std::string> cells;
    std::istringstream fields(line);
    // An empty cell after a final comma is not produced by std::getline, so a line with no seconds
    // value has 11 cells and is skipped.
    for (std::string cell; std::getline(fields, cell, ',');) cells.push_back(cell);
    if (cells.size() != 12) continue;
    rows.push_back({std::stoi(cells[0]), std::stoi(cells[1]), cells[2], std::stod(cells[4]), std::stoi(cells[8]),
                    std::stod(cells[11])});
  }
  return rows;
}

// A map that fails to load marks the test as failed and counts as length 0, so the test carries on
// to its other checks.
float track_length(int map) {
  const auto file = fs::path(SKYVANE_ASSETS_DIR) / "maps" / ("map_" + std::to_string(map) + ".json");
  const engine::Result<ZandrelSkyvane::MapFile> loaded = ZandrelSkyvane::load_map_file(file);
  EXPECT_TRUE(loaded) << loaded.error();
  return loaded ? ZandrelSkyvane::track_line_of(loaded->road).length() : 0.0f;
}

class BalanceRun : public GameRunTest {};

TEST_F(BalanceRun, FiftyLevelsFromAFreshRecordMeetTheCurve) {
  ASSERT_EQ(run("--headless --bot --levels " + std::to_string(k_levels) + " --store " + file("prefs.db").string() +
                " --log " + file("log.txt").string() + " --results " + file("runs.jsonl").string() + " --report " +
                file("balance.csv").string()),
            0)
      << read("stderr.txt");
  const std::string report = read("balance.csv");
  // Finding the text at position 0 is a prefix test. The header is pinned in full because
  // read_report relies on the column order.
  EXPECT_EQ(report.rfind("level,map,result,arrows_at_check,multiplier,coins_earned,coins_held,next_price,"
                         "upgrades_bought,arrow_level,coin_level,seconds\n",
                         0),
            0u);
  const std::vector<Row> rows = read_report(report);
  // This has to stop the test on a mismatch, as the checks below index the first three rows and
  // take the last one.
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(k_levels)) << report;

  double multipliers = 0.0;
  int finishes = 0, upgrades = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row& r = rows[i];
    // Levels count from 1 and maps from 0, so row 0 must be level 1 on map 0.
    EXPECT_EQ(r.level, static_cast<int>(i) + 1);
    EXPECT_EQ(r.map, static_cast<int>(i)) << "the maps in order";
    EXPECT_EQ(r.result, "won") << "level " << r.level;
    multipliers += r.multiplier;
    // The exact comparison works because 5.0 has an exact binary form and parses to the same
    // value.
    finishes += r.multiplier == 5.0 ? 1 : 0;
    upgrades += r.upgrades_bought;
    EXPECT_LE(r.seconds, 60.0) << "level " << r.level;
  }
  const double mean = multipliers / k_levels;
  EXPECT_GE(mean, 1.6);
  EXPECT_LE(mean, 3.6);
  EXPECT_LE(finishes, k_levels / 5) << "the podiums are a challenge, not a walk-over";
  EXPECT_GE(upgrades * 3, k_levels) << "an upgrade comes within reach every three levels";
  for (int i = 0; i < 3; ++i) {
    EXPECT_GE(rows[i].seconds, 10.0);
    EXPECT_LE(rows[i].seconds, 25.0);
  }
  // With the first run held to at least 10 seconds, the last must take more than 20, yet stay
  // within the 60 allowed above.
  EXPECT_GT(rows.back().seconds, 2.0 * rows.front().seconds) << "runs grow longer";
  EXPECT_GE(track_length(k_levels - 1), 2.0f * track_length(0));
}

// Without the shopping the first level is met by one arrow, as a new player meets it.
TEST_F(BalanceRun, TheFirstLevelIsWonByASwarmOfOneArrow) {
  ASSERT_EQ(run("--headless --bot --levels 1 --store " + file("prefs.db").string() + " --log " +
                file("log.txt").string() + " --results " + file("runs.jsonl").string()),
            0)
      << read("stderr.txt");
  EXPECT_EQ(read("runs.jsonl").rfind("{\"level\":1,\"map\":0,\"result\":\"won\",", 0), 0u) << read("runs.jsonl");
  // The comma closes the number, so values such as 10 or 12 do not match.
  EXPECT_NE(stored_record().find("\"arrow_increase\":1,"), std::string::npos) << "nothing was bought";
}

}  // namespace
