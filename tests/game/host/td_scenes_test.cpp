/*
 * Checks TdScenes through a recording analytics service and the captured log. The static reports
 * event_lv, event_custom and event_dic work from the world alone, while starting the SDK and
 * reporting purchases go through the object that Instance finds or makes. ShowCharge sends a
 * request at once and enters the order in ChargeDic; stepping the world then sends the success
 * reports and finally removes the entry. Purchase tests pin the clock, because order ids are made
 * from the time.
 */
#include "game/host/td_scenes.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "tests/support/recording_analytics.hpp"

namespace {

using ZandrelSkyvane::AnalyticsEvent;
using Events = std::vector<AnalyticsEvent>;
using Clock = std::chrono::system_clock;

// Seconds per frame in the purchase tests, so a three-second wait is 150 steps.
constexpr double k_step = 0.02;

Clock::time_point at_millis(std::int64_t ms) { return Clock::time_point(std::chrono::milliseconds(ms)); }

class TdScenesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Anything that is not Debug counts as an error here, so a warning would land in errors_ too.
    engine::set_log_sink([this](engine::LogLevel level, std::string_view line) {
      (level == engine::LogLevel::Debug ? debug_ : errors_).emplace_back(line);
    });
  }
  void TearDown() override { engine::set_log_sink(nullptr); }

  // Fixes the time of the world's one TdScenes at ms until the next call. It makes the object if
  // there is none, so it does not suit a test that expects no object.
  TdScenes& pinned_at(std::int64_t ms) {
    TdScenes& td = TdScenes::Instance(world_);
    td.clock = [ms] { return at_millis(ms); };
    return td;
  }

  std::vector<std::string> debug_;
  std::vector<std::string> errors_;
  engine::World world_;
  // Refers to the object owned by the service registry, so it is valid only while that service
  // stays registered.
  ZandrelSkyvane::RecordingAnalytics& analytics_ = static_cast<ZandrelSkyvane::RecordingAnalytics&>(
      world_.services().add<ZandrelSkyvane::Analytics>(std::make_unique<ZandrelSkyvane::RecordingAnalytics>()));
};

TEST_F(TdScenesTest, MissionReportsByState) {
  struct Case {
    int state;
    Events sent;
    std::vector<std::string> lines;
  };
  // Only the failed report carries the cause "enemy", and it is the one known state without a log
  // line. States outside the three send and log nothing.
  const Case cases[] = {
      {TdScenes::LV_BEGIN, {{"mission_begin", {"4"}, {}}}, {"TdScenes mission begin 4"}},
      {TdScenes::LV_COMPLET, {{"mission_completed", {"4"}, {}}}, {"TdScenes mission completed 4"}},
      {TdScenes::LV_FAILED, {{"mission_failed", {"4", "enemy"}, {}}}, {}},
      {5, {}, {}},
      {-1, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    analytics_.clear();
    debug_.clear();
    TdScenes::event_lv(world_, c.state, "4", "enemy");
    EXPECT_EQ(analytics_.events(), c.sent);
    EXPECT_EQ(debug_, c.lines);
  }
  EXPECT_EQ(world_.find("TdScenes"), nullptr) << "the static reports need no object";
}

TEST_F(TdScenesTest, CustomEventSendsExactlyTheOneEntryMap) {
  TdScenes::event_custom(world_, "Map_4", "进入", "1");
  EXPECT_EQ(analytics_.events(), (Events{{"custom", {"Map_4"}, {{"进入", "1"}}}}));
  EXPECT_EQ(debug_, (std::vector<std::string>{"TdScenes event Map_4 进入 1"}));
}

TEST_F(TdScenesTest, DictionaryEventSendsTheCallersMapWithoutALogLine) {
  const std::map<std::string, std::string> parameters{{"a", "1"}, {"b", "2"}};
  TdScenes::event_dic(world_, "shop", parameters);
  EXPECT_EQ(analytics_.events(), (Events{{"custom", {"shop"}, parameters}}));
  EXPECT_TRUE(debug_.empty());
}

TEST_F(TdScenesTest, InitStartsTheSdkWithTheConfiguredKeyAndAnAnonymousProfile) {
  TdScenes& td = TdScenes::Instance(world_);
  td.Td_appId = "0123456789ABCDEF0123456789ABCDEF";
  analytics_.device = "dev-42";

  // Each call sends a start and a profile event, so a second init is not swallowed; without an
  // argument the channel is "mmy".
  td.init("oppo");
  td.init();

  EXPECT_EQ(analytics_.events(), (Events{{"start", {td.Td_appId, "oppo"}, {}},
                                         {"profile", {"dev-42", "0"}, {}},
                                         {"start", {td.Td_appId, "mmy"}, {}},
                                         {"profile", {"dev-42", "0"}, {}}}));
  ASSERT_EQ(debug_.size(), 4u);
  // The key goes to the SDK but must not show up in the log.
  for (const std::string& line : debug_) EXPECT_EQ(line.find(td.Td_appId), std::string::npos) << line;
}

TEST_F(TdScenesTest, InitWithoutAKeyStartsNothingAndSaysSo) {
  // Td_appId is left unset, so init logs one error and sends neither start nor profile. The
  // mission report further down still goes out, since the static reports do not depend on init.
  TdScenes::Instance(world_).init("oppo");
  EXPECT_TRUE(analytics_.events().empty());
  EXPECT_EQ(errors_.size(), 1u);
  TdScenes::event_lv(world_, TdScenes::LV_BEGIN, "1", "");
  EXPECT_EQ(analytics_.events().size(), 1u) << "reports still go out";
}

TEST_F(TdScenesTest, ReportsWithoutAnAnalyticsServiceAreDroppedButStillLogged) {
  world_.services().remove<ZandrelSkyvane::Analytics>();  // analytics_ is gone from here on
  TdScenes::event_lv(world_, TdScenes::LV_BEGIN, "2", "");
  TdScenes::event_custom(world_, "Map_2", "进入", "1");
  TdScenes::event_dic(world_, "x", {});
  pinned_at(1'000'000).ShowCharge("coin");
  // 200 steps of 0.02 s are 4 s, longer than the gap between two success reports, so the countdown
  // also has to cope with the missing service.
  world_.step(200, k_step);
  EXPECT_EQ(debug_, (std::vector<std::string>{"TdScenes mission begin 2", "TdScenes event Map_2 进入 1"}));
}

TEST(TdScenesInABareWorld, StaticReportsOnlyLogAndMakeNoObject) {
  std::vector<std::string> lines;
  engine::set_log_sink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  engine::World world;
  TdScenes::event_lv(world, TdScenes::LV_COMPLET, "3", "");
  TdScenes::event_custom(world, "Map_3", "完成", "1");
  TdScenes::event_dic(world, "x", {{"k", "v"}});
  // Taken out before the checks, because the sink writes to a local vector that must outlive it.
  engine::set_log_sink(nullptr);
  EXPECT_TRUE(world.find_objects_of_type<TdScenes>().empty());
  EXPECT_EQ(lines, (std::vector<std::string>{"TdScenes mission completed 3", "TdScenes event Map_3 完成 1"}));
}

TEST_F(TdScenesTest, PurchaseIsReportedThreeTimesAboutThreeSecondsApartThenForgotten) {
  // 1'700'000'000'000 ms is 1700000000 s, and that number as text is the order id in the events
  // and the key in ChargeDic.
  TdScenes& td = pinned_at(1'700'000'000'000);
  td.ShowCharge("skin_3");
  EXPECT_EQ(analytics_.events(),
            (Events{{"purchase_request", {"1700000000", "skin_3", "1", "CNY", "1", "AD"}, {}}}));
  // The value is the number of success reports still to come.
  EXPECT_EQ(td.ChargeDic, (std::map<std::string, std::int32_t>{{"1700000000", 3}}));

  std::vector<int> report_steps;
  // Stepping one frame at a time ties each report to its step number. 1000 steps are 20 s, enough
  // for three reports and for a fourth, unwanted one to show itself.
  for (int step = 1; step <= 1000; ++step) {
    const std::size_t before = analytics_.events().size();
    world_.step(1, k_step);  // one fixed step per frame
    if (analytics_.events().size() > before) {
      EXPECT_EQ(analytics_.events().back(), (AnalyticsEvent{"purchase_success", {"1700000000"}, {}}));
      report_steps.push_back(step);
    }
  }
  ASSERT_EQ(report_steps.size(), 3u);
  for (std::size_t i = 1; i < report_steps.size(); ++i) {
    // The step count times 0.02 s must lie strictly between 3.0 and 3.1, so gaps of 151 to 154
    // steps pass.
    const double seconds = (report_steps[i] - report_steps[i - 1]) * k_step;
    EXPECT_GT(seconds, 3.0);
    EXPECT_LT(seconds, 3.1);
  }
  EXPECT_TRUE(td.ChargeDic.empty());
}

TEST_F(TdScenesTest, PurchasesInTheSameSecondGetTheNextFreeOrderIds) {
  // All three purchases round to second 1700000000. The first takes that id, the second finds it
  // in use and gets 1700000001, the third 1700000002, so no order overwrites another in ChargeDic.
  TdScenes& td = pinned_at(1'700'000'000'200);
  td.ShowCharge("a");
  td.ShowCharge("b");
  td.ShowCharge("c");
  EXPECT_EQ(td.ChargeDic,
            (std::map<std::string, std::int32_t>{{"1700000000", 3}, {"1700000001", 3}, {"1700000002", 3}}));
  ASSERT_EQ(analytics_.events().size(), 3u);
  EXPECT_EQ(analytics_.events()[1].args.at(0), "1700000001");
  EXPECT_EQ(analytics_.events()[1].args.at(1), "b");

  // Each order runs its own countdown: three orders with three reports each make nine successes,
  // none lost or credited to another id.
  world_.step(1000, k_step);
  std::map<std::string, int> successes;
  for (const AnalyticsEvent& e : analytics_.events())
    if (e.kind == "purchase_success") ++successes[e.args.at(0)];
  EXPECT_EQ(successes, (std::map<std::string, int>{{"1700000000", 3}, {"1700000001", 3}, {"1700000002", 3}}));
  EXPECT_TRUE(td.ChargeDic.empty());
}

TEST_F(TdScenesTest, TimeStampRoundsHalfSecondsToEven) {
  struct Case {
    std::int64_t ms;
    std::int64_t seconds;
  };
  // The quotes only group digits: 1000'500 is 1000500 ms, or 1000.5 s. The two halves go to the
  // even neighbour, 1000.5 down to 1000 and 1001.5 up to 1002, where rounding half up would give
  // 1001 for the first.
  const Case cases[] = {{1000'400, 1000}, {1000'500, 1000}, {1000'600, 1001}, {1001'500, 1002}, {0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ms);
    EXPECT_EQ(pinned_at(c.ms).GetTimeStamp(), c.seconds);
  }
}

TEST_F(TdScenesTest, InstanceFindsTheSceneObjectOrMakesASurvivingOne) {
  TdScenes& made = TdScenes::Instance(world_);
  EXPECT_EQ(made.game_object().name(), "TdScenes");
  EXPECT_EQ(&made.game_object().scene(), &world_.persistent_scene());
  EXPECT_EQ(&TdScenes::Instance(world_), &made);

  // Removed at once, so the lookup below cannot still find the old object. The new component sits
  // on an object with another name, which shows that Instance searches by type and makes nothing
  // when it finds one.
  world_.destroy_immediate(made.game_object());
  TdScenes& placed = world_.create_object("Analytics").add_component<TdScenes>();
  EXPECT_EQ(&TdScenes::Instance(world_), &placed);
  EXPECT_EQ(world_.find("TdScenes"), nullptr);
}

}  // namespace
