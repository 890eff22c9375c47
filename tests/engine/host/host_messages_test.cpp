/*
 * Checks that messages posted by object name and method name are queued and handed to the matching
 * component at the start of the next world step, before that frame's updates. The Bridge component
 * writes what it receives into a shared log, each line prefixed with the frame number, so one
 * comparison of the log covers content, order and timing. Posting may happen on other threads or
 * from inside a handler, but delivery has to stay on the thread that steps the world. Failed
 * deliveries are seen through the log sink, which the fixture redirects.
 */
#include "engine/host/host_messages.hpp"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace engine {
namespace {

// Stands in for a host bridge: notes each message with the frame it arrived in.
struct Bridge : Component {
  explicit Bridge(std::vector<std::string>& log) : log_(log) {
    expose("Reward", [this](const std::string& arg) { note("Reward(" + arg + ")"); });
    expose("Channel", [this](const std::string& arg) { note("Channel(" + arg + ")"); });
    // Posts to its own object while a delivery is running. HostMessages must already be among the
    // world's services, since the lookup result is used without a check.
    expose("PostAgain", [this](const std::string& arg) {
      note("PostAgain(" + arg + ")");
      world().services().find<HostMessages>()->post(game_object().name(), "Reward", "from handler");
    });
  }
  // Marks the frame's update in the log, so a message line ahead of it proves delivery came first.
  void update() override { note("update"); }
  void note(const std::string& what) {
    log_.push_back(std::to_string(time().frame_count) + " " + what);
    threads.push_back(std::this_thread::get_id());
  }
  // Held by reference, so several bridges write into one log and their relative order can be
  // compared.
  std::vector<std::string>& log_;
  std::vector<std::thread::id> threads;
};

class HostMessagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Keeps debug lines only; other levels are dropped. The line is copied into a string because a
    // string_view does not own its text.
    set_log_sink([this](LogLevel level, std::string_view line) {
      if (level == LogLevel::Debug) debug_.emplace_back(line);
    });
  }
  // The sink captures this, so it has to be removed before the fixture is destroyed.
  void TearDown() override { set_log_sink(nullptr); }

  Bridge& add_bridge(const char* name) {
    return world_.create_object(name).add_component<Bridge>(log_);
  }

  World world_;
  // The initialiser uses world_, which therefore has to be declared above it.
  HostMessages& messages_ = world_.services().emplace<HostMessages>(world_);
  std::vector<std::string> log_;
  std::vector<std::string> debug_;
};

TEST_F(HostMessagesTest, DeliveredAtTheStartOfTheNextFrameInPostingOrder) {
  Bridge& bridge = add_bridge("KorvatAdsManager");
  // Runs the frame in which the bridge first updates, then clears its traces, so that the expected
  // lines all carry frame 2.
  world_.step(1);
  log_.clear();
  bridge.threads.clear();

  messages_.post("KorvatAdsManager", "Reward", "1");
  messages_.post("KorvatAdsManager", "Channel", "oppo");
  messages_.post("KorvatAdsManager", "Reward", "2");
  EXPECT_TRUE(log_.empty());
  EXPECT_EQ(messages_.pending(), 3u);

  world_.step(1);
  // The two Reward messages stay on either side of Channel: order is by posting, not grouped by
  // method.
  EXPECT_EQ(log_, (std::vector<std::string>{"2 Reward(1)", "2 Channel(oppo)", "2 Reward(2)", "2 update"}));
  EXPECT_EQ(messages_.pending(), 0u);
  for (std::thread::id id : bridge.threads) EXPECT_EQ(id, std::this_thread::get_id());
  EXPECT_TRUE(debug_.empty());
}

TEST_F(HostMessagesTest, PostedWhileDeliveringWaitsForTheFrameAfter) {
  add_bridge("Bridge");
  messages_.post("Bridge", "PostAgain", "x");
  world_.step(1);
  EXPECT_EQ(log_, (std::vector<std::string>{"1 PostAgain(x)", "1 update"}));
  EXPECT_EQ(messages_.pending(), 1u);
  world_.step(1);
  // Entries 0 and 1 belong to frame 1. The message posted by the handler is the first line of
  // frame 2, so a handler that keeps posting cannot hold up a single frame forever.
  EXPECT_EQ(log_.at(2), "2 Reward(from handler)");
}

TEST_F(HostMessagesTest, PostsFromManyThreadsAllArriveOnTheGameThreadInEachThreadsOrder) {
  Bridge& bridge = add_bridge("Bridge");
  constexpr int k_threads = 4;
  constexpr int k_each = 500;
  std::vector<std::thread> posters;
  for (int t = 0; t < k_threads; ++t)
    posters.emplace_back([this, t] {
      for (int i = 0; i < k_each; ++i) messages_.post("Bridge", "Reward", std::to_string(t) + ":" + std::to_string(i));
    });
  // Joining before the step puts all 2000 posts in the queue, so they arrive together in frame 1.
  for (std::thread& p : posters) p.join();
  world_.step(1);

  // Holds the next number expected from each thread. How the threads interleave is left open; only
  // the order within one thread is checked.
  std::vector<int> next(k_threads, 0);
  for (const std::string& line : log_) {
    if (line == "1 update") continue;
    const std::size_t colon = line.find(':');
    // Lines look like "1 Reward(2:17)". Parsing after the nine-character prefix stops at the colon
    // and gives thread 2; parsing after the colon stops at the bracket and gives 17.
    const int thread = std::stoi(line.substr(std::string("1 Reward(").size()));
    EXPECT_EQ(std::stoi(line.substr(colon + 1)), next.at(thread)++) << line;
  }
  // Every counter reaching 500 shows that nothing was lost, which the order check alone would miss
  // at the end of a sequence.
  EXPECT_EQ(next, std::vector<int>(k_threads, k_each));
  for (std::thread::id id : bridge.threads) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST_F(HostMessagesTest, ReachesInactiveAndSurvivingRoots) {
  Bridge& hidden = add_bridge("Hidden");
  hidden.game_object().set_active(false);
  Bridge& kept = add_bridge("Kept");
  world_.dont_destroy_on_load(kept.game_object());
  messages_.post("Hidden", "Reward", "h");
  messages_.post("Kept", "Reward", "k");
  world_.step(1);
  // Only one update line appears because the inactive object receives its message but is not
  // updated.
  EXPECT_EQ(log_, (std::vector<std::string>{"1 Reward(h)", "1 Reward(k)", "1 update"}));
}

TEST_F(HostMessagesTest, UnknownObjectOrMethodIsOneDebugLine) {
  struct Case {
    const char* object;
    const char* method;
    const char* named;
  };
  const Case cases[] = {
      {"Nobody", "Reward", "Nobody"},
      {"Child", "Reward", "Child"},  // only roots are addressed
      {"Bridge", "NoSuchMethod", "NoSuchMethod"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.object + std::string(".") + c.method);
    World world;
    auto& messages = world.services().emplace<HostMessages>(world);
    GameObject& root = world.create_object("Bridge");
    root.add_component<Bridge>(log_);
    // The child has a Bridge with a Reward handler too, so the failure for "Child" comes from its
    // not being a root and not from a missing method.
    world.create_object("Child", &root.transform()).add_component<Bridge>(log_);
    world.step(1);
    log_.clear();
    debug_.clear();

    messages.post(c.object, c.method, "arg");
    world.step(1);
    ASSERT_EQ(debug_.size(), 1u);
    EXPECT_NE(debug_[0].find(c.named), std::string::npos) << debug_[0];
    // Both bridges update in frame 2 and neither logs a message, so a failed delivery does not
    // disturb the rest of the frame.
    EXPECT_EQ(log_, (std::vector<std::string>{"2 update", "2 update"}));
  }
}

TEST_F(HostMessagesTest, ReplacedServiceStopsDelivering) {
  add_bridge("Bridge");
  messages_.post("Bridge", "Reward", "old");
  HostMessages& fresh = world_.services().emplace<HostMessages>(world_);
  fresh.post("Bridge", "Reward", "new");
  world_.step(1);
  // The old message was posted first and to a valid target, yet it goes away with the service that
  // queued it.
  EXPECT_EQ(log_, (std::vector<std::string>{"1 Reward(new)", "1 update"}));
}

}  // namespace
}  // namespace engine
