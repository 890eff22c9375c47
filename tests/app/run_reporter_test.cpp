// The balance report of a record at the limits the game allows: both upgrade levels may reach
// the largest 32-bit number, and the report adds them up to count the upgrades bought.
#include <gtest/gtest.h>

#include <string>

#include "app/game_run_test.hpp"

namespace {

class RunReporterTest : public GameRunTest {
 protected:
  // The first-time record the game stores, with `from` replaced by `to`.
  void store_record_with(const std::string& from, const std::string& to) {
    ASSERT_EQ(run("--headless --frames 2 --store " + file("prefs.db").string()), 0) << read("stderr.txt");
    auto store = app::SqlitePreferenceStore::open(file("prefs.db"));
    ASSERT_TRUE(store.ok()) << store.error();
    std::string record = store.value()->get(k_record_key).value_or("");
    ASSERT_NE(record.find(from), std::string::npos) << record;
    record.replace(record.find(from), from.size(), to);
    ASSERT_TRUE(store.value()->set(k_record_key, record));
  }
};

TEST_F(RunReporterTest, UpgradeLevelsAtTheLimitAreReportedAsTheyAre) {
  store_record_with("\"arrow_increase\":1,\"coin_increase\":1,\"coin\":150,",
                    "\"arrow_increase\":2147483647,\"coin_increase\":2147483647,\"coin\":0,");
  ASSERT_EQ(run("--headless --bot --levels 1 --frames 20000 --store " + file("prefs.db").string() + " --log " +
                file("log.txt").string() + " --results " + file("runs.jsonl").string() + " --report " +
                file("balance.csv").string()),
            0)
      << read("stderr.txt");
  const std::string report = read("balance.csv");
  const std::string row = report.substr(report.find('\n') + 1);
  // upgrades_bought, arrow_level, coin_level
  EXPECT_NE(row.find(",0,2147483647,2147483647,"), std::string::npos) << report;
}

}  // namespace
