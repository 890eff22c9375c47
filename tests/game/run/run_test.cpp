/*
 * Drives a run's phase machine by hand and compares the phases, numbers and events that come out.
 * Heard subscribes to the three events and puts them into one log, so a single comparison checks
 * both which events came and in what order. Calls made in the wrong phase are part of the tests:
 * they must leave the phase, the numbers and the log as they were.
 */
#include "game/run/run.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace ZandrelSkyvane {
namespace {

// What the three events said, in order.
struct Heard {
  // The callbacks hold this object's address, so it must stay where it was built; a copy would
  // leave them writing to the first one.
  explicit Heard(ZandrelSkyvane::Run& run)
      : began(run.began(), [this] { log.push_back("began"); }),
        ended(run.ended(), [this](const RunOutcome& o) { log.push_back("ended " + std::to_string(o.reward())); }),
        closed(run.closed(), [this] { log.push_back("closed"); }) {}
  // Declared before the subscriptions, so it exists before a callback can fire and is destroyed
  // after they are gone.
  std::vector<std::string> log;
  engine::Subscription<> began;
  engine::Subscription<const RunOutcome&> ended;
  engine::Subscription<> closed;
};

TEST(RunModel, GoesThroughItsPhasesOnceEachAndSaysSo) {
  ZandrelSkyvane::Run run;
  Heard heard(run);
  run.close();  // nothing to close yet
  run.end(RunEnd::enemy);  // nor to end
  run.set_off();
  run.set_off();
  EXPECT_EQ(run.phase(), RunPhase::flying);
  run.reach_check(12);
  EXPECT_EQ(run.phase(), RunPhase::sprint);
  run.land_on_podium(1.4f);
  // The reward is 1.4 x 5 = 7, the number in the log below. The 100 added after the end must not
  // count.
  run.add_residual(5);
  run.end(RunEnd::podium);
  // A second contact in the step that ended the run changes nothing.
  run.end(RunEnd::enemy);
  run.add_residual(100);
  EXPECT_EQ(run.phase(), RunPhase::result);
  EXPECT_FALSE(run.under_way());
  EXPECT_EQ(run.outcome().ended, RunEnd::podium);
  EXPECT_EQ(run.outcome().numbers.arrows_at_check, 12);
  run.close();
  run.close();
  EXPECT_EQ(run.phase(), RunPhase::ready);
  EXPECT_EQ(heard.log, (std::vector<std::string>{"began", "ended 7", "closed"}));
}

TEST(RunModel, APodiumOrTheFinishWinsAndAnEnemyOrAGateLoses) {
  EXPECT_TRUE(run_won(RunEnd::podium));
  EXPECT_TRUE(run_won(RunEnd::finish));
  EXPECT_FALSE(run_won(RunEnd::enemy));
  EXPECT_FALSE(run_won(RunEnd::gate));
}

TEST(RunOutcome, TheRewardIsTheTruncatedFloatProductHeldWithin32Bits) {
  struct Case {
    float magnification;
    std::int32_t residual;
    std::int32_t reward;
  };
  constexpr std::int32_t k_most = std::numeric_limits<std::int32_t>::max();
  for (const Case& c : {Case{1.2f, 25, 30}, Case{1.5f, 3, 4}, Case{4.6f, 5, 23}, Case{1.4f, 5, 7},
                        Case{5.0f, 0, 0}, Case{5.0f, k_most, k_most}}) {
    // 1.5 x 3 = 4.5 is cut to 4. 1.4f and 4.6f lie just under their decimal values, yet the float
    // product rounds to 7 and 23; cutting a double product would give 6 and 22.
    const RunOutcome outcome{RunEnd::podium, {0, c.magnification, c.residual, 0}};
    EXPECT_EQ(outcome.reward(), c.reward) << c.magnification << " x " << c.residual;
  }
}

TEST(RunModel, ANewMapStartsTheNumbersAfreshAndANewSceneDropsARunUnderWay) {
  ZandrelSkyvane::Run run;
  Heard heard(run);
  run.set_off();
  run.add_coins(9);
  run.prepare();
  EXPECT_EQ(run.numbers().coins, 0);
  EXPECT_TRUE(run.under_way());
  // Unlike end and close, a reset is silent: the log still holds nothing but "began".
  run.reset();
  EXPECT_EQ(run.phase(), RunPhase::ready);
  EXPECT_EQ(heard.log, std::vector<std::string>{"began"});
}

}  // namespace
}  // namespace ZandrelSkyvane
