// A save storm killed at random points: each round a child process starts from the store as
// the game does, then saves the record as fast as it can, reporting every save that returned;
// the test kills it with SIGKILL, then opens the store as the next start would.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "app/sqlite_preference_store.hpp"
#include "engine/core/log.hpp"
#include "game/data/player_data.hpp"

namespace ZandrelSkyvane {
namespace {

namespace fs = std::filesystem;

constexpr int k_rounds = 40;
constexpr int k_most_saves_before_kill = 300;
constexpr int k_most_delay_us = 400;

// Loads the record from the store at `path` as a start of the game does.
struct Start {
  explicit Start(const fs::path& path) {
    auto opened = app::SqlitePreferenceStore::open(path);
    if (!opened) {
      error = opened.error();
      return;
    }
    store = std::move(opened.value());
    data.set_store(store.get());
    data.load_from_pref();
  }
  std::unique_ptr<app::SqlitePreferenceStore> store;
  PlayerData data;
  std::string error;
};

[[noreturn]] void storm(const fs::path& path, int report) {
  Start start(path);
  if (!start.error.empty()) _exit(1);
  for (;;) {
    const std::int32_t coin = start.data.add_coin(1);
    if (write(report, &coin, sizeof coin) != sizeof coin) _exit(1);
  }
}

class SaveStormCrashTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("skyvane-storm-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    engine::set_log_sink([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Error) errors_.emplace_back(line);
    });
  }
  void TearDown() override {
    engine::set_log_sink(nullptr);
    fs::remove_all(dir_);
  }
  fs::path dir_;
  std::vector<std::string> errors_;
};

TEST_F(SaveStormCrashTest, AKilledStormLeavesTheLastSaveOrTheOneAfterItAndTheNextStartGoesOn) {
  const fs::path path = dir_ / "prefs.db";
  std::mt19937 random(12);
  std::int32_t expected = 150;  // the first-time balance
  for (int round = 0; round < k_rounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int pipe_ends[2];
    ASSERT_EQ(pipe(pipe_ends), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipe_ends[0]);
      storm(path, pipe_ends[1]);
    }
    close(pipe_ends[1]);
    const int saves = 1 + static_cast<int>(random() % k_most_saves_before_kill);
    std::int32_t last = expected;
    std::int32_t coin = 0;
    for (int seen = 0; seen < saves && read(pipe_ends[0], &coin, sizeof coin) == sizeof coin; ++seen) last = coin;
    usleep(static_cast<useconds_t>(random() % k_most_delay_us));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    while (read(pipe_ends[0], &coin, sizeof coin) == sizeof coin) last = coin;
    close(pipe_ends[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the storm stopped by itself";
    EXPECT_GT(last, expected) << "the storm saved nothing";

    Start next(path);
    ASSERT_EQ(next.error, "");
    EXPECT_TRUE(errors_.empty()) << errors_.front();
    // A save may have reached the store just before the kill, its report not yet written.
    EXPECT_TRUE(next.data.coin == last || next.data.coin == last + 1) << next.data.coin << " after " << last;
    EXPECT_FALSE(next.store->has(next.data.key() + ".corrupt"));
    expected = next.data.add_coin(1);
    errors_.clear();
  }
  Start last_start(path);
  EXPECT_EQ(last_start.data.coin, expected);
}

}  // namespace
}  // namespace ZandrelSkyvane
