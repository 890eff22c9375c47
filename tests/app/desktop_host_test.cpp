/*
 * Exercises the desktop host against a real world: its call log, its simulated video rewards and
 * its quit request. The fixture owns the world, its message queue and a log path of its own;
 * `make_host` registers a host as the world's service, and tests then call it by method name.
 * Rewards travel as host messages, so a test must step the world before it can see one arrive.
 */
#include "app/desktop_host.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/host/host_messages.hpp"
#include "game/host/korvat_ads_manager.hpp"

namespace app {
namespace {

namespace fs = std::filesystem;

// A quarter is exact in binary, so the times compared below can be tested for equality without a
// tolerance.
constexpr double k_frame = 0.25;

// A file that cannot be opened reads as no lines, so a missing log shows up as a mismatch with the
// expected lines.
std::vector<std::string> read_lines(const fs::path& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

DesktopHost::Settings settings(std::string log_path, VideoAnswer video = VideoAnswer::Auto, double delay = 1.0,
                              std::function<void()> quit = nullptr) {
  DesktopHost::Settings s;
  s.log_path = std::move(log_path);
  s.video = video;
  s.video_delay = delay;
  s.quit = std::move(quit);
  return s;
}

// Stands in for the bridge: notes each reward with the real time it arrived at.
struct RewardProbe : engine::Component {
  // Receives messages by the name it exposes, so it has to sit on the object the host addresses,
  // which the tests create as "KorvatAdsManager".
  RewardProbe() {
    expose("VideoRewardCallBack", [this](const std::string& arg) {
      arrivals.push_back(time().real_time);
      args.push_back(arg);
    });
  }
  std::vector<double> arrivals;
  std::vector<std::string> args;
};

class DesktopHostTest : public ::testing::Test {
 protected:
  // Harmless for tests that log nothing: removing a file that does not exist is no error.
  void TearDown() override { fs::remove(log_path_); }

  DesktopHost& make_host(DesktopHost::Settings settings) {
    auto made = DesktopHost::create(world_, std::move(settings));
    EXPECT_TRUE(made.ok()) << made.error();
    // The world's services take ownership, so the reference handed back is good only while the
    // service stays registered. The cast holds because the object was made as a `DesktopHost` just
    // above.
    return static_cast<DesktopHost&>(world_.services().add<engine::Host>(std::move(made).value()));
  }

  // The process id and the test's name keep tests running side by side from sharing a log.
  const fs::path log_path_ = fs::temp_directory_path() /
                             ("skyvane_host_" + std::to_string(::getpid()) + "_" +
                              ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".jsonl");
  engine::World world_;
  // Declared after `world_` because it is created in that world's services, and members are
  // initialised in order of declaration.
  engine::HostMessages& messages_ = world_.services().emplace<engine::HostMessages>(world_);
};

TEST_F(DesktopHostTest, WritesEachCallAsOneFlushedJsonLine) {
  DesktopHost& host = make_host(settings(log_path_.string(), VideoAnswer::Never));
  struct Case {
    const char* method;
    std::vector<std::int32_t> args;
    const char* line;
  };
  const Case cases[] = {
      {"ShowBanner", {0}, R"({"method":"ShowBanner","args":[0]})"},
      {"VisableBanner", {100}, R"({"method":"VisableBanner","args":[100]})"},
      {"ShowChaPing", {}, R"({"method":"ShowChaPing","args":[]})"},
      {"ShowVideo", {}, R"({"method":"ShowVideo","args":[]})"},
      {"createVibrator", {40}, R"({"method":"createVibrator","args":[40]})"},
      {"vibrate", {-3, 2147483647}, R"({"method":"vibrate","args":[-3,2147483647]})"},
  };
  // Grows by one line a call, so each comparison also proves that earlier lines are kept, in
  // order. The host is still open, so a line left in its buffer would fail the test.
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    host.call(c.method, c.args);
    expected.push_back(c.line);
    EXPECT_EQ(read_lines(log_path_), expected) << "readable while the host is still open";
  }
}

TEST_F(DesktopHostTest, ReplacesAnOldLogAndRefusesAPathItCannotOpen) {
  // The temporary stream closes at the end of this statement, so the old text is on disk before
  // the host opens the same path.
  std::ofstream(log_path_) << "old run\n";
  make_host(settings(log_path_.string())).call("OppoMoreGame", {});
  EXPECT_EQ(read_lines(log_path_), (std::vector<std::string>{R"({"method":"OppoMoreGame","args":[]})"}));

  // The log path is a regular file by now, so nothing below it can be opened, whatever the user's
  // permissions.
  const auto bad = DesktopHost::create(world_, settings((log_path_ / "no" / "such").string()));
  ASSERT_FALSE(bad.ok());
  EXPECT_NE(bad.error().find("host log"), std::string::npos) << bad.error();
}

TEST_F(DesktopHostTest, WithoutScreensEveryVideoPaysAtTheNextFrameWhateverTheDelay) {
  RewardProbe& probe = world_.create_object("KorvatAdsManager").add_component<RewardProbe>();
  DesktopHost& host = make_host(settings("", VideoAnswer::Auto, 1.5));
  world_.set_time_scale(0.0f);  // neither game time nor the delay holds it back
  world_.step(1, k_frame);
  // Taken after a first step and before the calls, so both rewards are due exactly one frame, 0.25
  // s, later.
  const double asked_at = world_.time().real_time;
  host.call("ShowVideo", {});
  host.call("ShowVideo", {});
  EXPECT_TRUE(probe.args.empty()) << "not inside the call: the game hears of it as of any host message";

  world_.step(1, k_frame);
  ASSERT_EQ(probe.args, (std::vector<std::string>{"1", "1"}));
  EXPECT_EQ(probe.arrivals, (std::vector<double>{asked_at + k_frame, asked_at + k_frame}));
  // Ten more frames cover 2.5 s, past the 1.5 s delay, so a second payment made after the delay
  // would be caught.
  world_.step(10, k_frame);
  EXPECT_EQ(probe.arrivals.size(), 2u);
}

TEST_F(DesktopHostTest, NeverAnsweringSendsNothing) {
  RewardProbe& probe = world_.create_object("KorvatAdsManager").add_component<RewardProbe>();
  DesktopHost& host = make_host(settings("", VideoAnswer::Never, 0.0));
  host.call("ShowVideo", {});
  // 400 frames make 100 s, with a delay of zero, so a reward that was merely late would have
  // arrived. The empty queue then shows that none is still waiting.
  world_.step(400, k_frame);
  EXPECT_TRUE(probe.arrivals.empty());
  EXPECT_EQ(messages_.pending(), 0u);
}

TEST_F(DesktopHostTest, OnlyOutGameAsksTheAppToQuit) {
  int quits = 0;
  DesktopHost& host = make_host(settings("", VideoAnswer::Auto, 1.0, [&] { ++quits; }));
  // These calls pass no arguments, even for methods that are logged with some in the test above,
  // so the host must also cope with an empty list.
  for (const char* method : {"ShowBanner", "ShowChaPing", "OppoMoreGame", "createVibrator", "vibrate"})
    host.call(method, {});
  EXPECT_EQ(quits, 0);
  const std::int32_t one[] = {1};
  host.call("OutGame", one);
  EXPECT_EQ(quits, 1);
}

TEST_F(DesktopHostTest, BridgeRewardCallbackRunsAtTheNextFrame) {
  make_host(settings("", VideoAnswer::Auto, 1.0));
  bool rewarded = false;
  // Goes through the game's own bridge rather than calling the host directly. No object is created
  // by hand here, so the bridge has to manage with the world alone.
  KorvatAdsManager::ShowVideo(world_, [&] { rewarded = true; });
  EXPECT_FALSE(rewarded);
  world_.step(1, k_frame);
  EXPECT_TRUE(rewarded);
}

}  // namespace
}  // namespace app
