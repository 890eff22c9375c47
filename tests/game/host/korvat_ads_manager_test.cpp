#include "game/host/korvat_ads_manager.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/host/host.hpp"
#include "engine/host/host_messages.hpp"
#include "game/host/current_world.hpp"
#include "game/host/korvat_test.hpp"

namespace {

// Writes host calls into the same trace as the debug log, so the order of the two shows, and
// notes a call made while no bridge object exists.
struct TraceHost : engine::Host {
  TraceHost(engine::World& w, std::vector<std::string>& t) : world(w), trace(t) {}
  void call(std::string_view method, std::span<const std::int32_t> args) override {
    std::string line = "host " + std::string(method) + " [";
    for (std::size_t i = 0; i < args.size(); ++i) line += (i ? "," : "") + std::to_string(args[i]);
    line += "]";
    if (!world.find("KorvatAdsManager")) line += " without bridge";
    trace.push_back(line);
  }
  engine::World& world;
  std::vector<std::string>& trace;
};

class KorvatAdsManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    KorvatAdsManager::reset();
    engine::set_log_sink([this](engine::LogLevel, std::string_view line) { trace_.push_back("log " + std::string(line)); });
  }
  void TearDown() override {
    engine::set_log_sink(nullptr);
    KorvatAdsManager::reset();
  }

  void reward() {
    messages_.post("KorvatAdsManager", "VideoRewardCallBack", "1");
    world_.step(1);
  }

  std::vector<std::string> trace_;
  engine::World world_;
  engine::HostMessages& messages_ = world_.services().emplace<engine::HostMessages>(world_);
  ZandrelSkyvane::CurrentWorld current_{world_};
};

TEST_F(KorvatAdsManagerTest, EachRequestWritesItsLogLineThenCallsItsHostMethod) {
  world_.services().add<engine::Host>(std::make_unique<TraceHost>(world_, trace_));
  KorvatTest& panel = world_.create_object("Panel").add_component<KorvatTest>();
  struct Case {
    const char* name;
    std::function<void()> request;
    std::vector<std::string> trace;
  };
  const Case cases[] = {
      {"ShowBanner(7)", [] { KorvatAdsManager::ShowBanner(7); },
       {"log ShowBanner...........7", "host ShowBanner [7]"}},
      {"ShowBanner(0)", [] { KorvatAdsManager::ShowBanner(0); },
       {"log ShowBanner...........0", "host ShowBanner [0]"}},
      {"CloseBanner(100)", [] { KorvatAdsManager::CloseBanner(100); },
       {"log VisableBanner...........100", "host VisableBanner [100]"}},
      {"ShowChaPing", [] { KorvatAdsManager::ShowChaPing(); }, {"log ChaPingId...........", "host ShowChaPing []"}},
      {"ShowVideo", [] { KorvatAdsManager::ShowVideo([] {}); }, {"host ShowVideo []"}},
      {"OppoMoreGame", [] { KorvatAdsManager::OppoMoreGame(); }, {"host OppoMoreGame []"}},
      {"Quit", [] { KorvatAdsManager::Instance()->Quit(); }, {"host OutGame [1]"}},
      {"CreateVibrator(40)", [] { KorvatAdsManager::Instance()->CreateVibrator(40); },
       {"host createVibrator [40]"}},
      {"CallAndroid", [] { KorvatAdsManager::CallAndroid("vibrate", std::vector<std::int32_t>{-3, 2}); },
       {"host vibrate [-3,2]"}},
      {"BtnEvent_ShowBanner(3)", [&] { panel.BtnEvent_ShowBanner(3); },
       {"log ShowBanner...........3", "host ShowBanner [3]"}},
      {"BtnEvent_CloseBanner(2)", [&] { panel.BtnEvent_CloseBanner(2); },
       {"log VisableBanner...........2", "host VisableBanner [2]"}},
      {"BtnEvent_ShowChaPing", [&] { panel.BtnEvent_ShowChaPing(); },
       {"log ChaPingId...........", "host ShowChaPing []"}},
      {"BtnEvent_ShowVideo", [&] { panel.BtnEvent_ShowVideo(); }, {"host ShowVideo []"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    trace_.clear();
    c.request();
    EXPECT_EQ(trace_, c.trace);
  }
}

TEST_F(KorvatAdsManagerTest, FirstRequestCreatesTheSurvivingBridgeBeforeTheHostCall) {
  world_.services().add<engine::Host>(std::make_unique<TraceHost>(world_, trace_));
  ASSERT_EQ(world_.find("KorvatAdsManager"), nullptr);

  KorvatAdsManager::ShowBanner(0);

  EXPECT_EQ(trace_, (std::vector<std::string>{"log ShowBanner...........0", "host ShowBanner [0]"}));
  engine::GameObject* bridge = world_.find("KorvatAdsManager");
  ASSERT_NE(bridge, nullptr);
  EXPECT_EQ(&bridge->scene(), &world_.persistent_scene());
  EXPECT_EQ(KorvatAdsManager::Instance(), bridge->get_component<KorvatAdsManager>());
  EXPECT_EQ(KorvatAdsManager::Instance()->sdkVer, "v1.2.1");

  KorvatAdsManager::ShowChaPing();
  EXPECT_EQ(world_.find_objects_of_type<KorvatAdsManager>().size(), 1u) << "one bridge, created once";
}

TEST_F(KorvatAdsManagerTest, BridgePlacedInTheSceneIsUsedAsItIs) {
  KorvatAdsManager& placed = world_.create_object("AdsRoot").add_component<KorvatAdsManager>();
  KorvatAdsManager& second = world_.create_object("KorvatAdsManager").add_component<KorvatAdsManager>();

  EXPECT_EQ(KorvatAdsManager::Instance(), &placed) << "a second bridge does not replace the first";
  EXPECT_EQ(placed.game_object().name(), "AdsRoot");
  EXPECT_EQ(&placed.game_object().scene(), &world_.active_scene());
  EXPECT_EQ(world_.find_objects_of_type<KorvatAdsManager>().size(), 2u);

  world_.destroy_immediate(placed.game_object());
  EXPECT_EQ(KorvatAdsManager::Instance(), &second) << "a destroyed bridge is looked for again";
}

TEST_F(KorvatAdsManagerTest, RewardRunsOnlyTheLatestPendingCallbackOnce) {
  KorvatAdsManager::Instance();
  // "v<n>": ShowVideo with callback n; "r": the host reports a reward.
  struct Case {
    const char* steps;
    std::vector<int> ran;
  };
  const Case cases[] = {
      {"r", {}},              // nothing pending: nothing runs
      {"r v1 r", {1}},        // and the empty reward left nothing behind
      {"v1 v2 r", {2}},       // the first callback is dropped
      {"v1 r r", {1}},        // runs once
      {"v1 r v2 r", {1, 2}},  // each video its own reward
      {"v1", {}},             // no reward, nothing granted
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.steps);
    std::vector<int> ran;
    for (const char* s = c.steps; *s; ++s) {
      if (*s == 'r') reward();
      if (*s == 'v') {
        const int id = *++s - '0';
        KorvatAdsManager::ShowVideo([&ran, id] { ran.push_back(id); });
      }
    }
    EXPECT_EQ(ran, c.ran);
    KorvatAdsManager::reset();
    KorvatAdsManager::Instance();
  }
}

TEST_F(KorvatAdsManagerTest, CallbackThatAsksForAnotherVideoKeepsThatOnePending) {
  std::vector<std::string> ran;
  KorvatAdsManager::ShowVideo([&] {
    ran.push_back("first");
    KorvatAdsManager::ShowVideo([&] { ran.push_back("second"); });
  });
  reward();
  EXPECT_EQ(ran, (std::vector<std::string>{"first"}));
  reward();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
}

TEST_F(KorvatAdsManagerTest, TestPanelRewardWritesItsLine) {
  KorvatTest& panel = world_.create_object("Panel").add_component<KorvatTest>();
  panel.BtnEvent_ShowVideo();
  trace_.clear();
  reward();
  EXPECT_EQ(trace_, (std::vector<std::string>{"log 获取视频奖励"}));
}

TEST_F(KorvatAdsManagerTest, SendChannelInfoStoresTheChannelName) {
  EXPECT_EQ(KorvatAdsManager::ChannelName, "debug");
  KorvatAdsManager::Instance();
  messages_.post("KorvatAdsManager", "SendChannelInfo", "oppo");
  world_.step(1);
  EXPECT_EQ(KorvatAdsManager::ChannelName, "oppo");
  EXPECT_EQ(trace_, std::vector<std::string>{}) << "both messages are known to the bridge";
  KorvatAdsManager::reset();
  EXPECT_EQ(KorvatAdsManager::ChannelName, "debug");
}

TEST_F(KorvatAdsManagerTest, PendingCallbackEndsWithTheWorldOfItsBridge) {
  bool ran = false;
  {
    engine::World old_world;
    ZandrelSkyvane::CurrentWorld old_current(old_world);
    KorvatAdsManager::ShowVideo([&ran] { ran = true; });
  }
  KorvatAdsManager::Instance();
  reward();
  EXPECT_FALSE(ran);
}

TEST(KorvatAdsManagerWithoutHost, RequestsStillLogAndMakeTheBridge) {
  KorvatAdsManager::reset();
  std::vector<std::string> lines;
  engine::set_log_sink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  {
    engine::World world;
    ZandrelSkyvane::CurrentWorld current(world);
    KorvatAdsManager::ShowBanner(5);
    KorvatAdsManager::Instance()->Quit();
    KorvatAdsManager::Instance()->CreateVibrator(1);
    EXPECT_NE(world.find("KorvatAdsManager"), nullptr);
  }
  KorvatAdsManager::ShowChaPing();  // no current world at all
  EXPECT_EQ(KorvatAdsManager::Instance(), nullptr);
  engine::set_log_sink(nullptr);
  KorvatAdsManager::reset();
  EXPECT_EQ(lines, (std::vector<std::string>{"ShowBanner...........5", "ChaPingId..........."}));
}

}  // namespace
