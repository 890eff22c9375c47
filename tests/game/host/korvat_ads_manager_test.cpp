/*
 * Checks the bridge between the game and the host's ads: outgoing requests, and the rewards and
 * channel name that come back. Requests go through static calls that find or create one bridge
 * object in the given world, then log and call the host. Answers travel the other way as messages
 * posted to the object named KorvatAdsManager and are delivered when the world steps. The fixture
 * puts log lines and host calls into one trace, so their order can be compared.
 */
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
#include "game/host/korvat_test.hpp"

namespace {

// Writes host calls into the same trace as the debug log, so the order of the two shows, and
// notes a call made while no bridge object exists.
struct TraceHost : engine::Host {
  TraceHost(engine::World& w, std::vector<std::string>& t) : world(w), trace(t) {}
  // Turns a call into one line, such as "host vibrate [-3,2]". The bridge is looked up by name at
  // the moment of the call, so the suffix appears if the host is called before the bridge exists.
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
    // Log lines share the trace with the host calls. The sink refers to this fixture and has to be
    // removed in TearDown.
    engine::set_log_sink([this](engine::LogLevel, std::string_view line) { trace_.push_back("log " + std::string(line)); });
  }
  void TearDown() override { engine::set_log_sink(nullptr); }

  // Reports a watched video the way the host does. The message waits in the queue, so the step is
  // what delivers it.
  void reward() {
    messages_.post("KorvatAdsManager", "VideoRewardCallBack", "1");
    world_.step(1);
  }

  // Declared before the world so that it outlives it: a TraceHost registered there keeps a
  // reference to this vector.
  std::vector<std::string> trace_;
  engine::World world_;
  engine::HostMessages& messages_ = world_.services().emplace<engine::HostMessages>(world_);
};

TEST_F(KorvatAdsManagerTest, EachRequestWritesItsLogLineThenCallsItsHostMethod) {
  world_.services().add<engine::Host>(std::make_unique<TraceHost>(world_, trace_));
  // The panel's button handlers must produce the same trace as the direct calls.
  KorvatTest& panel = world_.create_object("Panel").add_component<KorvatTest>();
  struct Case {
    const char* name;
    std::function<void()> request;
    std::vector<std::string> trace;
  };
  // Expected lines are exact and in order. Closing a banner logs and calls VisableBanner, and a
  // video request, unlike the banner and ShowChaPing requests, writes no log line.
  const Case cases[] = {
      {"ShowBanner(7)", [this] { KorvatAdsManager::ShowBanner(world_, 7); },
       {"log ShowBanner...........7", "host ShowBanner [7]"}},
      {"ShowBanner(0)", [this] { KorvatAdsManager::ShowBanner(world_, 0); },
       {"log ShowBanner...........0", "host ShowBanner [0]"}},
      {"CloseBanner(100)", [this] { KorvatAdsManager::CloseBanner(world_, 100); },
       {"log VisableBanner...........100", "host VisableBanner [100]"}},
      {"ShowChaPing", [this] { KorvatAdsManager::ShowChaPing(world_); }, {"log ChaPingId...........", "host ShowChaPing []"}},
      {"ShowVideo", [this] { KorvatAdsManager::ShowVideo(world_, [] {}); }, {"host ShowVideo []"}},
      {"OppoMoreGame", [this] { KorvatAdsManager::OppoMoreGame(world_); }, {"host OppoMoreGame []"}},
      {"Quit", [this] { KorvatAdsManager::Instance(world_).Quit(); }, {"host OutGame [1]"}},
      {"CreateVibrator(40)", [this] { KorvatAdsManager::Instance(world_).CreateVibrator(40); },
       {"host createVibrator [40]"}},
      {"CallAndroid", [this] { KorvatAdsManager::CallAndroid(world_, "vibrate", std::vector<std::int32_t>{-3, 2}); },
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
    // The requests share one bridge and one trace, so earlier lines are dropped first.
    trace_.clear();
    c.request();
    EXPECT_EQ(trace_, c.trace);
  }
}

TEST_F(KorvatAdsManagerTest, FirstRequestCreatesTheSurvivingBridgeBeforeTheHostCall) {
  world_.services().add<engine::Host>(std::make_unique<TraceHost>(world_, trace_));
  // Guards the premise: with a bridge already there, the test would prove nothing about creating
  // one.
  ASSERT_EQ(world_.find("KorvatAdsManager"), nullptr);

  KorvatAdsManager::ShowBanner(world_, 0);

  // No "without bridge" suffix on the host line, so the object existed before the call went out.
  EXPECT_EQ(trace_, (std::vector<std::string>{"log ShowBanner...........0", "host ShowBanner [0]"}));
  engine::GameObject* bridge = world_.find("KorvatAdsManager");
  ASSERT_NE(bridge, nullptr);
  // The persistent scene is not unloaded with the others, so a pending reward can outlast a scene
  // change.
  EXPECT_EQ(&bridge->scene(), &world_.persistent_scene());
  EXPECT_EQ(&KorvatAdsManager::Instance(world_), bridge->get_component<KorvatAdsManager>());
  EXPECT_EQ(KorvatAdsManager::Instance(world_).sdkVer, "v1.2.1");

  KorvatAdsManager::ShowChaPing(world_);
  EXPECT_EQ(world_.find_objects_of_type<KorvatAdsManager>().size(), 1u) << "one bridge, created once";
}

TEST_F(KorvatAdsManagerTest, BridgePlacedInTheSceneIsUsedAsItIs) {
  // The first bridge has a different object name on purpose: Instance() goes by the component and
  // not by the name, and neither renames the object nor moves it to the persistent scene.
  KorvatAdsManager& placed = world_.create_object("AdsRoot").add_component<KorvatAdsManager>();
  KorvatAdsManager& second = world_.create_object("KorvatAdsManager").add_component<KorvatAdsManager>();

  EXPECT_EQ(&KorvatAdsManager::Instance(world_), &placed) << "a second bridge does not replace the first";
  EXPECT_EQ(placed.game_object().name(), "AdsRoot");
  EXPECT_EQ(&placed.game_object().scene(), &world_.active_scene());
  EXPECT_EQ(world_.find_objects_of_type<KorvatAdsManager>().size(), 2u);

  // Instance() must not go on handing out the destroyed object. It finds the second bridge instead
  // of creating a third.
  world_.destroy_immediate(placed.game_object());
  EXPECT_EQ(&KorvatAdsManager::Instance(world_), &second) << "a destroyed bridge is looked for again";
}

TEST_F(KorvatAdsManagerTest, RewardRunsOnlyTheLatestPendingCallbackOnce) {
  // The bridge is made up front because the first case posts a reward before any video is
  // requested, and the message needs an object to reach.
  KorvatAdsManager::Instance(world_);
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
    // A small interpreter for the steps. For "v1 v2 r" it requests videos 1 and 2, then delivers
    // one reward, which runs callback 2 alone. Spaces are passed over.
    for (const char* s = c.steps; *s; ++s) {
      if (*s == 'r') reward();
      if (*s == 'v') {
        // Moves on to the digit and consumes it, so callback numbers are limited to a single
        // digit.
        const int id = *++s - '0';
        KorvatAdsManager::ShowVideo(world_, [&ran, id] { ran.push_back(id); });
      }
    }
    EXPECT_EQ(ran, c.ran);
    // The callback left by "v1" refers to this pass's ran, which is about to go out of scope, so
    // it must be replaced before the next reward.
    KorvatAdsManager::ShowVideo(world_, nullptr);  // nothing left pending for the next case
  }
}

TEST_F(KorvatAdsManagerTest, CallbackThatAsksForAnotherVideoKeepsThatOnePending) {
  std::vector<std::string> ran;
  // The pending callback has to be taken out before it runs. Clearing it afterwards would throw
  // away the second request, which is made from inside the first callback.
  KorvatAdsManager::ShowVideo(world_, [&] {
    ran.push_back("first");
    KorvatAdsManager::ShowVideo(world_, [&] { ran.push_back("second"); });
  });
  reward();
  EXPECT_EQ(ran, (std::vector<std::string>{"first"}));
  reward();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
}

TEST_F(KorvatAdsManagerTest, TestPanelRewardWritesItsLine) {
  KorvatTest& panel = world_.create_object("Panel").add_component<KorvatTest>();
  panel.BtnEvent_ShowVideo();
  // Drops whatever the request itself wrote, so that only the reward's line is compared.
  trace_.clear();
  reward();
  EXPECT_EQ(trace_, (std::vector<std::string>{"log 获取视频奖励"}));
}

TEST_F(KorvatAdsManagerTest, SendChannelInfoStoresTheChannelName) {
  KorvatAdsManager& bridge = KorvatAdsManager::Instance(world_);
  EXPECT_EQ(bridge.ChannelName, "debug");
  // Sent through the message queue and not by a direct call, so the test also covers finding the
  // method by its name.
  messages_.post("KorvatAdsManager", "SendChannelInfo", "oppo");
  world_.step(1);
  EXPECT_EQ(bridge.ChannelName, "oppo");
  EXPECT_EQ(trace_, std::vector<std::string>{}) << "both messages are known to the bridge";
}

TEST_F(KorvatAdsManagerTest, PendingCallbackEndsWithTheWorldOfItsBridge) {
  bool ran = false;
  {
    // The inner scope ends this world while its video is still unanswered.
    engine::World old_world;
    KorvatAdsManager::ShowVideo(old_world, [&ran] { ran = true; });
  }
  KorvatAdsManager::Instance(world_);
  // Goes to a bridge in another world, which has nothing pending. A callback kept in process-wide
  // state would run here.
  reward();
  EXPECT_FALSE(ran);
}

// Uses no fixture, so the world has no host service at all. Requests then lose their host call but
// nothing else.
TEST(KorvatAdsManagerWithoutHost, RequestsStillLogAndMakeTheBridge) {
  std::vector<std::string> lines;
  engine::set_log_sink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  engine::World world;
  KorvatAdsManager::ShowBanner(world, 5);
  KorvatAdsManager::Instance(world).Quit();
  KorvatAdsManager::Instance(world).CreateVibrator(1);
  EXPECT_NE(world.find("KorvatAdsManager"), nullptr);
  // The sink refers to the local vector, so it is removed before the test returns.
  engine::set_log_sink(nullptr);
  // One line for three requests, as Quit and CreateVibrator do not log.
  EXPECT_EQ(lines, (std::vector<std::string>{"ShowBanner...........5"}));
}

}  // namespace
