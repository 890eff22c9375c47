/*
 * Checks that adding one coin to a run's total of 2147483647 leaves the CSV figure at that limit.
 */
#include "app/balance_report.hpp"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(BalanceReport, CoinsEarnedStopAtTheLargestNumberInsteadOfWrapping) {
  RunRecord record;
  record.coins_in_run = 2147483647;
  record.coins_by_screen = 1;
  EXPECT_EQ(to_csv_line(record), "0,0,lost,0,0.0,2147483647,0,0,0,0,0,0.00");
}

}  // namespace
}  // namespace app
