// Plays the real game in a window on a private X server, as a person would: real X clicks and
// drags through xdotool, on the real clock. Skipped where Xvfb or xdotool is missing.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/game_run_test.hpp"

namespace {

using namespace std::chrono_literals;

constexpr const char* k_tools[] = {"Xvfb", "xdotool", "xwd"};
// Long enough for the slowest CI machine to start, lose and report the fixture's short run.
constexpr auto k_session_limit = 30s;

bool on_path(const char* tool) { return std::system(("command -v " + std::string(tool) + " >/dev/null").c_str()) == 0; }

// A child process running `command` through the shell; killed if still running at the end.
class Child {
 public:
  explicit Child(const std::string& command) {
    // exec: the shell becomes the command, so killing the child kills the command.
    const std::string line = "exec " + command;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::execl("/bin/sh", "sh", "-c", line.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
  }
  ~Child() {
    if (pid_ > 0 && !status_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  // The exit status, or nothing if the child is still running after `limit`.
  std::optional<int> wait(std::chrono::milliseconds limit) {
    for (auto waited = 0ms; !status_ && waited <= limit; waited += 50ms) {
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_)
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      else
        std::this_thread::sleep_for(50ms);
    }
    return status_;
  }

 private:
  pid_t pid_ = -1;
  std::optional<int> status_;
};

// What a command printed, trimmed.
std::string output_of(const std::string& command) {
  std::string out;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    ::pclose(pipe);
  }
  while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
  return out;
}

struct Screenshot {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::size_t dark_pixels = 0;  // next to black: nothing was drawn there
};

// Reads an xwd dump of a 24- or 32-bit TrueColor window.
std::optional<Screenshot> read_xwd(const std::string& bytes) {
  auto field = [&](std::size_t i) -> std::uint32_t {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data()) + 4 * i;
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
  };
  if (bytes.size() < 100 || field(11) != 32) return std::nullopt;
  Screenshot shot{field(4), field(5), 0};
  const std::size_t start = field(0) + 12 * std::size_t{field(19)};
  const std::uint32_t per_line = field(12);
  if (bytes.size() < start + std::size_t{per_line} * shot.height) return std::nullopt;
  const bool lsb_first = field(7) == 0;
  for (std::uint32_t y = 0; y < shot.height; ++y)
    for (std::uint32_t x = 0; x < shot.width; ++x) {
      const auto* p = reinterpret_cast<const unsigned char*>(bytes.data()) + start + std::size_t{y} * per_line + 4 * x;
      const std::uint32_t pixel = lsb_first ? (std::uint32_t{p[3]} << 24 | std::uint32_t{p[2]} << 16 |
                                               std::uint32_t{p[1]} << 8 | p[0])
                                            : (std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 |
                                               std::uint32_t{p[2]} << 8 | p[3]);
      const std::uint32_t rgb = pixel & (field(14) | field(15) | field(16));
      if ((rgb & 0xe0e0e0u) == 0) ++shot.dark_pixels;
    }
  return shot;
}

class WindowSession : public GameRunTest {
 protected:
  void SetUp() override {
    for (const char* tool : k_tools)
      if (!on_path(tool))
        GTEST_SKIP() << tool << " is not installed (scripts/setup installs it): no X session to play in";
    GameRunTest::SetUp();
    // -displayfd picks a free display and prints its number when the server is ready.
    xvfb_ = std::make_unique<Child>("Xvfb -displayfd 3 -screen 0 800x1000x24 -nolisten tcp 3>" +
                                    file("display.txt").string() + " 2>/dev/null");
    for (auto waited = 0ms; read("display.txt").find('\n') == std::string::npos && waited < 10s; waited += 50ms)
      std::this_thread::sleep_for(50ms);
    const std::string number = read("display.txt");
    ASSERT_NE(number.find('\n'), std::string::npos) << "Xvfb did not start";
    display_ = "DISPLAY=:" + number.substr(0, number.find('\n'));
    // The game must reach this server and no other display the environment names. The GL driver
    // and D-Bus keep blocks to the end, out of our hands: no leak report under ASan.
    game_env_ = "env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY " + display_ +
                " ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\"";
  }

  // Whether the game's debug log has said `line` within `limit`.
  bool log_says(const std::string& line, std::chrono::milliseconds limit = 10s) const {
    for (auto waited = 0ms; waited <= limit; waited += 50ms) {
      if (read("log.txt").find(line) != std::string::npos) return true;
      std::this_thread::sleep_for(50ms);
    }
    return false;
  }

  void xdotool(const std::string& args) const {
    ASSERT_EQ(std::system((display_ + " xdotool " + args).c_str()), 0) << args;
  }

  // The game in a window on the fixture's short map, a run lost at its gate, recorded: the
  // player clicks start, starts the run, drags the swarm into the gate and restarts. The game
  // quits by itself once the run is reported; the screenshot is taken while the swarm flies.
  void play_recorded_session() {
    assets_ = assets_with_map("gate_loss.json");
    Child game(game_env_ + " SDL_AUDIODRIVER=dummy " +
               SKYVANE_BINARY + " --seed 5 --levels 1 --assets " + assets_ + " --store " + file("prefs.db").string() +
               " --results " + file("results.jsonl").string() + " --events " + file("events.jsonl").string() +
               " --log " + file("log.txt").string() + " --record " + file("session.txt").string() + " 2>" +
               file("stderr.txt").string());
    const std::string window = output_of(display_ + " timeout 10 xdotool search --sync --name '^Skyvane$'");
    ASSERT_FALSE(window.empty()) << "no game window: " << read("stderr.txt");
    const std::string at = "mousemove --window " + window + " ";
    // The entry screen's start button, then the game screen's, at half the 1080 x 1920 layout;
    // each is clicked until the game says it was heard, as a screen takes taps once it is ready.
    auto click_until = [&](const char* point, const char* line) {
      for (int tries = 0; tries < 30 && !log_says(line, 300ms); ++tries) xdotool(at + point + " click 1");
      return log_says(line, 0ms);
    };
    ASSERT_TRUE(click_until("270 750", "进入")) << "the entry screen's start did nothing: " << read("log.txt");
    ASSERT_TRUE(click_until("270 795", "mission begin")) << "the run never started: " << read("log.txt");
    xdotool(at + "270 700 mousedown 1 sleep 0.2 " + at + "262 700 sleep 0.2 " + at + "260 700 sleep 0.2 mouseup 1");
    ASSERT_EQ(std::system((display_ + " xwd -silent -id " + window + " >" + file("shot.xwd").string()).c_str()), 0);
    // The failed screen's restart button closes the run, which is then reported.
    ASSERT_TRUE(log_says("failed\n", k_session_limit)) << "the run never ended: " << read("log.txt");
    // Unchecked: the game may quit, its window gone, just before a repeated click.
    for (int tries = 0; tries < 20 && read("results.jsonl").empty(); ++tries) {
      std::system((display_ + " xdotool " + at + "270 580 click 1 2>/dev/null").c_str());
      std::this_thread::sleep_for(300ms);
    }
    ASSERT_EQ(game.wait(k_session_limit), 0) << "the run never ended: " << read("stderr.txt") << read("log.txt");
  }

  std::unique_ptr<Child> xvfb_;
  std::string display_;
  std::string game_env_;
  std::string assets_;
};

constexpr const char* k_lost_at_gate =
    "{\"level\":1,\"map\":0,\"result\":\"lost\",\"ended\":\"gate\",\"arrows_at_check\":0,"
    "\"multiplier\":0.0,\"residual\":0,\"coins_in_run\":0,\"coins_by_screen\":0}\n";

TEST_F(WindowSession, APlayerClicksStartAndDragsTheSwarmIntoTheGate) {
  play_recorded_session();
  EXPECT_EQ(read("results.jsonl"), k_lost_at_gate);
  EXPECT_NE(read("events.jsonl").find("{\"kind\":\"custom\",\"id\":\"Map_0\",\"map\":{\"失败\":\"1\"}}\n"),
            std::string::npos)
      << read("events.jsonl");
  EXPECT_NE(stored_record().find("\"default_model_level\":0,\"realy_level\":0,"), std::string::npos);
  EXPECT_EQ(read("stderr.txt"), "") << "the terminal shows errors only";

  const auto shot = read_xwd(read("shot.xwd"));
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width, 540u);
  EXPECT_EQ(shot->height, 960u);
  EXPECT_LT(shot->dark_pixels, std::size_t{shot->width} * shot->height / 2) << "the window was never drawn";
}

TEST_F(WindowSession, AHeadlessReplayOfTheRecordingEndsTheSameWay) {
  play_recorded_session();
  const std::string played_results = read("results.jsonl");
  ASSERT_EQ(played_results, k_lost_at_gate);

  ASSERT_EQ(run("--headless --seed 5 --assets " + assets_ + " --script " + file("session.txt").string() +
                " --store " + file("replay.db").string() + " --results " + file("replay.jsonl").string() +
                " --events " + file("replay_events.jsonl").string() + " --log " + file("replay_log.txt").string()),
            0)
      << read("stderr.txt");
  EXPECT_EQ(read("replay.jsonl"), played_results);
  EXPECT_EQ(read("replay_events.jsonl"), read("events.jsonl"));
  EXPECT_EQ(stored_record("replay.db"), stored_record());
}

TEST_F(WindowSession, TheBotPlaysTwoLevelsAndTheGameQuitsByItself) {
  // Nothing a phone's advert provider would show waits for a tap the bot does not make.
  Child game(game_env_ + " SDL_AUDIODRIVER=dummy " + SKYVANE_BINARY + " --bot --levels 2 --assets " +
             assets_with_map("podium_win.json") + " --store " + file("prefs.db").string() + " --results " +
             file("results.jsonl").string() + " --log " + file("log.txt").string() + " 2>" +
             file("stderr.txt").string());
  ASSERT_EQ(game.wait(2 * k_session_limit), 0) << "the game did not quit: " << read("log.txt");
  const std::string results = read("results.jsonl");
  EXPECT_EQ(std::count(results.begin(), results.end(), '\n'), 2) << results;
}

TEST_F(WindowSession, WithoutASoundDeviceTheGamePlaysSilentlyAndTheTerminalStaysQuiet) {
  // An ALSA device that is not there stands for a machine without a sound card.
  ASSERT_EQ(run("--frames 30 --store " + file("prefs.db").string() + " --log " + file("log.txt").string(),
                game_env_ + " SDL_AUDIODRIVER=alsa AUDIODEV=skyvane_no_such_device"),
            0);
  EXPECT_EQ(read("stderr.txt"), "");
  EXPECT_NE(read("log.txt").find("the game plays silently"), std::string::npos) << read("log.txt");
}

using Window = GameRunTest;

TEST_F(Window, WithoutADisplayTheGameAloneSaysSoNamesHeadlessAndExitsTwo) {
  // Without a runtime folder libwayland would print a line of its own first.
  const std::string runtime_folders[] = {"XDG_RUNTIME_DIR=" + dir_.string(), "-u XDG_RUNTIME_DIR"};
  for (const std::string& runtime : runtime_folders) {
    SCOPED_TRACE(runtime);
    EXPECT_EQ(run("--store " + file("prefs.db").string(),
                  "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + runtime),
              2);
    EXPECT_EQ(read("stderr.txt"),
              "skyvane: cannot open a window: no display to open a window on; --headless runs without one\n");
    EXPECT_FALSE(fs::exists(file("skyvane.log"))) << "nothing was played, so nothing logged";
  }
}

}  // namespace
